// The pages "色" and "タイマー設定" of the settings dialog.

#include "ui/USetteiFrm.h"

#include "core/Settings.h"
#include "platform/Platform.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace varnix {

// ------------------------------------------------------------------------------------------------------------
// 色

QWidget *TSetteiFrm::buildColorPage() {
    auto *page = new QWidget;
    page->setObjectName(u"TabSheet5"_s);
    QVBoxLayout *column = pageColumn(page);
    column->setSpacing(8);

    // Four groups: the caption at the left, one row per colour (its caption, swatch, colour string, "変更",
    // "初期値").
    const struct {
        QString caption;
        QList<std::pair<FormColor, QString>> rows;
    } groups[] = {
        {u"１．文字PAD\n　ソレル"_s,
         {{FormColor::Han, u"候補："_s}, {FormColor::Fst, u"初声："_s}, {FormColor::Snd, u"中声："_s}}},
        {u"２．文字PAD\n　MS 2ボル式"_s, {{FormColor::MsIme, QString()}}},
        {u"３．文字PAD　発音記号"_s, {{FormColor::Ipa, QString()}}},
        {u"４．発音記号　背景"_s, {{FormColor::Cand, QString()}}},
    };
    for (const auto &group : groups) {
        auto *frame = new QFrame(page);
        frame->setFrameShape(QFrame::StyledPanel);
        const QString groupName = QString(group.caption).replace(u'\n', u' ');
        frame->setAccessibleName(groupName);
        auto *grid = new QGridLayout(frame);
        grid->setContentsMargins(10, 6, 10, 6);
        grid->setHorizontalSpacing(8);
        grid->setVerticalSpacing(4);
        auto *caption = new QLabel(group.caption, frame);
        caption->setMinimumWidth(190);
        // The group caption spans as many rows as the group has colours, three for the first
        // group.
        grid->addWidget(caption, 0, 0, int(group.rows.size()), 1, Qt::AlignLeft | Qt::AlignTop);
        for (int r = 0; r < group.rows.size(); ++r) {
            const auto &[which, rowCaption] = group.rows[r];
            // The FormColor value indexes Shapes, ColorEdits, both button arrays and form_.colors;
            // the object names count from 1, as in Shape1.
            const int i = int(which);
            auto *swatch = new TColorSwatch(frame);
            swatch->setObjectName(u"Shape%1"_s.arg(i + 1));
            swatch->setAccessibleName(groupName + u' ' + rowCaption + u"色見本"_s);
            auto *edit = new QLineEdit(frame);
            edit->setObjectName(u"ColorEdit%1"_s.arg(i + 1));
            edit->setAccessibleName(groupName + u' ' + rowCaption + u"色"_s);
            edit->setFixedWidth(96);
            edit->setMaxLength(7);
            platform_.setInputMethodMode(edit, ImeMode::Disabled);
            auto *change = new QPushButton(u"変更"_s, frame);
            change->setObjectName(u"ChangeButton%1"_s.arg(i + 1));
            change->setAutoDefault(false);
            auto *reset = new QPushButton(u"初期値"_s, frame);
            reset->setObjectName(u"DefaultButton%1"_s.arg(i + 1));
            reset->setAutoDefault(false);
            // A row without a caption leaves column 1 empty.
            if (!rowCaption.isEmpty())
                grid->addWidget(new QLabel(rowCaption, frame), r, 1);
            grid->addWidget(swatch, r, 2);
            grid->addWidget(edit, r, 3);
            grid->addWidget(change, r, 4);
            grid->addWidget(reset, r, 5);
            Shapes[size_t(i)] = swatch;
            ColorEdits[size_t(i)] = edit;
            ChangeButtons[size_t(i)] = change;
            DefaultButtons[size_t(i)] = reset;
            // The row starts from the colour held in form_.
            showColor(i, form_.colors[size_t(i)]);
            // textEdited fires only for user edits and not for setText, so showColor does not call
            // back into ColorEditChange.
            connect(edit, &QLineEdit::textEdited, this, [this, i](const QString &text) { ColorEditChange(i, text); });
            connect(change, &QPushButton::clicked, this, [this, i] { ChangeButtonClick(i); });
            // The reset writes the row's default colour into form_, the swatch and the edit.
            connect(reset, &QPushButton::clicked, this, [this, i] { showColor(i, DefaultColor(FormColor(i))); });
        }
        // The fixed minimum width of column 1 lines up the swatch columns of all four frames.
        grid->setColumnMinimumWidth(1, 56); // the swatches of all groups in one column
        // The stretch in column 6 keeps the row's controls packed to the left.
        grid->setColumnStretch(6, 1);
        column->addWidget(frame);
    }
    column->addStretch(1);
    return page;
}

