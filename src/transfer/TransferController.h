#pragma once
// One transfer, without the window system: the syllable being composed is finished, the source area is read (its
// selection, or all of it), the rich-text document goes to "Work.rtf" where the mode has one, the clipboard is
// filled, the source area shows what went over, the target gets the paste and, when asked, the areas are emptied.
// The main window and the PAD window drive it through TransferView.

#include "core/Settings.h"
#include "platform/Platform.h"

#include <QString>

namespace varnix {

class AutoPaste;
struct DataFolders;

// The two input areas a transfer can take its text from.
enum class TransferArea { Hangul, Phonetic };

struct SourceText {
    QString text;          // line breaks as CR LF
    bool selected = false; // the text is the area's selection
};

// What a window with input areas does for the transfer.
class TransferView {
public:
    virtual ~TransferView() = default;
    // Gives the area the keyboard focus and reads what goes over: its selection, or all of its text when nothing is
    // selected.
    virtual SourceText takeSourceText(TransferArea area) = 0;
    // After a transfer of the whole text: the area keeps the focus and shows all of its text selected.
    virtual void selectWholeText(TransferArea area) = 0;
    // After a transfer with clearing on: empties what the window empties.
    virtual void clearAfterTransfer() = 0;
};

class TransferController {
public:
    TransferController(Platform &platform, const Settings &settings, const DataFolders &folders, AutoPaste &autoPaste);

    // The area a transfer mode takes its text from.
    static TransferArea SourceArea(TransferMode mode);

    // The transfer in the current transfer mode (F9, the "転送" button): the clipboard gets the mode's content,
    // modes 2 and 11 also write their document to "Work.rtf", and TransClearFlg empties the areas afterwards.
    void TransferTxt1(TransferView &view);
    // A transfer as rich text in the given font whatever the transfer mode (the PAD window's line); `clearAfter`
    // empties the areas afterwards.
    void TransferRichText(TransferView &view, TransferArea area, const FontSpec &font, bool clearAfter);

private:
    SourceText begin(TransferView &view, TransferArea area);
    void finish(TransferView &view, TransferArea area, const SourceText &source, bool clearAfter);

    Platform &platform_;
    const Settings &settings_;
    const DataFolders &folders_;
    AutoPaste &autoPaste_;
};

} // namespace varnix
