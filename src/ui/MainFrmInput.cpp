#include "ui/MainFrm.h"

#include "core/KeyboardLayout.h"
#include "hangul/widgets/Sorel.h"
#include "hangul/widgets/SorelField.h"
#include "hangul/widgets/TwoSetKeyboard.h"
#include "hangul/widgets/UKanjiPage.h"
#include "platform/Platform.h"
#include "platform/QtConversions.h"
#include "ui/AppContext.h"
#include "ui/Commands.h"
#include "ui/FontTable.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTabWidget>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace varnix {

int InputModeEntry(InputMode mode) {
    switch (mode) {
    case InputMode::Sorel: return 0;
    case InputMode::TwoSet: return 1;
    case InputMode::Alphanumeric: return 2;
    }
    // A number outside the list (a hand-edited file): the nearest entry.
    return int(mode) < int(InputMode::Sorel) ? 0 : 2;
}

InputMode InputModeOfEntry(int entry) {
    switch (entry) {
    case 1: return InputMode::TwoSet;
    case 2: return InputMode::Alphanumeric;
    default: return InputMode::Sorel;
    }
}

// ------------------------------------------------------------------------------------------------------------
// Input areas

bool TMainFrm::eventFilter(QObject *watched, QEvent *event) {
    if (watched == Memo1) {
        switch (event->type()) {
        case QEvent::FocusIn: Memo1Enter(); break;
        case QEvent::KeyPress: {
            auto *key = static_cast<QKeyEvent *>(event);
            if (Memo1KeyDown(key))
                return true;
            if (Memo1KeyPress(key))
                return true;
            break;
        }
        case QEvent::KeyRelease: Memo1KeyUp(static_cast<QKeyEvent *>(event)); break;
        default: break;
        }
    } else if (watched == checkBox3Caption_ && event->type() == QEvent::MouseButtonRelease) {
        CheckBox3->click();
        return true;
    } else if (watched == Panel13 && event->type() == QEvent::Resize) {
        layoutPanel13();
    }
    return QMainWindow::eventFilter(watched, event);
}

void TMainFrm::putPhoneticText(const QString &text, Placement placement, bool takeFocus) {
    if (takeFocus)
        Edit1->setFocus();
    if (placement == Placement::ReplaceAll) {
        Edit1->setText(text);
        Edit1->end(false);
    } else {
        Edit1->insert(text);
    }
}

void TMainFrm::putHangulText(const QString &text, Placement placement, bool takeFocus) {
    ctx_.platform.commitComposition();
    if (takeFocus)
        Memo1->setFocus();
    if (placement == Placement::ReplaceAll) {
        Memo1->setPlainText(text);
        Memo1->moveCursor(QTextCursor::End);
    } else {
        Memo1->textCursor().insertText(text);
    }
    Memo1->ensureCursorVisible();
}

void TMainFrm::focusHangulArea() {
    Memo1->setFocus();
}

void TMainFrm::setStatusText(int panel, const QString &text) {
    if (QLabel *label = statusPanel(panel)) {
        label->setText(text);
        label->setToolTip(text); // a long folder does not fit the panel
    }
}

void TMainFrm::applyHangulAreaLayout() {
    if (ctx_.settings.InputMode == InputMode::Sorel)
        RestoreKeyboardLayout(ctx_.platform, ctx_.settings);
    else if (ctx_.settings.InputMode == InputMode::TwoSet)
        ActivateKoreanLayout(ctx_.platform);
}

void TMainFrm::Memo1Enter() {
    applyHangulAreaLayout();
    if (ctx_.settings.AutoTransFlg) {
        ctx_.settings.TransMode = TransferMode::HangulRich1;
        ShowTransferMode();
    }
}

void TMainFrm::Edit1Enter() {
    if (ctx_.settings.InputMode == InputMode::TwoSet)
        RestoreKeyboardLayout(ctx_.platform, ctx_.settings);
    if (ctx_.settings.AutoTransFlg) {
        ctx_.settings.TransMode = TransferMode::PhoneticRich;
        ShowTransferMode();
    }
}