void TSetteiFrm::showColor(int index, ColorValue color) {
    // form_, the swatch and the text are updated together, so they agree after every call.
    form_.colors[size_t(index)] = color;
    Shapes[size_t(index)]->setColor(color);
    ColorEdits[size_t(index)]->setText(ColorToString(color));
}

void TSetteiFrm::ColorEditChange(int index, const QString &text) {
    // The swatch follows as soon as the text is a colour string; anything else leaves it alone.
    if (!IsColorString(text))
        return;
    // The edit keeps whatever the user typed; form_ changes only when that text is a colour
    // string.
    form_.colors[size_t(index)] = ColorFromString(text);
    Shapes[size_t(index)]->setColor(form_.colors[size_t(index)]);
}

void TSetteiFrm::ChangeButtonClick(int index) {
    // The colour dialog starts with the colour the settings hold.
    if (const std::optional<quint32> chosen = platform_.chooseColor(ColorSetting(settings_, FormColor(index))))
        showColor(index, *chosen);
}

// ------------------------------------------------------------------------------------------------------------
// タイマー設定

QWidget *TSetteiFrm::buildTimerPage() {
    auto *page = new QWidget;
    page->setObjectName(u"TabSheet6"_s);
    QVBoxLayout *column = pageColumn(page);
    // value is the slider's starting value; target is the form field that the slider writes on
    // each change.
    const struct {
        QString caption;
        QString note;
        int value;
        int *target;
    } timers[] = {
        {u"１．サーチタイマー：　msec"_s, u"⇒貼り付け先アプリを探すタイミング"_s, settings_.TrTimer, &form_.trTimer},
        {u"２．貼り付けタイマー：　msec"_s, u"⇒転送ボタンを押してから貼り付けコマンドを実行するタイミング"_s,
         settings_.PaTimer, &form_.paTimer},
    };
    for (int i = 0; i < 2; ++i) {
        const auto &t = timers[i];
        // The value stands in the caption, where its blank is.
        const QString before = t.caption.section(u'　', 0, 0);
        const QString after = t.caption.section(u'　', 1);
        auto *captionRow = new QHBoxLayout;
        captionRow->setSpacing(4);
        auto *value = new QLabel(page);
        value->setObjectName(u"TimerLabel%1"_s.arg(i + 1));
        value->setMinimumWidth(36);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        captionRow->addWidget(new QLabel(before, page));
        captionRow->addWidget(value);
        captionRow->addWidget(new QLabel(after, page));
        captionRow->addStretch(1);
        column->addLayout(captionRow);
        auto *row = new QHBoxLayout;
        row->setContentsMargins(16, 0, 0, 0);
        auto *slider = new QSlider(Qt::Horizontal, page);
        slider->setObjectName(u"TimerBar%1"_s.arg(i + 1));
        slider->setAccessibleName(before + u' ' + after);
        // The range comes from SettingLimits, with ticks and page steps every 50.
        slider->setRange(SettingLimits::MinTimer, SettingLimits::MaxTimer);
        slider->setTickInterval(50);
        slider->setTickPosition(QSlider::TicksBelow);
        slider->setPageStep(50);
        // setValue runs before the valueChanged connection, so it moves only the slider and leaves
        // form_ as it is. The label is filled by hand from value(), which is already clamped to
        // the range.
        slider->setValue(t.value);
        value->setText(QString::number(slider->value()));
        auto *reset = new QPushButton(u"初期値"_s, page);
        reset->setObjectName(u"TimerDefaultButton%1"_s.arg(i + 1));
        reset->setAutoDefault(false);
        row->addWidget(new QLabel(QString::number(SettingLimits::MinTimer), page));
        row->addWidget(slider, 1);
        row->addWidget(new QLabel(QString::number(SettingLimits::MaxTimer), page));
        row->addSpacing(12);
        row->addWidget(reset);
        column->addLayout(row);
        auto *note = new QLabel(t.note, page);
        note->setContentsMargins(16, 0, 0, 0);
        column->addWidget(note);
        column->addSpacing(18);
        TimerBars[size_t(i)] = slider;
        TimerLabels[size_t(i)] = value;
        TimerDefaultButtons[size_t(i)] = reset;
        // The lambda captures the label and the form field, so each slider writes only its own
        // timer.
        connect(slider, &QSlider::valueChanged, this, [value, target = t.target](int v) {
            value->setText(QString::number(v));
            *target = v;
        });
        // The reset only moves the slider; the slider's valueChanged then updates the label and
        // form_, and it fires only when the value really changes.
        connect(reset, &QPushButton::clicked, slider, [slider] { slider->setValue(SettingsFormDefaults::Timer); });
    }
    column->addStretch(1);
    return page;
}

} // namespace varnix
