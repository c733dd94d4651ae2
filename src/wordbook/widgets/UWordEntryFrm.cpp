/*
 * Builds the word entry dialog used for both registering and editing a word. The constructor
 * creates a WordEntryController first, then the six fields and a bottom bar that depends on the
 * mode, and places the window from the controller's geometry. Button clicks, F4, focus changes and
 * key presses in the fields go to the controller. The controller drives the dialog back through
 * the view methods: fieldText, setFieldText, focusField, setInsertPositions and closeDialog.
 * Controls are placed by hand in layoutControls on each resize and on the first show, and the
 * palette host scope is taken on the first Sorel click and released in done or the destructor.
 */
#include "wordbook/widgets/UWordEntryFrm.h"

#include "core/Settings.h"
#include "hangul/widgets/HanFrm.h"
#include "hangul/widgets/Sorel.h"
#include "hangul/widgets/SorelField.h"
#include "hangul/widgets/TwoSetKeyboard.h"
#include "phonetic/widgets/PhoneticFields.h"
#include "platform/Platform.h"
#include "ui/FontTable.h"
#include "wordbook/widgets/UModalDialog.h"

#include <QAbstractListModel>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>

using namespace Qt::StringLiterals;

namespace varnix {

// The entries " 1" … " n", made on demand: a book may hold many thousands of words.
class InsertPositionModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;
    // The model is reset so the combo box reads rowCount again; a negative count is clamped, so
    // setCount(-3) gives an empty list.
    void setCount(int count) {
        beginResetModel();
        count_ = qMax(0, count);
        endResetModel();
    }
    // A flat list: only the invalid root index has rows.
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : count_; }
    QVariant data(const QModelIndex &index, int role) const override {
        if (!index.isValid() || index.row() >= count_ || (role != Qt::DisplayRole && role != Qt::EditRole))
            return {};
        // The text is one-based while the combo box's index stays zero-based: row 0 asks
        // InsertPositionText for 1.
        return InsertPositionText(index.row() + 1);
    }

private:
    int count_ = 0;
};

namespace {
const QString kPronounce = u"発音"_s;
const QString kBrowse = u"参照"_s;
const QString kPlay = u"再生"_s;
const QString kSorel = u"Sorel"_s;
const QString kNo = u"No"_s;
const QString kAbove = u"の上に"_s;
const QString kInsert = u"挿入"_s;
const QString kAdd = u"追加 (F4)"_s;
const QString kReflect = u"反映 (F4)"_s;
const QString kCancel = u"ｷｬﾝｾﾙ"_s;
const QString kPronounceHint = u"韓国語の欄から発音記号と発音カナを作ります"_s;

// The bar takes the bottom 48 pixels of the fixed-height dialog in layoutControls.
constexpr int BottomBarHeight = 48;
constexpr int ButtonHeight = 30;

} // namespace

