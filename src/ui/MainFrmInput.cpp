#include "ui/MainFrm.h"

#include "core/AppContext.h"
#include "core/KeyboardLayout.h"
#include "hangul/widgets/Sorel.h"
#include "hangul/widgets/SorelField.h"
#include "hangul/widgets/TwoSetKeyboard.h"
#include "platform/Platform.h"
#include "platform/QtConversions.h"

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

// ------------------------------------------------------------------------------------------------------------
// Input areas

bool TMainFrm::eventFilter(QObject *watched, QEvent *event) {
    if (watched == Memo1) {
        switch (event->type()) {
        case QEvent::FocusIn:
            Memo1Enter();
            break;
        case QEvent::KeyPress: {
            auto *key = static_cast<QKeyEvent *>(event);
            if (Memo1KeyDown(key))
                return true;
            if (Memo1KeyPress(key))
                return true;
            break;
        }
        case QEvent::KeyRelease:
            Memo1KeyUp(static_cast<QKeyEvent *>(event));
            break;
        default:
            break;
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

void TMainFrm::focusHangulArea() { Memo1->setFocus(); }

void TMainFrm::setStatusText(int panel, const QString &text) {
    if (QLabel *label = statusPanel(panel)) {
        label->setText(text);
        label->setToolTip(text); // a long folder does not fit the panel
    }
}

void TMainFrm::applyHangulAreaLayout() {
    if (ctx_.settings.InputMode == 1)
        RestoreKeyboardLayout(ctx_.platform, ctx_.settings);
    else if (ctx_.settings.InputMode == 2)
        ActivateKoreanLayout(ctx_.platform);
}

void TMainFrm::Memo1Enter() {
    applyHangulAreaLayout();
    if (ctx_.settings.AutoTransFlg) {
        ctx_.settings.TransMode = 1;
        ShowTransferMode();
    }
}

void TMainFrm::Edit1Enter() {
    if (ctx_.settings.InputMode == 2)
        RestoreKeyboardLayout(ctx_.platform, ctx_.settings);
    if (ctx_.settings.AutoTransFlg) {
        ctx_.settings.TransMode = 11;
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
    if (ctx_.settings.InputMode == 1)
        return RunPaletteKeys(ctx_.sorel, Sorel1, *event, Memo1);
    return false; // two-set mode is composed by the platform, 英数 passes everything through
}

void TMainFrm::Memo1KeyUp(QKeyEvent *event) {
    if (PageControl2->currentIndex() == TwoSetTab)
        twoSetKeyboard_->hostKeyUp(event->key(), ctx_.platform.isKeyToggled(vk::CapsLock));
}


void TMainFrm::Edit1ContextMenu(const QPoint &pos) {
    QMenu menu(this);
    auto add = [&](const QString &caption, auto &&action, bool enabled = true) {
        QAction *a = menu.addAction(caption);
        a->setEnabled(enabled);
        connect(a, &QAction::triggered, this, action);
        return a;
    };
    const bool selected = Edit1->hasSelectedText();
    const bool empty = Edit1->text().isEmpty();
    add(u"元に戻す(&U)"_s, [this] { Edit1->undo(); }, Edit1->isUndoAvailable());
    menu.addSeparator();
    add(u"切り取り(&T)"_s, [this] { Edit1->cut(); }, selected);
    add(u"コピー(&C)"_s, [this] { Edit1->copy(); }, selected);
    add(u"貼り付け(&P)"_s, [this] { Edit1->paste(); });
    add(u"削除(&D)"_s, [this] { Edit1->del(); }, selected);
    add(u"すべてを選択(&A)"_s, [this] { Edit1->selectAll(); }, !empty);
    menu.addSeparator();
    menu.addAction(action(u"N45"_s));
    menu.addAction(action(u"N46"_s));
    menu.exec(Edit1->mapToGlobal(pos));
}

// ------------------------------------------------------------------------------------------------------------
// Font panel and input mode

void TMainFrm::applyHangulAreaFont() {
    const Settings &s = ctx_.settings;
    const int size = s.DispFSizeLockFlg ? s.DispMainFSize : s.UsrMainFontSize;
    Memo1->setFont(ToQFont(FontSpec{s.UsrMainFont, size, s.HangulCharset}));
}

void TMainFrm::applyPhoneticAreaFont() {
    const Settings &s = ctx_.settings;
    const int size = s.DispFSizeLockFlg ? s.DispSubFSize : s.UsrSubFontSize;
    Edit1->setFont(ToQFont(FontSpec{s.UsrSubFont, size, 0}));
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
    bool ok = false;
    int size = text.toInt(&ok);
    if (!ok)
        size = Memo1->font().pointSize();
    if (size < 8 || size > SettingLimits::MaxFontSize) {
        size = std::clamp(size, 8, SettingLimits::MaxFontSize);
        const QSignalBlocker block(ComboBox2);
        ComboBox2->setEditText(QString::number(size));
    }
    ctx_.settings.UsrMainFontSize = size;
    applyHangulAreaFont();
    Q_EMIT hangulFontChanged();
}

void TMainFrm::ComboBox3Select(int index) {
    const int mode = index + 1;
    if (index == 0 || mode != ctx_.settings.InputMode) {
        ctx_.settings.InputMode = mode;
        ApplyInputMode(mode);
    }
    if (QApplication::focusWidget() == Memo1)
        applyHangulAreaLayout();
    Memo1->setFocus();
}

void TMainFrm::ApplyInputMode(int mode) {
    const bool wasApplying = applyingMode_;
    applyingMode_ = true;
    switch (mode) {
    case 1:
        ctx_.platform.setInputMethodMode(Memo1, ImeMode::Disabled);
        PageControl2->setCurrentIndex(SorelTab);
        break;
    case 2:
        ctx_.platform.setInputMethodMode(Memo1, ctx_.settings.HalfFlg ? ImeMode::HangulHalfWidth
                                                                      : ImeMode::HangulFullWidth);
        PageControl2->setCurrentIndex(TwoSetTab);
        break;
    default:
        ctx_.platform.setInputMethodMode(Memo1, ImeMode::Disabled);
        break;
    }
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
        ctx_.settings.InputMode = index + 1;
        ApplyInputMode(index + 1);
        // A click on a tab does not take the focus, so the area may keep it without being entered again.
        if (QApplication::focusWidget() == Memo1)
            applyHangulAreaLayout();
        Memo1->setFocus();
        break;
    }
    case PhoneticTab:
        Edit1->setFocus();
        break;
    case KanjiTab:
        RestoreKeyboardLayout(ctx_.platform, ctx_.settings);
        break;
    default:
        break;
    }
}

void TMainFrm::CheckBox1Click(bool checked) {
    ctx_.settings.UnderStretchFlg = checked;
    applyUnderStretch();
}

void TMainFrm::HalfBoxClick(bool checked) {
    // The 半 box acts only in two-set mode: half- or full-width input, then back to the Hangul area.
    if (ctx_.settings.InputMode != 2) {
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
