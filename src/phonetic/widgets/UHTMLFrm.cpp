/*
 * Builds the window of the HTML list tool and serves as the HtmlToolView that tool_ reads and
 * writes. The constructor lays out a bar of four tool buttons, a grid of six numbered inputs, an
 * editable text area for the page and a status bar with the active table folder. It then connects
 * each button and input to the matching HtmlTool method. The view overrides are thin accessors
 * over those widgets, so the tool sees the user's edits directly. Start is called only after every
 * widget exists, because the view methods dereference the widget pointers.
 */
#include "phonetic/widgets/UHTMLFrm.h"

#include "core/DataFolders.h"
#include "core/Settings.h"
#include "core/TextCodec.h"
#include "phonetic/TableEditing.h"
#include "platform/QtConversions.h"
#include "ui/QtULib.h"

#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace varnix {

namespace {

// Selects the entry, adding it first when the list lacks it (a font the page names need not be installed here).
void selectOrAdd(QComboBox *box, const QString &text) {
    // Blocking the box's signals keeps the programmatic selection from reaching any handler
    // connected to it.
    const QSignalBlocker blocker(box);
    if (!SelectComboItem(box, text)) {
        // A missing entry is inserted at the top of the list and selected.
        box->insertItem(0, text);
        box->setCurrentIndex(0);
    }
}

} // namespace

THTMLFrm::THTMLFrm(Platform &platform, const Settings &settings, const DataFolders &folders, QWidget *parent)
    : TToolDialog(platform, settings, u"一覧HTML作成ツール"_s, parent), tool_(platform, settings, folders, *this) {
    setObjectName(u"HTMLFrm"_s);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    setMinimumSize(640, 640);
    resize(640, 640);
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    auto *bar = new QWidget(this);
    bar->setFixedHeight(66);
    // The last argument is each button's x position; the buttons step 48 pixels apart: 6, 54, 102,
    // 150.
    HMExit = MakeToolButton(bar, u"HMExit"_s, u"閉る"_s, ToolPicture::Close, 6);
    HMMake = MakeToolButton(bar, u"HMMake"_s, u"作る"_s, ToolPicture::Make, 54);
    HMSave = MakeToolButton(bar, u"HMSave"_s, u"保存"_s, ToolPicture::Save, 102);
    HMShow = MakeToolButton(bar, u"HMShow"_s, u"見る"_s, ToolPicture::Show, 150);
    PlainLabel(u"■トリガーキーと候補の表をHTML形式で作るツールです。"_s, bar)->setGeometry(212, 14, 420, 16);
    PlainLabel(u"・候補ファイルを指定し「作る」「保存」「見る」を順に押します。"_s, bar)->setGeometry(212, 34, 420, 16);
    root->addWidget(bar);

    auto *panel = new QWidget(this);
    buildInputs(panel);
    root->addWidget(panel);

    auto *pages = new QTabWidget(this);
    Memo1 = new QPlainTextEdit(pages);
    Memo1->setObjectName(u"Memo1"_s);
    Memo1->setAccessibleName(u"HTML"_s);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    platform_.setInputMethodMode(Memo1, ImeMode::Disabled);
    pages->addTab(Memo1, u"HTML（自由に編集できます）"_s);
    // Stretch factor 1 gives the text area all the height that the other rows leave.
    root->addWidget(pages, 1);

    auto *status = new QStatusBar(this);
    status->addWidget(
        new QLabel(u"■テーブルフォルダ： "_s + QDir::toNativeSeparators(folders.ActiveTableFolder), status), 1);
    root->addWidget(status);

    connect(HMExit, &QToolButton::clicked, this, &QDialog::close);
    connect(HMMake, &QToolButton::clicked, this, [this] { tool_.HMMake(); });
    connect(HMSave, &QToolButton::clicked, this, [this] { tool_.HMSave(); });
    connect(HMShow, &QToolButton::clicked, this, [this] { tool_.HMShow(); });
    // textActivated fires only when the user makes a choice, not when the list is filled or an
    // index is set in code, so CandidateChosen runs only for user choices.
    connect(ComboBox1, &QComboBox::textActivated, this, [this](const QString &f) { tool_.CandidateChosen(f); });
    connect(Button1, &QPushButton::clicked, this, [this] { tool_.ColorButtonClick(); });
    // textChanged also fires when setColorText writes the field, so the tool is told of its own
    // changes as well.
    connect(Edit3, &QLineEdit::textChanged, this, [this](const QString &t) { tool_.ColorTextChanged(t); });

    // The default title font is selected, or added, before Start, so it is already in place when
    // the tool starts.
    selectOrAdd(ComboBox2, HtmlTool::DefaultTitleFont);
    tool_.Start();
}