// The parent is mainWindow's top-level window rather than mainWindow itself, or none when
// mainWindow is null.
TWordEntryFrm::TWordEntryFrm(WordEntryController::Mode mode, const WordWindowServices &services, QWidget *mainWindow)
    : QDialog(mainWindow ? mainWindow->window() : nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                               Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      services_(services) {
    const bool reg = mode == WordEntryController::Mode::Register;
    setObjectName(reg ? u"RegFrm"_s : u"ModFrm"_s);
    setModal(true);
    QFont dialogFont(JapaneseFieldFont);
    dialogFont.setPixelSize(DialogFontPixels);
    setFont(dialogFont);

    WordBookEditor &editor = services.editor;
    // Each mode keeps its own remembered bounds, so the registration and edit dialogs open where
    // each was last left.
    DialogBounds &bounds = reg ? services.places.RegDialogBounds : services.places.ModDialogBounds;
    // The controller must exist before buildFields, which calls controller_->phoneticTarget() and
    // wires lambdas that call controller_.
    controller_ = std::make_unique<WordEntryController>(mode, services.settings, services.platform, services.folders,
                                                        bounds, editor, services.areas, *this);
    setWindowTitle(controller_->caption());
    buildFields();
    buildBottomBar();

    // F4 anywhere in the dialog registers or applies.
    auto *f4 = new QShortcut(QKeySequence(Qt::Key_F4), this);
    connect(f4, &QShortcut::activated, this, [this] { controller_->F4Pressed(); });

    // Height is fixed and width can only grow from MinDialogWidth; layoutControls widens the
    // fields by whatever width lies beyond that minimum.
    setFixedHeight(WordEntryController::DialogHeight);
    setMinimumWidth(WordEntryController::MinDialogWidth);
    setMaximumWidth(QWIDGETSIZE_MAX);
    // Only the width and top-left corner of the controller's rectangle are used; the height is
    // always DialogHeight.
    const QRect place = controller_->initialGeometry(mainWindow ? mainWindow->window()->frameGeometry() : QRect());
    resize(place.width(), WordEntryController::DialogHeight);
    move(place.topLeft());
}

TWordEntryFrm::~TWordEntryFrm() {
    // Closing restores the palette's selection; a dialog destroyed without closing does it here.
    paletteHost_.reset();
}

void TWordEntryFrm::buildFields() {
    const Settings &s = services_.settings;
    for (int f = 0; f < WordFieldEditCount; ++f) {
        auto *label = new QLabel(WordEntryController::fieldLabel(WordField(f), s), this);
        label->setObjectName(u"Label%1"_s.arg(f + 1));
        label->setFont(BoldFont(font()));
        Labels[size_t(f)] = label;
    }
    Edit1 = new QLineEdit(this);
    Edit2 = new QLineEdit(this);
    Edit3 = new QLineEdit(this);
    Edit4 = new QLineEdit(this);
    Memo1 = new QPlainTextEdit(this);
    Edit5 = new QLineEdit(this);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab leaves the note instead of typing a tab character, so keyboard focus order goes through
    // all six fields.
    Memo1->setTabChangesFocus(true);
    // The order must follow WordField's numbering, because field() and fieldOf() index this array
    // by the enum's value.
    fields_ = {Edit1, Edit2, Edit3, Edit4, Memo1, Edit5};
    const QString names[] = {u"Edit1"_s, u"Edit2"_s, u"Edit3"_s, u"Edit4"_s, u"Memo1"_s, u"Edit5"_s};
    for (int f = 0; f < WordFieldEditCount; ++f) {
        fields_[size_t(f)]->setObjectName(names[f]);
        Labels[size_t(f)]->setBuddy(fields_[size_t(f)]);
        // The caption without its "■" and "：" names the field for accessibility tools.
        QString name = Labels[size_t(f)]->text();
        // A caption such as "■X：" becomes "X"; ideographic spaces are dropped too.
        name.remove(u'■').remove(u'：').remove(u'　');
        fields_[size_t(f)]->setAccessibleName(name);
        // The filter lets eventFilter see focus and key events of each field before the field
        // itself does.
        fields_[size_t(f)]->installEventFilter(this);
    }
    // The phonetic field takes the trigger keys (target 2 or 3); the note takes the palette's text after it was
    // entered, the foreign-word field otherwise.
    new PhoneticFieldBinding(services_.phonetic, controller_->phoneticTarget(), Edit2);
    // The lambda is evaluated at each use, so the target follows paletteToMemo() at the moment the
    // palette sends text.
    paletteField_ = std::make_unique<WidgetPaletteField>(
        [this]() -> QWidget * { return controller_->paletteToMemo() ? static_cast<QWidget *>(Memo1) : Edit1; });

    PronounceBtn = MakeDialogButton(kPronounce, u"PronounceBtn"_s, this);
    PronounceBtn->setToolTip(kPronounceHint);
    connect(PronounceBtn, &QPushButton::clicked, this, [this] { controller_->PronounceBtnClick(); });
    RefBtn = MakeDialogButton(kBrowse, u"RefBtn"_s, this);
    connect(RefBtn, &QPushButton::clicked, this, [this] { controller_->BrowseBtnClick(); });
    PlayBtn = MakeDialogButton(kPlay, u"PlayBtn"_s, this);
    connect(PlayBtn, &QPushButton::clicked, this, [this] { controller_->PlayBtnClick(); });
    SorelBtn = MakeDialogButton(kSorel, u"SorelBtn"_s, this);
    SorelBtn->setFont(PointFont(u"Times New Roman"_s, 14, true));
    SorelBtn->setAccessibleName(u"Sorel パレット"_s);
    connect(SorelBtn, &QPushButton::clicked, this, &TWordEntryFrm::SorelBtnClick);
}

void TWordEntryFrm::buildBottomBar() {
    bottomBar_ = new QWidget(this);
    bottomBar_->setObjectName(u"BottomBar"_s);
    auto *row = new QHBoxLayout(bottomBar_);
    row->setContentsMargins(8, 6, 8, 8);
    CancelBtn = MakeDialogButton(kCancel, u"CancelBtn"_s, bottomBar_);
    connect(CancelBtn, &QPushButton::clicked, this, [this] { controller_->CancelBtnClick(); });
    // Only Register mode creates NoLabel, ComboBox1, AboveLabel, InsertBtn and AddBtn; in Edit
    // mode they stay null and ReflectBtn exists instead.
    if (controller_->mode() == WordEntryController::Mode::Register) {
        NoLabel = new QLabel(kNo, bottomBar_);
        positions_ = new InsertPositionModel(this);
        ComboBox1 = new QComboBox(bottomBar_);
        ComboBox1->setObjectName(u"ComboBox1"_s);
        ComboBox1->setModel(positions_);
        ComboBox1->setMaxVisibleItems(20);
        ComboBox1->setMinimumWidth(110);
        ComboBox1->setAccessibleName(u"挿入する位置"_s);
        NoLabel->setBuddy(ComboBox1);
        AboveLabel = new QLabel(kAbove, bottomBar_);
        InsertBtn = MakeDialogButton(kInsert, u"InsertBtn"_s, bottomBar_);
        AddBtn = MakeDialogButton(kAdd, u"AddBtn"_s, bottomBar_);
        connect(InsertBtn, &QPushButton::clicked, this, [this] { controller_->InsertBtnClick(); });
        connect(AddBtn, &QPushButton::clicked, this, [this] { controller_->AddBtnClick(); });
        row->addWidget(NoLabel);
        row->addWidget(ComboBox1);
        row->addWidget(AboveLabel);
        row->addWidget(InsertBtn);
        row->addStretch();
        row->addWidget(AddBtn);
        row->addWidget(CancelBtn);
    } else {
        ReflectBtn = MakeDialogButton(kReflect, u"ReflectBtn"_s, bottomBar_);
        connect(ReflectBtn, &QPushButton::clicked, this, [this] { controller_->ReflectBtnClick(); });
        row->addStretch();
        row->addWidget(ReflectBtn);
        row->addWidget(CancelBtn);
    }
    // Buttons that this mode did not create are null and skipped.
    for (QPushButton *b : {InsertBtn, AddBtn, ReflectBtn, CancelBtn})
        if (b)
            b->setMinimumSize(100, ButtonHeight);
}

void TWordEntryFrm::layoutControls() {
    // Rows 45 pixels apart; the fields start at 140 and grow with the dialog's width. The foreign-word row leaves
    // room at its end for "発音".
    const int grow = qMax(0, width() - WordEntryController::MinDialogWidth);
    const int fieldWidth = FieldWidth + grow;
    const int pronounceWidth = 56;
    for (int f = 0; f < WordFieldEditCount; ++f) {
        const int top = FirstRowTop + RowPitch * f;
        // Each label is FieldLeft - LabelLeft - 2 = 134 pixels wide, ending 2 pixels before its
        // field.
        Labels[size_t(f)]->setGeometry(LabelLeft, top, FieldLeft - LabelLeft - 2, 30);
    }
    // Single-line fields are at least 30 pixels tall, or taller if the font asks for it.
    const int lineHeight = qMax(30, Edit1->sizeHint().height());
    Edit1->setGeometry(FieldLeft, FirstRowTop, fieldWidth - pronounceWidth - 4, lineHeight);
    PronounceBtn->setGeometry(FieldLeft + fieldWidth - pronounceWidth, FirstRowTop, pronounceWidth, lineHeight);
    Edit2->setGeometry(FieldLeft, FirstRowTop + RowPitch, fieldWidth, lineHeight);
    Edit3->setGeometry(FieldLeft, FirstRowTop + RowPitch * 2, fieldWidth, lineHeight);
    Edit4->setGeometry(FieldLeft, FirstRowTop + RowPitch * 3, fieldWidth, lineHeight);
    const int noteTop = FirstRowTop + RowPitch * 4;
    // The note grows like the other fields but is capped to stay 4 pixels inside the dialog's
    // right edge.
    Memo1->setGeometry(FieldLeft, noteTop, qMin(NoteWidth + grow, width() - FieldLeft - 4), NoteHeight);
    // The sound row stands below the note, 20 pixels lower than the grid.
    const int soundTop = noteTop + NoteHeight + 10;
    // The loop above put this label at 10 + 5 * 45 = 235; it is moved to soundTop and keeps its
    // size.
    Labels[WordFieldEditCount - 1]->move(LabelLeft, soundTop);
    Edit5->setGeometry(FieldLeft, soundTop, SoundWidth, lineHeight);
    RefBtn->setGeometry(FieldLeft + SoundWidth + 8, soundTop, 60, ButtonHeight);
    PlayBtn->setGeometry(FieldLeft + SoundWidth + 8 + 68, soundTop, 60, ButtonHeight);
    // The Sorel button is right-aligned with the end of the growing fields.
    SorelBtn->setGeometry(FieldLeft + fieldWidth - 80, soundTop, 80, ButtonHeight);
    bottomBar_->setGeometry(0, height() - BottomBarHeight, width(), BottomBarHeight);
}

// No layout manager places the fields, so every resize must recompute their geometry.
void TWordEntryFrm::resizeEvent(QResizeEvent *event) {
    QDialog::resizeEvent(event);
    layoutControls();
}

void TWordEntryFrm::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    // Runs once, on the first show the program asks for; shows started by the window system are
    // skipped.
    if (!shown_ && !event->spontaneous()) {
        shown_ = true;
        layoutControls();
        controller_->Show();
    }
}