bool TMainFrm::Memo1KeyDown(QKeyEvent *event) {
    // While the on-screen keyboard shows, Shift and Caps Lock switch its layer.
    if (PageControl2->currentIndex() == TwoSetTab)
        twoSetKeyboard_->hostKeyDown(event->key(), ctx_.platform.isKeyToggled(vk::CapsLock));
    return false;
}

bool TMainFrm::Memo1KeyPress(QKeyEvent *event) {
    // The ソレル method: a held digit picks a cell (key down), letters choose jamo, and every key of the palette
    // key set is consumed; anything else reaches the area, changed to full width when 全角 is checked.
    if (ctx_.settings.InputMode == InputMode::Sorel)
        return RunPaletteKeys(ctx_.sorel, Sorel1, *event, Memo1);
    return false; // two-set mode is composed by the platform, 英数 passes everything through
}

void TMainFrm::Memo1KeyUp(QKeyEvent *event) {
    if (PageControl2->currentIndex() == TwoSetTab)
        twoSetKeyboard_->hostKeyUp(event->key(), ctx_.platform.isKeyToggled(vk::CapsLock));
}

void TMainFrm::Edit1ContextMenu(const QPoint &pos) {
    // The editing commands act on the phonetic area while its menu is open, enabled as far as the area allows.
    const bool selected = Edit1->hasSelectedText();
    const std::pair<Command, bool> states[] = {
        {Command::EditUndo1, Edit1->isUndoAvailable()},
        {Command::EditCut1, selected},
        {Command::EditCopy1, selected},
        {Command::EditPaste1, true},
        {Command::EditDelete1, selected},
        {Command::EditSelectAll1, !Edit1->text().isEmpty()},
    };
    for (const auto &[command, applies] : states)
        commands_->setState(command, applies);
    editTarget_ = Edit1;
    QMenu menu(this);
    menu.addAction(commands_->action(Command::EditUndo1));
    menu.addSeparator();
    for (Command command :
         {Command::EditCut1, Command::EditCopy1, Command::EditPaste1, Command::EditDelete1, Command::EditSelectAll1})
        menu.addAction(commands_->action(command));
    menu.addSeparator();
    menu.addAction(commands_->action(Command::N45));
    menu.addAction(commands_->action(Command::N46));
    menu.exec(Edit1->mapToGlobal(pos));
    editTarget_ = nullptr;
    for (const auto &[command, applies] : states)
        commands_->setState(command, true);
}

// ------------------------------------------------------------------------------------------------------------
// Font panel and input mode

void TMainFrm::applyHangulAreaFont() {
    const Settings &s = ctx_.settings;
    const int size = s.DispFSizeLockFlg ? s.DispMainFSize : s.UsrMainFontSize;
    Memo1->setFont(ResolvedFont(FontSpec{s.UsrMainFont, size, s.HangulCharset}));
}

void TMainFrm::applyPhoneticAreaFont() {
    const Settings &s = ctx_.settings;
    const int size = s.DispFSizeLockFlg ? s.DispSubFSize : s.UsrSubFontSize;
    Edit1->setFont(ResolvedFont(FontSpec{s.UsrSubFont, size, 0}));
}