void THTMLFrm::run(Platform &platform, const Settings &settings, const DataFolders &folders, QWidget *parent) {
    // The notice is shown before the window is built.
    if (settings.SysTblFlg)
        platform.showMessage(MessageKind::Information, HtmlToolSystemTableNotice());
    // The form lives on the stack and is destroyed when the modal exec returns.
    THTMLFrm form(platform, settings, folders, parent);
    form.exec();
}

void THTMLFrm::buildInputs(QWidget *panel) {
    auto *grid = new QGridLayout(panel);
    grid->setContentsMargins(12, 4, 12, 8);
    grid->setVerticalSpacing(3);
    ComboBox1 = new QComboBox(panel);
    ComboBox1->setObjectName(u"ComboBox1"_s);
    ComboBox1->setAccessibleName(u"対象とする候補ファイル"_s);
    ComboBox1->setMaxVisibleItems(12);
    ComboBox1->addItems(tool_.candidateFiles());
    // An index of −1 leaves no file chosen until the user picks one.
    ComboBox1->setCurrentIndex(-1);
    Edit1 = new QLineEdit(panel);
    Edit1->setObjectName(u"Edit1"_s);
    Edit1->setAccessibleName(u"出力するHTMLファイル名"_s);
    platform_.setInputMethodMode(Edit1, ImeMode::Disabled);
    Edit2 = new QLineEdit(panel);
    Edit2->setObjectName(u"Edit2"_s);
    Edit2->setAccessibleName(u"HTMLファイルのタイトル"_s);
    ComboBox2 = new QComboBox(panel);
    ComboBox2->setObjectName(u"ComboBox2"_s);
    ComboBox2->setAccessibleName(u"タイトルの日本語フォント"_s);
    ComboBox2->setMaxVisibleItems(20);
    FillFontList(ComboBox2, 1, 128, platform_);
    ComboBox3 = new QComboBox(panel);
    ComboBox3->setObjectName(u"ComboBox3"_s);
    ComboBox3->setAccessibleName(u"候補のフォント"_s);
    ComboBox3->setMaxVisibleItems(20);
    FillFontList(ComboBox3, 0, 0, platform_);
    ComboBox4 = new QComboBox(panel);
    ComboBox4->setObjectName(u"ComboBox4"_s);
    ComboBox4->setAccessibleName(u"文字サイズ(%)"_s);
    ComboBox4->setEditable(true);
    ComboBox4->setMaxVisibleItems(12);
    // The box is editable with NoInsert: a size the user types is read back through currentText
    // but never added to the list.
    ComboBox4->setInsertPolicy(QComboBox::NoInsert);
    // Sizes run from 120 to 250 in steps of 10, which gives fourteen entries.
    for (int size = 120; size <= 250; size += 10)
        ComboBox4->addItem(QString::number(size));
    Edit3 = new QLineEdit(panel);
    Edit3->setObjectName(u"Edit3"_s);
    Edit3->setAccessibleName(u"背景の色"_s);
    Edit3->setFixedWidth(90);
    platform_.setInputMethodMode(Edit3, ImeMode::Disabled);
    Shape1 = new QFrame(panel);
    Shape1->setObjectName(u"Shape1"_s);
    Shape1->setAccessibleName(u"背景の色の見本"_s);
    Shape1->setFixedSize(40, 22);
    Shape1->setFrameShape(QFrame::Box);
    Shape1->setAutoFillBackground(true);
    Button1 = new QPushButton(u"参照"_s, panel);
    Button1->setObjectName(u"Button1"_s);
    Button1->setAutoDefault(false);

    const QString steps[] = {u"１．対象とする候補ファイルを選ぶ"_s,
                             u"２．出力するHTMLファイル名を確定する"_s,
                             u"３．HTMLファイルのタイトルを入力する"_s,
                             u"４．タイトルの日本語フォントを指定する"_s,
                             u"５．候補のフォントと文字サイズ(%)を指定する"_s,
                             u"６．背景の色を指定する"_s};
    for (int i = 0; i < 6; ++i)
        grid->addWidget(PlainLabel(steps[i], panel), i, 0);
    grid->addWidget(ComboBox1, 0, 1, 1, 3);
    grid->addWidget(Edit1, 1, 1, 1, 3);
    grid->addWidget(Edit2, 2, 1, 1, 3);
    grid->addWidget(ComboBox2, 3, 1, 1, 3);
    // The candidate font shares row 4 with the size box: the font spans columns 1 and 2, and the
    // size box takes column 3.
    grid->addWidget(ComboBox3, 4, 1, 1, 2);
    grid->addWidget(ComboBox4, 4, 3);
    auto *colour = new QHBoxLayout;
    colour->addWidget(Edit3);
    colour->addWidget(Shape1);
    colour->addWidget(Button1);
    colour->addStretch(1);
    grid->addLayout(colour, 5, 1, 1, 3);
    // Column 1 takes all the spare width.
    grid->setColumnStretch(1, 1);
}