// done can be reached more than once, through accept, reject or closing; closed_ keeps the cleanup
// and Closing() to a single call.
void TWordEntryFrm::done(int result) {
    if (!closed_) {
        closed_ = true;
        // The palette's selection comes back and the main window is its host again; its window goes too.
        paletteHost_.reset();
        ClosePaletteWindow();
        // The controller gets the frame's top-left corner with the client size, not the frame's
        // size.
        controller_->Closing(QRect(frameGeometry().topLeft(), size()));
    }
    QDialog::done(result);
}

// --- Fields ------------------------------------------------------------------------------------------------------

WordField TWordEntryFrm::fieldOf(const QObject *object) const {
    // Any object other than the six fields gives -1, which eventFilter checks before acting.
    for (int f = 0; f < WordFieldEditCount; ++f)
        if (fields_[size_t(f)] == object)
            return WordField(f);
    return WordField(-1);
}

QString TWordEntryFrm::fieldText(WordField which) const {
    // The note is handed out with CRLF line ends and setFieldText turns them back into LF, so
    // "a\r\nb" survives a round trip.
    if (which == WordField::Note)
        return Memo1->toPlainText().replace(u'\n', u"\r\n"_s);
    // Only the note is not a QLineEdit; any field that is neither gives an empty string.
    if (auto *edit = qobject_cast<QLineEdit *>(field(which)))
        return edit->text();
    return QString();
}

