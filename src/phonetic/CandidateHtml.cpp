/*
 * Builds the HTML listing page of a candidate file and turns it into code page 932 bytes, and
 * drives the tool that makes, saves and shows that page through HtmlToolView. CandidateHtmlLines
 * puts user inputs only into escaped places: HtmlEscape for text, CssEscape inside the style
 * sheet. EncodeHtmlPage joins the lines and replaces each character that does not survive a code
 * page 932 round trip with a numeric reference before encoding. The tool's handlers are meant to
 * run in order: Start resets the view, CandidateChosen fills defaults and enables Make and Show,
 * HMMake fills the text area and enables Save, and HMSave writes whatever the text area holds.
 */
#include "phonetic/CandidateHtml.h"

#include "core/DataFolders.h"
#include "core/SafeFile.h"
#include "core/Settings.h"
#include "core/TextCodec.h"
#include "phonetic/CandidateFile.h"
#include "phonetic/TableEditing.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace varnix {

namespace {

// The code page number handed to CodePage for both encoding and decoding.
constexpr int kShiftJis = 932;

// Whether code page 932 holds the text so that it reads back unchanged (iconv writes U+00A5 as the byte of the
// backslash and U+301C as the byte of U+FF5E, which would change them).
bool cp932Holds(const QString &text) {
    // No value means some character has no mapping at all.
    const std::optional<QByteArray> bytes = CodePage::encode(kShiftJis, text);
    if (!bytes)
        return false;
    const std::optional<QString> back = CodePage::decode(kShiftJis, *bytes);
    // The round trip also catches characters that encode but come back as a different character.
    return back && *back == text;
}

// The code point at i (a surrogate pair counts as one) and how many code units it takes.
std::pair<char32_t, int> codePointAt(const QString &text, qsizetype i) {
    // An unpaired surrogate is returned as its own code with one unit, so the caller still
    // advances.
    const QChar c = text.at(i);
    if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
        return {QChar::surrogateToUcs4(c, text.at(i + 1)), 2};
    return {c.unicode(), 1};
}

// Rewrites the characters code page 932 cannot hold with `escape`.
template <typename Escape> QString escapeUnheld(const QString &text, Escape escape) {
    // If the whole text round-trips, it is returned as is and no character is checked on its own.
    if (cp932Holds(text))
        return text;
    QString out;
    out.reserve(text.size() + 16);
    for (qsizetype i = 0; i < text.size();) {
        const auto [code, units] = codePointAt(text, i);
        const QString piece = text.mid(i, units);
        // ASCII is kept without a check. A surrogate pair is always escaped because the check runs
        // only for one-unit pieces. For example, U+1F600 takes two units and becomes
        // escape(0x1F600).
        out += (code < 0x80 || (units == 1 && cp932Holds(piece))) ? piece : escape(code);
        i += units;
    }
    return out;
}

QString indent(int blanks, const QString &text) {
    return QString(blanks, u' ') + text;
}

} // namespace

QString CssEscape(const QString &text) {
    // The trailing blank ends the escape so that a following hex digit is not read as part of it:
    // '"' (0x22) becomes "\22 ".
    auto cssCode = [](char32_t code) { return u'\\' + QString::number(code, 16).toUpper() + u' '; };
    QString out;
    out.reserve(text.size());
    // This walks code units, so surrogates pass here unchanged and the second pass turns each pair
    // into one escape.
    for (QChar c : text) {
        const char16_t u = c.unicode();
        // Control characters below 0x20 are escaped as well, so a line break typed into a value
        // cannot split the style sheet.
        if (u == u'"' || u == u'\\' || u == u'<' || u == u'>' || u == u'&' || u < 0x20)
            out += cssCode(u);
        else
            out += c;
    }
    // The escapes added above are ASCII, so this pass keeps them and only adds escapes for
    // characters code page 932 cannot hold.
    return escapeUnheld(out, cssCode);
}

