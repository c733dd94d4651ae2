#pragma once
// The ソレル palette frame: 18 candidate cells, the 初声 and 中声 tabs of jamo buttons, eight set buttons and the
// 英数 and 全角 boxes. The main window, the PAD window and the palette window each embed one as "Sorel1"; all of
// them share the one selection of the ソレル engine.

#include "hangul/SorelEngine.h"

#include <QAbstractButton>
#include <QFrame>
#include <QWidget>

#include <array>

class QCheckBox;
class QLabel;
class QTabWidget;

namespace varnix {

class Platform;
class SorelEngine;
struct Settings;

// A flat button as the palette draws it: raised, or sunken while pressed or down.
class SorelSpeedButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit SorelSpeedButton(QWidget *parent = nullptr);
    int tag = 0;

protected:
    void paintEvent(QPaintEvent *event) override;
};

// A plain rectangle in one colour (the backgrounds of the candidate area and of the two tabs).
class SorelShape : public QWidget {
    Q_OBJECT
public:
    explicit SorelShape(QWidget *parent = nullptr);
    void setBrushColor(const QColor &color);
    QColor brushColor() const { return color_; }

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QColor color_;
};

// One candidate cell: a 34 × 34 picture of its character on its background colour.
class SorelCellImage : public QWidget {
    Q_OBJECT
public:
    explicit SorelCellImage(QWidget *parent = nullptr);
    int tag = 0;
    void setContent(const QString &text, const QColor &background, const QFont &font);
    QString text() const { return text_; }
    QColor background() const { return background_; }

Q_SIGNALS:
    void pressed();
    void released();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QString text_;
    QColor background_;
    QFont font_;
};

class TSorel : public QFrame, public SorelView {
    Q_OBJECT
public:
    static constexpr QSize DesignSize{382, 222};

    // slot: MainHost for the main window, PadHost for the PAD window, PaletteWindowSlot for the palette window.
    TSorel(SorelEngine &engine, const Settings &settings, Platform &platform, int slot, QWidget *parent = nullptr);
    ~TSorel() override;

    // SorelView
    SorelTab currentTab() const override;
    void showTab(SorelTab tab) override;
    void setInitialDown(int k) override;
    void setMedialDown(int k) override;
    void setCell(int n, const SorelCell &cell) override;
    const SorelCell &cell(int n) const override;
    bool alnumChecked() const override;
    bool fullWidthChecked() const override;

    QSize sizeHint() const override { return DesignSize; }

    // Takes HanColor, FstColor and SndColor from the settings again (they are also taken on every resize).
    void applyColors();
    // The guide message of the "ガイド" button.
    static QString guideMessage();

    // Controls, by their numbered names.
    QFrame *Panel1 = nullptr;
    QFrame *Panel2 = nullptr;
    QFrame *Panel3 = nullptr;
    QFrame *Panel4 = nullptr;
    SorelShape *Shape1 = nullptr;
    SorelShape *Shape2 = nullptr;
    SorelShape *Shape3 = nullptr;
    QTabWidget *PageControl1 = nullptr;
    QWidget *TabSheet1 = nullptr;
    QWidget *TabSheet2 = nullptr;
    std::array<SorelCellImage *, SorelCellCount> Image{}; // Image1 … Image18
    std::array<QLabel *, 9> DigitLabel{};                 // Label1 … Label9
    std::array<SorelSpeedButton *, 19> InitialButton{};   // SpeedButton1 … SpeedButton19
    std::array<SorelSpeedButton *, 21> MedialButton{};    // SpeedButton20 … SpeedButton40
    std::array<SorelSpeedButton *, 8> SetButton{};        // SpeedButton41 … SpeedButton48
    std::array<QLabel *, 19> InitialKeyLabel{};           // Label19 … Label37
    std::array<QLabel *, 21> MedialKeyLabel{};            // Label38 … Label58
    SorelSpeedButton *GuideSpBtn = nullptr;
    QCheckBox *CheckBox1 = nullptr; // 英数
    QCheckBox *CheckBox2 = nullptr; // 全角

Q_SIGNALS:
    // The embedding window gives the keyboard focus back to its Hangul field.
    void checkBox1Clicked();
    void checkBox2Clicked();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildControls();
    void layoutControls();
    QColor lookColor(CellLook look) const;
    QFont cellFont() const;
    void SpeedButton1Click(SorelSpeedButton *button);
    void SpeedButton20Click(SorelSpeedButton *button);
    void Image1MouseDown(SorelCellImage *image);
    void Image1MouseUp(SorelCellImage *image);
    void GuideSpBtnClick();

    SorelEngine &engine_;
    const Settings &settings_;
    Platform &platform_;
    std::array<SorelCell, SorelCellCount> cells_{};
};

} // namespace varnix