void TWordEntryFrm::setFieldText(WordField which, const QString &text) {
    if (which == WordField::Note) {
        QString plain = text;
        plain.replace(u"\r\n"_s, u"\n"_s);
        Memo1->setPlainText(plain);
        return;
    }
    if (auto *edit = qobject_cast<QLineEdit *>(field(which)))
        edit->setText(text);
}

void TWordEntryFrm::setFieldStyle(WordField which, const FieldStyle &style) {
    ApplyFieldStyle(field(which), style, font(), services_.settings, services_.platform);
}

// With caretAtEnd false the caret stays wherever focusing leaves it; end(false) moves it without
// selecting.
void TWordEntryFrm::focusField(WordField which, bool caretAtEnd) {
    QWidget *w = field(which);
    w->setFocus(Qt::OtherFocusReason);
    if (!caretAtEnd)
        return;
    if (auto *edit = qobject_cast<QLineEdit *>(w))
        edit->end(false);
    else if (auto *memo = qobject_cast<QPlainTextEdit *>(w))
        memo->moveCursor(QTextCursor::End);
}

// In Edit mode there is no combo box and this does nothing; a count of 0 disables the combo box
// and Insert and clears the selection, otherwise the first position is selected.
void TWordEntryFrm::setInsertPositions(int count) {
    if (!ComboBox1)
        return;
    positions_->setCount(count);
    ComboBox1->setEnabled(count > 0);
    InsertBtn->setEnabled(count > 0);
    ComboBox1->setCurrentIndex(count > 0 ? 0 : -1);
}