QStringList CandidateHtmlLines(const HtmlPageInputs &in, const QStringList &candidateLines) {
    // Escaped once and used twice, in <title> and in <h1>.
    const QString title = HtmlEscape(in.title);
    // The font name sits inside double quotes, and CssEscape turns any quote in it into "\22 ", so
    // it cannot close them.
    const QString titleFont = u"font-family: \""_s + CssEscape(in.titleFont) + u"\";"_s;
    const QString arial = u"font-family: \"Arial\";"_s;
    QStringList page = {
        u"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" \"http://www.w3.org/TR/html4/loose.dtd\">"_s,
        u"<html lang=\"ja\">"_s,
        u"<head>"_s,
        u"<meta http-equiv=\"Content-Type\" content=\"text/html; charset=Shift_JIS\">"_s,
        u"<meta http-equiv=\"Content-Style-Type\" content=\"text/css\">"_s,
        u"<title>"_s + title + u"</title>"_s,
        u"<style type=\"text/css\">"_s,
        u"<!--"_s,
        u"body {"_s,
        indent(8, u"width:  600px;"_s),
        indent(8, u"margin:  20px;"_s),
        indent(8, u"padding: 20px;"_s),
        indent(8, u"text-align: center;"_s),
        indent(8, u"background-color: "_s + CssEscape(in.color) + u';'),
        indent(8, titleFont),
        indent(8, u"color: black;"_s),
        u"}"_s,
        u"h1 {"_s,
        indent(8, u"text-align: center;"_s),
        indent(8, u"padding:   10px;"_s),
        indent(8, u"background-color: white;"_s),
        indent(8, titleFont),
        u"}"_s,
        u"table {"_s,
        indent(8, u"margin-left: auto;"_s),
        indent(8, u"margin-right: auto;"_s),
        indent(8, u"border: 2px solid;"_s),
        indent(8, u"border-collapse: collapse;"_s),
        u"}"_s,
        u"th {"_s,
        indent(8, u"width: 50px;"_s),
        indent(8, u"height: 40px;"_s),
        indent(8, u"border: 2px solid;"_s),
        indent(8, u"background-color: #ffe4e1;"_s),
        indent(8, u"font-size: 120%;"_s),
        indent(8, arial),
        u"}"_s,
        u"td {"_s,
        indent(8, u"width: 50px;"_s),
        indent(8, u"height: 50px;"_s),
        indent(8, u"background-color: ivory;"_s),
        indent(8, u"border: 2px solid;"_s),
        indent(8, u"font-size: "_s + CssEscape(in.size) + u"%;"_s),
        indent(8, u"font-family: \""_s + CssEscape(in.candidateFont) + u"\";"_s),
        u"}"_s,
        u"td.trigger {"_s,
        indent(8, u"width: 50px;"_s),
        indent(8, u"border: 2px solid;"_s),
        indent(8, u"background-color: #ffe4e1;"_s),
        indent(8, u"font-size: 120%;"_s),
        indent(8, arial),
        u"}"_s,
        u"-->"_s,
        u"</style>"_s,
        u"</head>"_s,
        u"<body>"_s,
        u"<h1>"_s + title + u"</h1>"_s,
        u"<table>"_s,
        indent(2, u"<caption>\""_s + HtmlEscape(in.candidateFile) + u"\"</caption>"_s),
    };
    // One header per column: the trigger, then candidates 1 to 9.
    QString heads = u"<tr><th>Trigger</th>"_s;
    for (int n = 1; n <= 9; ++n)
        heads += u"<th>%1</th>"_s.arg(n);
    page.append(indent(4, heads + u"</tr>"_s));
    for (const CandidateRow &row : CandidateRowsWithCandidates(candidateLines)) {
        // The double-quote key is stored as its code; every key is written as text, never as markup.
        const QString key = row.key == u"0022" ? u"\""_s : row.key;
        QString line = u"<tr><td class=\"trigger\">"_s + HtmlEscape(key) + u"</td>"_s;
        for (const QString &code : row.candidates)
            line += code.isEmpty() ? u"<td></td>"_s : u"<td>&#x"_s + HtmlEscape(code) + u";</td>"_s;
        page.append(indent(4, line + u"</tr>"_s));
    }
    page << u"</table>"_s << u"</body>"_s << u"</html>"_s;
    return page;
}

QByteArray EncodeHtmlPage(const QStringList &lines) {
    // References use upper-case hex with at least four digits: 0xAB gives "&#x00AB;" and 0x1F600
    // gives "&#x1F600;".
    const QString text = escapeUnheld(JoinLines(lines), [](char32_t code) {
        return u"&#x"_s + QString::number(code, 16).toUpper().rightJustified(4, u'0') + u';';
    });
    // Every character left is one code page 932 holds.
    return CodePage::encode(kShiftJis, text).value_or(QByteArray());
}

QString HtmlFileNameFor(const QString &candidateFile) {
    // Only the last dot counts: "Cand.X.csv" gives "Cand.X.html", and ".csv" gives ".html".
    const qsizetype dot = candidateFile.lastIndexOf(u'.');
    return (dot < 0 ? candidateFile : candidateFile.left(dot)) + u".html"_s;
}

// --- The tool ---------------------------------------------------------------------------------------------------

HtmlTool::HtmlTool(Platform &platform, const Settings &settings, const DataFolders &folders, HtmlToolView &view)
    : platform_(platform), settings_(settings), folders_(folders), view_(view) {}

