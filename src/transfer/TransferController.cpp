#include "transfer/TransferController.h"

#include "core/DataFolders.h"
#include "core/ULib.h"
#include "transfer/TransferPayload.h"
#include "transfer/TransferTarget.h"

#include <QDebug>

namespace varnix {

TransferController::TransferController(Platform &platform, const Settings &settings, const DataFolders &folders,
                                       AutoPaste &autoPaste)
    : platform_(platform), settings_(settings), folders_(folders), autoPaste_(autoPaste) {}

TransferArea TransferController::SourceArea(TransferMode mode) {
    return IsPhoneticMode(mode) ? TransferArea::Phonetic : TransferArea::Hangul;
}

SourceText TransferController::begin(TransferView &view, TransferArea area) {
    // A syllable still being composed in two-set mode goes over too.
    platform_.commitComposition();
    return view.takeSourceText(area);
}

void TransferController::finish(TransferView &view, TransferArea area, const SourceText &source, bool clearAfter) {
    // The source area shows what was transferred: all of it selected, unless the user had made a selection.
    if (!source.selected)
        view.selectWholeText(area);
    if (settings_.AutoPasteFlg)
        autoPaste_.StartAutoPaste();
    if (clearAfter)
        view.clearAfterTransfer();
}

void TransferController::TransferTxt1(TransferView &view) {
    const TransferMode mode = settings_.TransMode;
    const TransferArea area = SourceArea(mode);
    const SourceText source = begin(view, area);
    // Modes 2 and 11 leave their document in "Work.rtf". The clipboard gets the same document whether or not the
    // file could be written, so a failed write costs the user nothing and is not shown.
    const QString document = TransferDocument(mode, source.text, settings_);
    if (!document.isEmpty() && !WriteWorkRtf(folders_.SysFolder, document))
        qWarning().noquote() << "Varnix: Work.rtf could not be written in" << folders_.SysFolder;
    platform_.setClipboard(BuildTransferContent(mode, source.text, settings_));
    finish(view, area, source, settings_.TransClearFlg);
}

void TransferController::TransferRichText(TransferView &view, TransferArea area, const FontSpec &font,
                                          bool clearAfter) {
    const SourceText source = begin(view, area);
    platform_.setClipboard(BuildRichTextContent(source.text, font));
    finish(view, area, source, clearAfter);
}

} // namespace varnix