void TMainFrm::applyHangulAreaWrapping() {
    const Settings &s = ctx_.settings;
    Memo1->setLineWrapMode(s.WordWrapFlg ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    const Qt::ScrollBarPolicy bars = s.ScroBarsFlg ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
    Memo1->setVerticalScrollBarPolicy(bars);
    Memo1->setHorizontalScrollBarPolicy(bars);
}

void TMainFrm::ComboBox1Change(const QString &name) {
    if (name.isEmpty())
        return;
    ctx_.settings.UsrMainFont = name;
    applyHangulAreaFont();
    Q_EMIT hangulFontChanged();
}

void TMainFrm::ComboBox2Change(const QString &text) {
    // While the user types, only a size within the limits takes effect: "1" on the way to 12 is left as it is.
    // The limits apply when the size is confirmed (ComboBox2Exit).
    bool ok = false;
    const int size = text.toInt(&ok);
    if (!ok || size < 8 || size > SettingLimits::MaxFontSize)
        return;
    ctx_.settings.UsrMainFontSize = size;
    applyHangulAreaFont();
    Q_EMIT hangulFontChanged();
}

void TMainFrm::ComboBox3Select(int index) {
    const InputMode mode = InputModeOfEntry(index);
    if (index == 0 || mode != ctx_.settings.InputMode) {
        ctx_.settings.InputMode = mode;
        ApplyInputMode(mode);
    }
    if (QApplication::focusWidget() == Memo1)
        applyHangulAreaLayout();
    Memo1->setFocus();
}

void TMainFrm::ApplyInputMode(InputMode mode) {
    const bool wasApplying = applyingMode_;
    applyingMode_ = true;
    switch (mode) {
    case InputMode::Sorel:
        ctx_.platform.setInputMethodMode(Memo1, ImeMode::Disabled);
        PageControl2->setCurrentIndex(SorelTab);
        break;
    case InputMode::TwoSet:
        ctx_.platform.setInputMethodMode(Memo1,
                                         ctx_.settings.HalfFlg ? ImeMode::HangulHalfWidth : ImeMode::HangulFullWidth);
        PageControl2->setCurrentIndex(TwoSetTab);
        break;
    default: ctx_.platform.setInputMethodMode(Memo1, ImeMode::Disabled); break;
    }
    showLetters();
    applyingMode_ = wasApplying;
}

void TMainFrm::PageControl2Change(int index) {
    if (applyingMode_)
        return; // switched by ApplyInputMode, not by hand
    switch (index) {
    case SorelTab:
    case TwoSetTab: {
        const QSignalBlocker block(ComboBox3);
        ComboBox3->setCurrentIndex(index);
        ctx_.settings.InputMode = InputModeOfEntry(index);
        ApplyInputMode(ctx_.settings.InputMode);
        // A click on a tab does not take the focus, so the area may keep it without being entered again.
        if (QApplication::focusWidget() == Memo1)
            applyHangulAreaLayout();
        Memo1->setFocus();
        break;
    }
    case PhoneticTab:
        phoneticKeyboard();
        Edit1->setFocus();
        break;
    case KanjiTab: kanjiPage()->PageShown(); break;
    default: break;
    }
}

void TMainFrm::CheckBox1Click(bool checked) {
    ctx_.settings.UnderStretchFlg = checked;
    applyUnderStretch();
}

void TMainFrm::HalfBoxClick(bool checked) {
    // The 半 box acts only in two-set mode: half- or full-width input, then back to the Hangul area.
    if (ctx_.settings.InputMode != InputMode::TwoSet) {
        twoSetKeyboard_->setHalfWidthChecked(ctx_.settings.HalfFlg); // the box keeps showing the setting
        return;
    }
    ctx_.settings.HalfFlg = checked;
    ctx_.platform.setInputMethodMode(Memo1, checked ? ImeMode::HangulHalfWidth : ImeMode::HangulFullWidth);
    ActivateKoreanLayout(ctx_.platform);
    Memo1->setFocus();
}

void TMainFrm::applyUnderStretch() {
    // On: the upper pane keeps its height and the lower pane takes the spare height; off: the other way round.
    // Switching keeps both panes where they are; only later changes of the window height go elsewhere.
    const bool lowerStretches = ctx_.settings.UnderStretchFlg;
    const QList<int> sizes = Splitter1->sizes();
    Splitter1->setStretchFactor(0, lowerStretches ? 0 : 1);
    Splitter1->setStretchFactor(1, lowerStretches ? 1 : 0);
    Splitter1->setSizes(sizes);
}

} // namespace varnix