QStringList HtmlTool::candidateFiles() const {
    return TableFilesMatching(folders_.ActiveTableFolder, u"Cand*.csv"_s);
}

// A copy is kept so that HMMake can switch one flag on and leave the others as they are.
void HtmlTool::setButtons(const HtmlToolButtons &buttons) {
    buttons_ = buttons;
    view_.setButtons(buttons_);
}

void HtmlTool::Start() {
    // Default buttons enable only Exit until a candidate file is chosen.
    setButtons(HtmlToolButtons());
    view_.setHtmlFileName(QString());
    view_.setTitle(QString());
    view_.setCandidateFont(u"GulimChe"_s);
    view_.setSize(DefaultSize);
    view_.setColorText(DefaultColor);
    // The swatch is kept in step with the colour text.
    view_.setSwatch(ColorFromString(DefaultColor));
    view_.setPageLines({});
}

void HtmlTool::CandidateChosen(const QString &fileName) {
    view_.setHtmlFileName(HtmlFileNameFor(fileName));
    // The configured phonetic file and two fixed names choose the phonetic title and the sub font;
    // any other file gets the main font.
    const bool phonetic =
        fileName == settings_.PhCandFile || fileName == u"CandPhonetKo.csv" || fileName == u"CandAll.csv";
    view_.setTitle(phonetic ? u"発音記号　候補ファイル"_s : u"候補ファイル"_s);
    view_.setCandidateFont(phonetic ? settings_.UsrSubFont : settings_.UsrMainFont);
    view_.setSize(DefaultSize);
    // The fields are in the order Exit, Make, Save, Show: Save stays off until a page has been
    // made.
    setButtons(HtmlToolButtons{true, true, false, true});
    // The page made for the previously chosen file is cleared, so it cannot be saved under the new
    // name.
    view_.setPageLines({});
}

void HtmlTool::HMMake() {
    const HtmlPageInputs inputs = view_.inputs();
    // On a failed read the text area keeps what it had. Save is enabled in either case.
    if (const std::optional<TextFileLines> file = ReadCandidateLines(folders_.UserTableFolder, inputs.candidateFile))
        view_.setPageLines(CandidateHtmlLines(inputs, file->lines));
    HtmlToolButtons buttons = buttons_;
    buttons.HMSave = true;
    setButtons(buttons);
}

void HtmlTool::HMSave() {
    const QString name = TrimBlanks(view_.htmlFileName());
    if (name.isEmpty()) {
        platform_.showMessage(MessageKind::Warning, u"保存するファイル名(*.html)を入力して下さい。"_s);
        return;
    }
    // The page goes into the table folder, never elsewhere.
    if (name.contains(u'/') || name.contains(u'\\') || name == u"." || name == u"..") {
        platform_.showMessage(MessageKind::Warning, u"ファイル名に「/」や「\\」は使えません。"_s);
        return;
    }
    QString error;
    // The bytes come from the text area's current lines, so edits made there are saved.
    if (!WriteFileAtomically(QDir(folders_.ActiveTableFolder).filePath(name), EncodeHtmlPage(view_.pageLines()),
                             &error)) {
        platform_.showMessage(MessageKind::Warning, WriteFailedMessage(name, error));
        return;
    }
    platform_.showMessage(MessageKind::Information, u"ファイル \"%1\" を保存しました。"_s.arg(name));
}

void HtmlTool::HMShow() {
    const QString name = view_.htmlFileName();
    const std::optional<QString> path = ExistingFileInFolder(folders_.UserTableFolder, name);
    if (!path) {
        platform_.showMessage(
            MessageKind::Warning,
            u"ファイル \"%1\" が存在しません。\r\n一度、「作る」ボタンと「保存」ボタンを押し、ファイルを作成してから「見る」ボタンを押して下さい。"_s
                .arg(name));
        return;
    }
    // A false return means no application could open the file.
    if (!platform_.openWithDefaultApplication(*path))
        platform_.showMessage(MessageKind::Warning,
                              u"ファイル \"%1\" を開くアプリケーションが見つかりません。"_s.arg(name));
}

void HtmlTool::ColorButtonClick() {
    // The colour dialog starts at the current swatch. No value leaves both the text and the swatch
    // unchanged.
    if (const std::optional<quint32> chosen = platform_.chooseColor(view_.swatch())) {
        view_.setColorText(ColorToString(*chosen));
        view_.setSwatch(*chosen);
    }
}

void HtmlTool::ColorTextChanged(const QString &text) {
    // Text that is not a colour string leaves the swatch as it was, for example while a value is
    // still being typed.
    if (IsColorString(text))
        view_.setSwatch(ColorFromString(text));
}

} // namespace varnix
