#pragma once
// The symbol library's state and decisions: the 100 cells and the set they show, the selected cell, the
// whole-syllable mode, the Hanja corner (key syllable and list file), the size correction and the code button's
// character. The page widget shows them through SymbolLibraryView; a click inserts into the Hangul area.

#include "hangul/SymbolSets.h"

#include <QRect>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>

namespace varnix {

class PaletteField;
class Platform;
struct DataFolders;
struct JamoSelection;

// What the library asks of its page.
class SymbolLibraryView {
public:
    virtual ~SymbolLibraryView() = default;
    // Every cell anew from the library's state (a filled cell normal and enabled, an empty one a disabled frame).
    virtual void redrawGrid() = 0;
    // One cell, highlighted or not.
    virtual void paintCell(int n, bool highlighted) = 0;
    virtual void releaseGroupButtons() = 0;
    virtual void setCodeCaption(const QString &caption) = 0;
    virtual void redrawHanjaCorner() = 0;
};

inline constexpr int MinSizeCorrection = -5;
inline constexpr int MaxSizeCorrection = 5;

// Cell geometry: the pitch a = (scroll box width − 31) / 20, cells of a − 1 pixels square, cell n at left
// 8 + (n mod 20)·a and top 60 + (n / 20)·(a + 1).
int LibraryPitch(int scrollBoxWidth);
QRect LibraryCellRect(int n, int pitch);
// The character size fitted to a cell: from 8 points up while "M" stays lower and narrower than 0.7 × the cell.
// `measure` gives the extent of "M" at a point size.
int FitLibraryFontSize(int cellSize, const std::function<QSize(int pointSize)> &measure);
// The same measured with the platform in the Hangul font.
int FitLibraryFontSize(int cellSize, const Platform &platform, const QString &family, int charset);

// The character the code field names: its trimmed text when that is four hex digits 0–9, A–F.
std::optional<QChar> CodeFieldCharacter(const QString &text);

class SymbolLibrary {
public:
    // The table folder is read from the folders at each use; the selection is the ソレル palette's.
    SymbolLibrary(const DataFolders &folders, const JamoSelection &selection, PaletteField &hangulArea);

    void setView(SymbolLibraryView *view) { view_ = view; }

    const LibraryCells &cells() const { return cells_; }
    const LibraryCell &cell(int n) const;
    int selectedCell() const { return selected_; }
    bool wholeSyllableMode() const { return wholeSyllable_; }
    QString hanjaKey() const { return hanjaKey_; }
    QString hanjaFile() const { return hanjaFile_; }
    int sizeCorrection() const { return sizeCorrection_; }
    QString codeCaption() const { return codeCaption_; }

    // A group button was pressed (down) or released.
    void ShowGroup(int group, bool down);
    // A block list entry was chosen: its set, every group button released.
    void ShowBlock(int entry);
    // A click on cell n: the cell is selected and its character goes into the Hangul area.
    void ClickCell(int n);
    // The palette shows a pair's syllables: its key syllable and Hanja list file.
    void SetHanjaKey(const QString &key, const QString &fileName);
    void SetSizeCorrection(int value);
    void CodeFieldChanged(const QString &text);
    void CodeButtonClick();

private:
    void fill(const LibraryCells &cells, bool wholeSyllable = false);
    LibraryCells groupCells(int group) const;

    const DataFolders &folders_;
    const JamoSelection &selection_;
    PaletteField &hangulArea_;
    SymbolLibraryView *view_ = nullptr;

    LibraryCells cells_{};
    int selected_ = -1;
    bool wholeSyllable_ = false;
    QString hanjaKey_;
    QString hanjaFile_;
    int sizeCorrection_ = 0;
    QString codeCaption_;
};

} // namespace varnix
