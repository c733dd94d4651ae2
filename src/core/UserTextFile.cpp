#include "core/UserTextFile.h"

#include "core/SafeFile.h"
#include "core/TextCodec.h"
#include "platform/Platform.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace varnix {

namespace {

// How many code units of a UTF-16 reading are unlikely in a text: controls other than tab and line breaks,
// unpaired surrogates, non-characters, private use and unassigned code points.
qsizetype implausibleUnits(const QString &text) {
    qsizetype bad = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            ++i;
            continue;
        }
        const QChar::Category category = c.category();
        if (c.isSurrogate() || c.isNonCharacter() || category == QChar::Other_NotAssigned ||
            category == QChar::Other_PrivateUse ||
            (category == QChar::Other_Control && c != u'\t' && c != u'\r' && c != u'\n'))
            ++bad;
    }
    return bad;
}

QString decodeUtf16Units(const QByteArray &bytes, bool littleEndian) {
    QString text(bytes.size() / 2, Qt::Uninitialized);
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2) {
        const auto lo = static_cast<unsigned char>(bytes[littleEndian ? i : i + 1]);
        const auto hi = static_cast<unsigned char>(bytes[littleEndian ? i + 1 : i]);
        text[i / 2] = QChar(char16_t(lo | (hi << 8)));
    }
    return text;
}

QString displayName(const QString &path) {
    return QFileInfo(path).fileName();
}

bool confirmOverwrite(Platform &platform, const QString &path) {
    return platform.askYesNo(
        u"すでに\"%1\"と名前が同じファイルが存在しますが、上書きしますか？"_s.arg(displayName(path)));
}

} // namespace

QString TextFileFilter() {
    return u"（ユニコードテキスト）　*.txt (*.txt)"_s;
}

QString DecodeUserText(const QByteArray &bytes) {
    const bool marked =
        bytes.startsWith("\xEF\xBB\xBF") || bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF");
    // Text in UTF-8 or code page 932 never holds a zero byte; UTF-16 holds one in every line break.
    if (!marked && bytes.size() % 2 == 0 && bytes.contains('\0')) {
        // The byte order whose reading has fewer impossible characters; when both read as text, the one that puts
        // the zero bytes into the high half of a unit, as ASCII and line breaks have them.
        const QString little = decodeUtf16Units(bytes, true);
        const QString big = decodeUtf16Units(bytes, false);
        const qsizetype badLittle = implausibleUnits(little);
        const qsizetype badBig = implausibleUnits(big);
        if (badLittle != badBig)
            return badBig < badLittle ? big : little;
        qsizetype zerosHigh = 0; // at odd offsets: the high byte of a little-endian unit
        for (qsizetype i = 0; i < bytes.size(); ++i)
            if (bytes[i] == '\0')
                zerosHigh += (i % 2 == 1) ? 1 : -1;
        return zerosHigh >= 0 ? little : big;
    }
    return Decode8BitText(bytes).text;
}

QByteArray EncodeUserText(const QString &text) {
    return EncodeUtf16LE(JoinLines(SplitLines(text)));
}

TextFileCommands::TextFileCommands(Platform &platform, const QString &startFolder)
    : platform_(platform), textFolder_(startFolder) {}

void TextFileCommands::remember(const QString &path) {
    currentTextFile_ = path;
    textFolder_ = QFileInfo(path).absolutePath();
}

bool TextFileCommands::write(const QString &path, const TextAreaView &area) {
    QString error;
    if (WriteFileAtomically(path, EncodeUserText(area.areaText()), &error)) {
        remember(path);
        return true;
    }
    platform_.showMessage(MessageKind::Warning,
                          u"\"%1\"を保存できませんでした。\r\n%2"_s.arg(displayName(path), error));
    return false;
}

bool TextFileCommands::Open(TextAreaView &area) {
    const QString path = platform_.chooseOpenFile(u"開く"_s, textFolder_, TextFileFilter());
    if (path.isEmpty())
        return false;
    QByteArray bytes;
    if (!QFileInfo(path).isFile() || !ReadWholeFile(path, bytes)) {
        platform_.showMessage(MessageKind::Warning, u"\"%1\"を開けませんでした。"_s.arg(displayName(path)));
        return false;
    }
    remember(path);
    area.setAreaText(SplitLines(DecodeUserText(bytes)).join(u'\n'));
    return true;
}

bool TextFileCommands::Save(const TextAreaView &area) {
    if (currentTextFile_.isEmpty())
        return false;
    // The file may have been deleted or moved away since: it is then written again where it was, which needs no
    // question, and a failure is reported like any other.
    if (QFileInfo::exists(currentTextFile_) && !confirmOverwrite(platform_, currentTextFile_))
        return false;
    return write(currentTextFile_, area);
}

bool TextFileCommands::SaveAs(const TextAreaView &area) {
    QString path = platform_.chooseSaveFile(u"名前を付けて保存"_s, textFolder_, TextFileFilter());
    if (path.isEmpty())
        return false;
    if (QFileInfo(path).suffix().isEmpty()) {
        // The dialog asked about the name as typed; the name with ".txt" may be another file that is there.
        path += u".txt"_s;
        if (QFileInfo::exists(path) && !confirmOverwrite(platform_, path))
            return false;
    }
    return write(path, area);
}

} // namespace varnix