void THTMLFrm::setButtons(const HtmlToolButtons &b) {
    HMExit->setEnabled(b.HMExit);
    HMMake->setEnabled(b.HMMake);
    HMSave->setEnabled(b.HMSave);
    HMShow->setEnabled(b.HMShow);
}

HtmlPageInputs THTMLFrm::inputs() const {
    // The values are positional and must follow HtmlPageInputs' member order: title, candidate
    // file, size, colour text, title font, candidate font.
    return {Edit2->text(), ComboBox1->currentText(), ComboBox4->currentText(),
            Edit3->text(), ComboBox2->currentText(), ComboBox3->currentText()};
}

QString THTMLFrm::htmlFileName() const {
    return Edit1->text();
}

void THTMLFrm::setHtmlFileName(const QString &name) {
    Edit1->setText(name);
}

void THTMLFrm::setTitle(const QString &title) {
    Edit2->setText(title);
}

void THTMLFrm::setCandidateFont(const QString &font) {
    // This goes through selectOrAdd, so a font that is not in the list is still shown.
    selectOrAdd(ComboBox3, font);
}

void THTMLFrm::setSize(const QString &size) {
    // On the editable box this sets the edit text, even for a size that is not in the list.
    ComboBox4->setCurrentText(size);
}

void THTMLFrm::setColorText(const QString &text) {
    Edit3->setText(text);
}

void THTMLFrm::setSwatch(ColorValue color) {
    // The colour is also stored outside the palette, so swatch returns exactly the value last set.
    swatch_ = color;
    QPalette p = Shape1->palette();
    p.setColor(QPalette::Window, ToQColor(color));
    Shape1->setPalette(p);
}

ColorValue THTMLFrm::swatch() const {
    return swatch_;
}

void THTMLFrm::setPageLines(const QStringList &lines) {
    // The lines are joined with newlines; pageLines splits the text again as the user left it
    // after editing.
    Memo1->setPlainText(lines.join(u'\n'));
}

QStringList THTMLFrm::pageLines() const {
    return SplitLines(Memo1->toPlainText());
}

} // namespace varnix
