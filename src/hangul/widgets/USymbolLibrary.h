#pragma once
// The page "記号奥の手": 100 large cells showing one character set at a time, chosen by the group buttons or the
// block list; the code button and field that give any character by its four hex digits; the Hanja corner that
// follows the pair selected in the ソレル palette; the size correction. A click on a cell inserts its character
// into the Hangul area. Everything stands in the scroll box ScrollBox1 that fills the page.

#include "hangul/SymbolLibrary.h"

#include <QWidget>

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QScrollArea;
class QAbstractButton;
class QPainter;

namespace varnix {

class PaletteField;
class Platform;
class SorelEngine;
class SorelSpeedButton;
struct DataFolders;
struct Settings;

// What a cell shows.
struct LibraryCellLook {
    QString character;
    QColor background;
    QColor text;
    QColor frame;
    QFont font;
    QString hint;
};

// Paints a cell: its character centred on its background inside a 2-pixel frame. A combining mark stands on a
// grey dotted circle, a character that is invisible by itself (the soft hyphen) as a hyphen in a dashed box.
void PaintLibraryCell(QPainter &painter, const QRect &rect, const LibraryCellLook &look);

// One cell. The character is its accessible name, its hint the accessible description.
class LibraryCellImage : public QWidget {
    Q_OBJECT
public:
    LibraryCellImage(int number, QWidget *parent);
    int number() const { return number_; }
    void setLook(const LibraryCellLook &look);
    const LibraryCellLook &look() const { return look_; }

Q_SIGNALS:
    void clicked(int number);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    int number_;
    LibraryCellLook look_;
    bool pressedDown_ = false; // moved 2 pixels right and down while the button is held
};

// The size correction: two arrow buttons stepping a value from -5 to +5.
class SizeUpDown : public QWidget {
    Q_OBJECT
public:
    explicit SizeUpDown(QWidget *parent);
    int value() const { return value_; }
    void setValue(int value);
    QAbstractButton *upButton() const { return up_; }
    QAbstractButton *downButton() const { return down_; }

Q_SIGNALS:
    void valueChanged(int value);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    int value_ = 0;
    QAbstractButton *up_ = nullptr;
    QAbstractButton *down_ = nullptr;
};

// The Hanja corner: the key syllable of the palette's pair on white, or a plain face without one.
class HanjaCornerImage : public QWidget {
    Q_OBJECT
public:
    explicit HanjaCornerImage(QWidget *parent);
    void setKey(const QString &key, const QFont &font);
    QString key() const { return key_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString key_;
    QFont font_;
};

class TSymbolLibrary : public QWidget, public SymbolLibraryView {
    Q_OBJECT
public:
    // hangulArea: where a cell or the code button inserts (the main window's Memo1). The palette's selection
    // gives the 全 group its pair, and its syllable fills give the Hanja corner its key.
    TSymbolLibrary(const Settings &settings, const DataFolders &folders, Platform &platform, const SorelEngine &sorel,
                   PaletteField &hangulArea, QWidget *parent = nullptr);

    SymbolLibrary &library() { return library_; }
    // The font the cells paint with: the Hangul font at the fitted size plus the size correction.
    QFont cellFont() const;
    int fittedSize() const { return fittedSize_; }
    int pitch() const { return pitch_; }
    // Presses a group button as a click would, or releases it.
    void setGroupDown(int group, bool down);

    // SymbolLibraryView
    void redrawGrid() override;
    void paintCell(int n, bool highlighted) override;
    void releaseGroupButtons() override;
    void setCodeCaption(const QString &caption) override;
    void redrawHanjaCorner() override;

    QScrollArea *ScrollBox1 = nullptr;
    SorelSpeedButton *codeButton = nullptr;
    QLineEdit *codeEdit = nullptr;
    std::array<SorelSpeedButton *, LibraryGroupCount> groupButtons{};
    QComboBox *blockList = nullptr;
    SizeUpDown *sizeSpinner = nullptr;
    QLabel *sizeLabel = nullptr;
    QLabel *hanjaLabel = nullptr;
    HanjaCornerImage *hanjaImage = nullptr;
    std::array<LibraryCellImage *, LibraryCellCount> cellImages{};

public Q_SLOTS:
    // The palette shows a pair's syllables (SorelEngine::hanjaKeyShown).
    void SetHanjaKey(const QString &key, const QString &fileName);
    // The user chose another Hangul font or size: the characters are fitted and drawn anew.
    void HangulFontChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void BuildSymbolLibrary();
    void LayoutCells();
    void groupButtonClicked(int group);
    QFont hangulFont(int pointSize) const;

    const Settings &settings_;
    Platform &platform_;
    SymbolLibrary library_;
    QWidget *content_ = nullptr;
    int pitch_ = 0;
    int fittedSize_ = 8;
};

} // namespace varnix
