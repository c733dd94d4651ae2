#pragma once
// "コード値チェッカー" of the tool menu: the code values of the Hangul area's text, shown in the phonetic area.

#include <QString>

#include <optional>

namespace varnix {

class Platform;

// "/#$" and the value as four upper-case hexadecimal digits, for every UTF-16 code unit in order: 가나 gives
// "/#$AC00/#$B098"; a line break CR LF gives "/#$000D/#$000A".
QString CodeValueText(const QString &text);

// The command: nothing (nullopt) when the area is empty; otherwise the user is told where the result goes and the
// result is returned for the phonetic area. The area's line breaks are expected as CR LF.
std::optional<QString> RunCodeValueChecker(Platform &platform, const QString &hangulAreaText);

} // namespace varnix
