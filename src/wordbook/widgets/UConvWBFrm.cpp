/*
 * Builds the word-book conversion dialog and reports the conversion's progress in it. The source
 * list is refilled from the folder in Edit1 and the file pattern of mode_ whenever that folder or
 * the mode changes, and each refill also empties the generated list. ConvBtnClick passes the
 * source folder, the trimmed destination and every listed source name to ConvertWordBooks, with
 * the dialog itself as the ConvertProgress receiver. The three progress overrides then reset the
 * generated list, append one output name per file and show that file's lines in Memo1. Accept and
 * reject come only from ApplyBtn and CloseBtn.
 */
#include "wordbook/widgets/UConvWBFrm.h"

#include "core/DataFolders.h"
#include "core/ULib.h"
#include "platform/Platform.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringListModel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace varnix {

namespace {
// Both file lists share this setup. Items cannot be edited, and uniform sizes let the view lay out
// long lists without measuring each row. The model is only attached here; the view does not become
// its parent.
QListView *makeFileList(QStringListModel *model, const QString &name, QWidget *parent) {
    auto *view = new QListView(parent);
    view->setObjectName(name);
    view->setModel(model);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setUniformItemSizes(true);
    return view;
}
} // namespace

TConvWBFrm::TConvWBFrm(Platform &platform, const Settings &settings, const DataFolders &folders, QWidget *parent)
    : TModalDialog(platform, settings, u"単語帳変換ツール"_s, QSize(580, 520), parent),
      sources_(new QStringListModel(this)), generated_(new QStringListModel(this)) {
    setObjectName(u"ConvWBFrm"_s);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(u"ComboBox1"_s);
    ComboBox1->setAccessibleName(u"変換モード"_s);
    ComboBox1->setEditable(true);
    ComboBox1->setCompleter(nullptr); // typing over the entry is the open mode, not a completion
    // Typed text never becomes a new entry, so the list keeps exactly the entries of ConvertModes.
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    ComboBox1->setMaxVisibleItems(10);
    for (const ConvertMode &m : ConvertModes())
        ComboBox1->addItem(m.entry);
    // This is set before the editTextChanged connection below, so it does not run ComboBox1Change,
    // and mode_ keeps its initial 0.
    ComboBox1->setCurrentIndex(0);

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(u"Edit1"_s);
    Edit1->setAccessibleName(u"変換元フォルダ"_s);
    // The source folder can change only through RefBtn1 or the start folder; the silver background
    // marks the field as not typeable.
    Edit1->setReadOnly(true);
    QPalette silver = Edit1->palette();
    silver.setColor(QPalette::Base, QColor(0xC0, 0xC0, 0xC0));
    Edit1->setPalette(silver);
    RefBtn1 = MakeDialogButton(u"参照"_s, u"RefBtn1"_s, this);
    RefBtn1->setAccessibleName(u"変換元フォルダの参照"_s);
    Edit2 = new QLineEdit(folders.CurrentBookFolder, this);
    Edit2->setObjectName(u"Edit2"_s);
    Edit2->setAccessibleName(u"保存先フォルダ"_s);
    // With the cursor at the end, a path longer than the field shows its last folder names.
    Edit2->setCursorPosition(int(Edit2->text().size()));
    platform.setInputMethodMode(Edit2, ImeMode::Disabled);
    RefBtn2 = MakeDialogButton(u"参照"_s, u"RefBtn2"_s, this);
    RefBtn2->setAccessibleName(u"保存先フォルダの参照"_s);
    ListBox1 = makeFileList(sources_, u"ListBox1"_s, this);
    ListBox1->setAccessibleName(u"変換元ファイル"_s);
    // ConvBtnClick selects every row before converting, and the whole list is converted whatever
    // the user has selected.
    ListBox1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ConvBtn = MakeDialogButton(u"変換⇒"_s, u"ConvBtn"_s, this);
    ListBox2 = makeFileList(generated_, u"ListBox2"_s, this);
    ListBox2->setAccessibleName(u"生成されたファイル"_s);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(u"Memo1"_s);
    Memo1->setAccessibleName(u"経過"_s);
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ApplyBtn = MakeDialogButton(u"反映させ閉じる"_s, u"ApplyBtn"_s, this);
    CloseBtn = MakeDialogButton(u"閉じる"_s, u"CloseBtn"_s, this);

    auto *folderRows = new QGridLayout;
    folderRows->addWidget(new QLabel(u"・変換モード："_s, this), 0, 0);
    folderRows->addWidget(ComboBox1, 0, 1, 1, 2);
    folderRows->addWidget(new QLabel(u"・変換元ﾌｫﾙﾀﾞ："_s, this), 1, 0);
    folderRows->addWidget(Edit1, 1, 1);
    folderRows->addWidget(RefBtn1, 1, 2);
    folderRows->addWidget(new QLabel(u"・保存先ﾌｫﾙﾀﾞ："_s, this), 2, 0);
    folderRows->addWidget(Edit2, 2, 1);
    folderRows->addWidget(RefBtn2, 2, 2);
    folderRows->setColumnStretch(1, 1);

    auto *lists = new QGridLayout;
    lists->addWidget(new QLabel(u"・変換元ファイル："_s, this), 0, 0);
    lists->addWidget(ListBox1, 1, 0);
    lists->addWidget(ConvBtn, 1, 1, Qt::AlignVCenter);
    lists->addWidget(new QLabel(u"・生成されたファイル："_s, this), 0, 2);
    lists->addWidget(ListBox2, 1, 2);
    lists->setColumnStretch(0, 1);
    lists->setColumnStretch(2, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(u"■変換元、保存先フォルダを指定した後、「変換」ボタンを押して下さい。"_s, this));
    layout->addLayout(folderRows);
    layout->addLayout(lists, 3);
    layout->addWidget(new QLabel(u"・経過："_s, this));
    layout->addWidget(Memo1, 2);
    layout->addLayout(MakeButtonRow({ApplyBtn, CloseBtn}));

    // The older products' folders become one starting folder below the documents folder.
    Edit1->setText(ConvertStartFolder(GetDocumentsFolder(platform)));
    // The list is filled once before the connections below, with mode 0's pattern, and the
    // generated list starts empty.
    fillSourceList();

    // editTextChanged fires on each keystroke in the editable combo as well as on a pick from the
    // list; ComboBox1Change ignores any text whose mode equals mode_.
    connect(ComboBox1, &QComboBox::editTextChanged, this, &TConvWBFrm::ComboBox1Change);
    connect(RefBtn1, &QPushButton::clicked, this, &TConvWBFrm::RefBtn1Click);
    connect(RefBtn2, &QPushButton::clicked, this, &TConvWBFrm::RefBtn2Click);
    connect(ConvBtn, &QPushButton::clicked, this, &TConvWBFrm::ConvBtnClick);
    // Accepting does no further work, because the files were already written during ConvBtnClick.
    connect(ApplyBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CloseBtn, &QPushButton::clicked, this, &QDialog::reject);
}

