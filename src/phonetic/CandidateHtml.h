#pragma once
// The HTML table of a candidate file: one table line per trigger key with its nine candidates, the page the
// phonetic keyboard's "一覧" button opens. The page declares Shift_JIS and is written in code page 932 with
// CR LF; a character the code page cannot hold is written as a numeric character reference, so nothing is lost.
//
// HtmlTool is the tool's window ("一覧HTML作成ツール") without the window: the window implements HtmlToolView.

#include "core/ULib.h"
#include "platform/Platform.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace varnix {

struct DataFolders;
struct Settings;

// What the page is made of: the tool's inputs.
struct HtmlPageInputs {
    QString title;         // T
    QString candidateFile; // F, the caption
    QString size;          // S, the candidates' font size in per cent
    QString color;         // C, the background colour as typed
    QString titleFont;     // J
    QString candidateFont; // K
    bool operator==(const HtmlPageInputs &) const = default;
};

// A value inside the style sheet: character references mean nothing there, so a double quote, a backslash,
// `<`, `>`, `&` and any character code page 932 cannot hold become CSS escapes ("\22 ").
QString CssEscape(const QString &text);

// The page, line by line, for the lines of a candidate file: every line with exactly ten fields and at least one
// candidate, in file order, gives one table line.
QStringList CandidateHtmlLines(const HtmlPageInputs &inputs, const QStringList &candidateLines);

// The bytes of a page: code page 932, CR LF after every line, numeric character references (&#x1F600; for a
// surrogate pair) for what code page 932 cannot hold.
QByteArray EncodeHtmlPage(const QStringList &lines);

// "CandX.csv" gives "CandX.html"; a name without extension gets ".html" appended.
QString HtmlFileNameFor(const QString &candidateFile);

// --- The tool ---------------------------------------------------------------------------------------------------
struct HtmlToolButtons {
    bool HMExit = true;
    bool HMMake = false;
    bool HMSave = false;
    bool HMShow = false;
    bool operator==(const HtmlToolButtons &) const = default;
};

class HtmlToolView {
public:
    virtual ~HtmlToolView() = default;
    virtual void setButtons(const HtmlToolButtons &buttons) = 0;
    // The current inputs: title, chosen candidate file, size, colour text and the two fonts.
    virtual HtmlPageInputs inputs() const = 0;
    virtual QString htmlFileName() const = 0;
    virtual void setHtmlFileName(const QString &name) = 0;
    virtual void setTitle(const QString &title) = 0;
    // Selects the font in the candidate font list (adds it when the list lacks it).
    virtual void setCandidateFont(const QString &font) = 0;
    virtual void setSize(const QString &size) = 0;
    virtual void setColorText(const QString &text) = 0;
    virtual void setSwatch(ColorValue color) = 0;
    virtual ColorValue swatch() const = 0;
    // The text area, one entry per line; an empty list empties it.
    virtual void setPageLines(const QStringList &lines) = 0;
    virtual QStringList pageLines() const = 0;
};

class HtmlTool {
public:
    static inline const QString DefaultColor = QStringLiteral("#0099DD");
    static inline const QString DefaultSize = QStringLiteral("160");
    static inline const QString DefaultTitleFont = QStringLiteral("ＭＳ Ｐゴシック");

    HtmlTool(Platform &platform, const Settings &settings, const DataFolders &folders, HtmlToolView &view);

    // The names in the table folder matching "Cand*.csv".
    QStringList candidateFiles() const;

    void Start();
    void CandidateChosen(const QString &fileName);
    void HMMake();
    void HMSave();
    void HMShow();
    void ColorButtonClick(); // "参照"
    void ColorTextChanged(const QString &text);

private:
    void setButtons(const HtmlToolButtons &buttons);

    Platform &platform_;
    const Settings &settings_;
    const DataFolders &folders_;
    HtmlToolView &view_;
    HtmlToolButtons buttons_;
};

} // namespace varnix
