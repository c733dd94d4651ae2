/*
 * Holds the symbol library's state and turns its button, list and cell events into it. Each event
 * changes one part of the state (the cells and their selection, the Hanja file, the size
 * correction or the code caption) and then asks the optional view to redraw what changed. A cell
 * click or the code button also inserts a character into the Hangul area, even when no view is
 * set. The free functions give the grid geometry, the font size that fits a cell and the character
 * named in the code field.
 */
#include "hangul/SymbolLibrary.h"

#include "core/DataFolders.h"
#include "core/SafeFile.h"
#include "core/TextCodec.h"
#include "core/ULib.h"
#include "hangul/KanjiHanja.h"
#include "hangul/SorelEngine.h"
#include "platform/Platform.h"

#include <algorithm>

namespace varnix {

using namespace Qt::StringLiterals;

namespace {
// The symbol database the 組 group takes its names from.
const QString kKoreanDatabase = u"DBKorean.csv"_s;
constexpr int kLargestFittedSize = 400; // a measure that never grows stops here
} // namespace

// Width 1031 gives (1031 − 31) / 20 = 50; a width that makes the quotient negative gives 0.
int LibraryPitch(int scrollBoxWidth) {
    return std::max(0, (scrollBoxWidth - 31) / LibraryColumns);
}

// Pitch 50, cell 45: row 2, column 5, so left 8 + 5·50 = 258, top 60 + 2·51 = 162, 49 pixels
// square.
QRect LibraryCellRect(int n, int pitch) {
    const int row = n / LibraryColumns;
    const int column = n % LibraryColumns;
    const int size = std::max(0, pitch - 1);
    return QRect(8 + column * pitch, 60 + row * (pitch + 1), size, size);
}

// Returns the first size whose "M" reaches the limit in height or width, 8 if even that one does,
// or 400 if none does. For a 49-pixel cell the limit is int(34.3) = 34.
int FitLibraryFontSize(int cellSize, const std::function<QSize(int)> &measure) {
    const int limit = int(0.7 * cellSize);
    int size = 8;
    while (size < kLargestFittedSize) {
        const QSize extent = measure(size);
        if (extent.height() >= limit || extent.width() >= limit)
            break;
        ++size;
    }
    return size;
}

int FitLibraryFontSize(int cellSize, const Platform &platform, const QString &family, int charset) {
    return FitLibraryFontSize(cellSize, [&](int pointSize) {
        return platform.textExtent(FontSpec{family, pointSize, charset}, u"M"_s);
    });
}

// Blanks around the text are trimmed first, so " 3131 " names U+3131; text that IsHex4 rejects
// names no character.
std::optional<QChar> CodeFieldCharacter(const QString &text) {
    const QString trimmed = TrimBlanks(text);
    if (!IsHex4(trimmed))
        return std::nullopt;
    return QChar(char16_t(HexToCode(trimmed)));
}

SymbolLibrary::SymbolLibrary(const DataFolders &folders, const JamoSelection &selection, PaletteField &hangulArea)
    : folders_(folders), selection_(selection), hangulArea_(hangulArea) {}

// An index outside 0–99 returns a shared empty cell, so the returned reference is always one that
// lives on.
const LibraryCell &SymbolLibrary::cell(int n) const {
    static const LibraryCell none;
    return n >= 0 && n < LibraryCellCount ? cells_[n] : none;
}

// A new set drops the selection, because a selected index refers to the old set; 全 mode is on only
// when the caller passes true.
void SymbolLibrary::fill(const LibraryCells &cells, bool wholeSyllable) {
    cells_ = cells;
    selected_ = -1;
    wholeSyllable_ = wholeSyllable;
}

// 全 reads the palette's current pair. The Hanja pages read the list file last given to SetHanjaKey
// from the active table folder. Their cells therefore show that state at the time of the press.
LibraryCells SymbolLibrary::groupCells(int group) const {
    switch (group) {
    case WholeSyllableGroup: return WholeSyllableSet(selection_.initial, selection_.medial);
    case JamoNameGroup: {
        LibraryCells cells = SymbolGroupSet(group);
        // Without the database the jamo keep no names and no class.
        if (const auto path = ExistingFileInFolder(folders_.ActiveTableFolder, kKoreanDatabase))
            if (const auto file = Read8BitTextFile(*path))
                NameJamoCells(cells, file->lines);
        return cells;
    }
    case HanjaPage1Group:
    case HanjaPage2Group:
        return HanjaPageSet(ReadHanjaListSequence(folders_.ActiveTableFolder, hanjaFile_),
                            group == HanjaPage1Group ? 1 : 2);
    default: return SymbolGroupSet(group);
    }
}

// Releasing a button empties the grid; an invalid group number changes nothing and draws nothing.
void SymbolLibrary::ShowGroup(int group, bool down) {
    if (group < 0 || group >= LibraryGroupCount)
        return;
    if (down)
        fill(groupCells(group), group == WholeSyllableGroup);
    else
        fill(LibraryCells{});
    if (view_)
        view_->redrawGrid();
}

// The entry goes through unchecked; SymbolBlockSet gives empty cells for numbers outside 1–19.
void SymbolLibrary::ShowBlock(int entry) {
    fill(SymbolBlockSet(entry));
    if (view_) {
        view_->releaseGroupButtons();
        view_->redrawGrid();
    }
}

// Empty cells are ignored. Only the old highlight is cleared, and only when it was another cell.
void SymbolLibrary::ClickCell(int n) {
    if (n < 0 || n >= LibraryCellCount || cells_[n].character.isEmpty())
        return;
    const int previous = selected_;
    selected_ = n;
    if (view_) {
        if (previous >= 0 && previous != n)
            view_->paintCell(previous, false);
        view_->paintCell(n, true);
    }
    hangulArea_.insertText(cells_[n].character);
}

// Only the corner is redrawn; a Hanja page already in the grid keeps the cells of the previous
// file until its button is pressed again.
void SymbolLibrary::SetHanjaKey(const QString &key, const QString &fileName) {
    hanjaKey_ = key;
    hanjaFile_ = fileName;
    if (view_)
        view_->redrawHanjaCorner();
}

// Out-of-range values are clamped, e.g. 9 becomes 5 and −8 becomes −5.
void SymbolLibrary::SetSizeCorrection(int value) {
    sizeCorrection_ = std::clamp(value, MinSizeCorrection, MaxSizeCorrection);
    if (view_)
        view_->redrawGrid();
}

void SymbolLibrary::CodeFieldChanged(const QString &text) {
    const std::optional<QChar> ch = CodeFieldCharacter(text);
    if (!ch)
        return; // the caption stays as it was
    codeCaption_ = QString(*ch);
    if (view_)
        view_->setCodeCaption(codeCaption_);
}

// Before any valid code the caption is empty, so the button inserts nothing.
void SymbolLibrary::CodeButtonClick() {
    if (!codeCaption_.isEmpty())
        hangulArea_.insertText(codeCaption_);
}

} // namespace varnix
