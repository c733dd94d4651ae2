/*
 * Formats text as code values and runs the menu command that shows them, telling the user through
 * the platform's message where the result will appear.
 */
#include "core/CodeValueChecker.h"

#include "platform/Platform.h"

using namespace Qt::StringLiterals;

namespace varnix {

QString CodeValueText(const QString &text) {
    QString out;
    // Each code unit takes seven characters: three for "/#$" and four hex digits.
    out.reserve(text.size() * 7);
    for (QChar c : text) {
        out += u"/#$"_s;
        // A UTF-16 unit is at most FFFF, so padding to four digits never leaves a longer value.
        out += QString::number(c.unicode(), 16).toUpper().rightJustified(4, u'0');
    }
    return out;
}

std::optional<QString> RunCodeValueChecker(Platform &platform, const QString &hangulAreaText) {
    if (hangulAreaText.isEmpty())
        return std::nullopt;
    const QString result = CodeValueText(hangulAreaText);
    platform.showMessage(MessageKind::Information, u"結果は発音記号入力エリアに表示します。"_s);
    return result;
}

} // namespace varnix