// Both getters return the models' current lists by value, so later changes to the lists do not
// reach a caller's copy.
QStringList TConvWBFrm::sourceFiles() const {
    return sources_->stringList();
}

QStringList TConvWBFrm::generatedFiles() const {
    return generated_->stringList();
}

// The generated names belong to the previous folder or mode, so they are dropped before the new
// scan.
void TConvWBFrm::fillSourceList() {
    generated_->setStringList({});
    sources_->setStringList(ListSourceFiles(Edit1->text(), ConvertModePattern(mode_)));
}

void TConvWBFrm::ComboBox1Change(const QString &text) {
    const int mode = ConvertModeOf(text);
    // Reselecting the same entry, or typing more text in the open mode, neither rescans the folder
    // nor clears the generated list.
    if (mode == mode_)
        return;
    // The source folder stays: every mode starts in the same folder, and the one the user chose is kept.
    mode_ = mode;
    fillSourceList();
}

void TConvWBFrm::RefBtn1Click() {
    const QString folder = platform_.chooseFolder(u"変換元フォルダー"_s, Edit1->text());
    // An empty answer keeps the current folder and both lists as they are.
    if (folder.isEmpty())
        return;
    Edit1->setText(folder);
    fillSourceList();
}

void TConvWBFrm::RefBtn2Click() {
    const QString folder = platform_.chooseFolder(u"保存先フォルダー"_s, Edit2->text());
    // The destination does not take part in the source scan, so no refill follows here.
    if (folder.isEmpty())
        return;
    Edit2->setText(folder);
    // The cursor is moved to the end so the tail of a long chosen path stays visible.
    Edit2->setCursorPosition(int(folder.size()));
}

void TConvWBFrm::ConvBtnClick() {
    // With no source files nothing runs: no progress calls arrive, and the generated list keeps
    // what it showed.
    if (sources_->rowCount() == 0)
        return;
    ListBox1->selectAll();
    // Only the typed destination goes through TrimBlanks. The source folder comes from the chooser
    // or the start folder and is passed unchanged.
    ConvertWordBooks(Edit1->text(), TrimBlanks(Edit2->text()), sources_->stringList(), platform_, *this);
}

void TConvWBFrm::conversionStarted() {
    // Clearing at the start means a second run shows only its own outputs.
    generated_->setStringList({});
}

void TConvWBFrm::fileStarted(const QString &outputName) {
    // The new row goes at the end: with two names listed, row 2 is inserted and then given
    // outputName.
    const int row = generated_->rowCount();
    generated_->insertRows(row, 1);
    generated_->setData(generated_->index(row), outputName);
    ListBox2->scrollToBottom();
    // Memo1 is emptied so it never shows the previous file's lines under the new file's name.
    Memo1->clear();
}

void TConvWBFrm::fileWritten(const QStringList &lines) {
    // The whole memo is replaced with this file's lines, one per text line.
    Memo1->setPlainText(lines.join(u'\n'));
    // Many files take a while: the lists show how far it has come.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace varnix