int TWordEntryFrm::selectedInsertPosition() const {
    // Zero-based: -1 when nothing is selected or in Edit mode.
    return ComboBox1 ? ComboBox1->currentIndex() : -1;
}

void TWordEntryFrm::closeDialog() {
    // Goes through accept and so through done, which runs the closing steps.
    accept();
}

// --- Palette and keys --------------------------------------------------------------------------------------------

void TWordEntryFrm::SorelBtnClick() {
    // The first click saves the palette's selection and makes this dialog the host; later clicks only bring the
    // window back.
    if (!paletteHost_)
        paletteHost_.emplace(services_.sorel, controller_->paletteHost(), paletteField_.get());
    // Every click opens the palette window or brings it back, with this dialog passed as the
    // window to use.
    OpenPaletteWindow(services_.sorel, services_.settings, services_.platform, this);
}

bool TWordEntryFrm::Edit1KeyDown(QKeyEvent *event) {
    // The keyboard labels are updated before the palette check, so they follow Shift and Caps Lock
    // even when the key stays in the field.
    if (controller_->shiftDrivesKeyboardLabels() && services_.keyboard)
        services_.keyboard->hostKeyDown(event->key(), services_.platform.isKeyToggled(vk::CapsLock));
    THanFrm *palette = paletteHost_ ? FindPaletteWindow() : nullptr;
    // Returning false lets Edit1 handle the key itself; true tells eventFilter to swallow it.
    if (!controller_->characterGoesToPalette(palette != nullptr))
        return false;
    const bool keyDown = controller_->keyDownGoesToPalette(true, palette->Sorel1->alnumChecked());
    return RunPaletteKeys(services_.sorel, nullptr, *event, Edit1, keyDown);
}

void TWordEntryFrm::Edit1KeyUp(QKeyEvent *event) {
    if (controller_->shiftDrivesKeyboardLabels() && services_.keyboard)
        services_.keyboard->hostKeyUp(event->key(), services_.platform.isKeyToggled(vk::CapsLock));
}

bool TWordEntryFrm::eventFilter(QObject *watched, QEvent *event) {
    const WordField which = fieldOf(watched);
    // Only events of the six fields are looked at; all events go on to QDialog::eventFilter except
    // a key press consumed by Edit1KeyDown.
    if (int(which) >= 0) {
        switch (event->type()) {
        case QEvent::FocusIn: controller_->FieldEntered(which); break;
        case QEvent::KeyPress:
            if (which == WordField::Foreign && Edit1KeyDown(static_cast<QKeyEvent *>(event)))
                return true;
            break;
        case QEvent::KeyRelease:
            if (which == WordField::Foreign)
                Edit1KeyUp(static_cast<QKeyEvent *>(event));
            break;
        default: break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace varnix
