#pragma once
// What the window that holds the word book pane (the main window) gives the word book subsystem: its input areas
// and its status bar.

#include <QString>

namespace varnix {

class WordBookHost {
public:
    virtual ~WordBookHost() = default;
    enum class Placement {
        ReplaceAll,   // the area's whole text is replaced, the caret goes to its end
        InsertAtCaret // the text replaces the area's selection, or goes in at the caret
    };
    // The phonetic area Edit1; with takeFocus it gets the focus first, otherwise the focus stays where it is.
    virtual void putPhoneticText(const QString &text, Placement placement, bool takeFocus) = 0;
    // The Hangul input area Memo1 (text with real line breaks).
    virtual void putHangulText(const QString &text, Placement placement, bool takeFocus) = 0;
    virtual void focusHangulArea() = 0;
    // Status bar: panel 0 (the open word book's title) and panel 1 (the folder and its word total).
    virtual void setStatusText(int panel, const QString &text) = 0;
};

} // namespace varnix
