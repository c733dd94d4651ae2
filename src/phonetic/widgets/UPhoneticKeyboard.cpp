/*
 * Builds the phonetic keyboard widget. There is an upper-row button for each of the
 * PhoneticKeyColumns keys and a lower-row button for each key below UnshiftedKeyCount. Each button
 * keeps its raw label in a dynamic property; a click sends the label's first character to the
 * engine's HandleTriggerKey, aimed at the PAD or the main window according to kind_. Whether a key
 * is enabled is decided once, at construction, from IsTrigger. On the main tab, two check boxes
 * write the settings flags directly. All geometry comes from LayOutPhoneticKeyboard and is
 * recomputed on every resize and paint.
 */
#include "phonetic/widgets/UPhoneticKeyboard.h"

#include "core/DataFolders.h"
#include "core/Settings.h"
#include "phonetic/PhoneticEngine.h"
#include "phonetic/PhoneticKeyboard.h"
#include "platform/Platform.h"
#include "platform/QtConversions.h"
#include "ui/FontTable.h"

#include <QCheckBox>
#include <QDebug>
#include <QPainter>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace varnix {

namespace {
// The property holds the label as given, because the visible caption may have had its ampersands
// doubled.
const char *const kKeyProperty = "phoneticKey";
// Lower bound for the 一覧 button's reduced font size.
constexpr int kMinimumPointSize = 6;
} // namespace

TPhoneticKeyboard::TPhoneticKeyboard(PhoneticEngine &engine, const DataFolders &folders, QWidget *parent, Kind kind)
    : QWidget(parent), engine_(engine), folders_(folders), kind_(kind) {
    setObjectName(u"TabSheet5"_s);
    setWindowTitle(u"発音記号"_s);

    for (int key = 0; key < PhoneticKeyColumns; ++key) {
        UpperKeys[size_t(key)] = makeKey(PhoneticUpperLabel(key), true);
        UpperKeys[size_t(key)]->setObjectName(u"UpperKey%1"_s.arg(key));
        // Keys at or beyond UnshiftedKeyCount keep a null lower button, which layOut checks before
        // using it.
        if (key < UnshiftedKeyCount) {
            LowerKeys[size_t(key)] = makeKey(PhoneticLowerLabel(key), false);
            LowerKeys[size_t(key)]->setObjectName(u"LowerKey%1"_s.arg(key));
        }
    }

    // Only the main tab gets the two boxes; on the PAD page they stay null, and layOut skips them.
    if (kind_ == Kind::MainTab) {
        Settings &settings = engine_.settings();
        OneInpCheck = new QCheckBox(u"直"_s, this);
        OneInpCheck->setObjectName(u"OneInpCheck"_s);
        OneInpCheck->setChecked(settings.PhOneInpFlg);
        OneInpCheck->setFocusPolicy(Qt::NoFocus);
        // Each toggle writes straight into the engine's settings; nothing else is stored in this
        // widget.
        connect(OneInpCheck, &QCheckBox::toggled, this, [this](bool on) { engine_.settings().PhOneInpFlg = on; });
        TriRevCheck = new QCheckBox(u"復"_s, this);
        TriRevCheck->setObjectName(u"TriRevCheck"_s);
        TriRevCheck->setChecked(settings.PhTriRevFlg);
        TriRevCheck->setFocusPolicy(Qt::NoFocus);
        connect(TriRevCheck, &QCheckBox::toggled, this, [this](bool on) { engine_.settings().PhTriRevFlg = on; });
    }

    ListButton = new QPushButton(u"一覧"_s, this);
    ListButton->setObjectName(u"ListButton"_s);
    ListButton->setFocusPolicy(Qt::NoFocus);
    QFont small = font();
    // Two points smaller than the widget font, but never below 6. For example, 9 gives 7 and 7
    // gives 6; a pixel-sized font reports -1, which also gives 6.
    small.setPointSize(std::max(kMinimumPointSize, font().pointSize() - 2));
    ListButton->setFont(small);
    connect(ListButton, &QPushButton::clicked, this, [this] { ListButtonClick(); });

    layOut();
}

QPushButton *TPhoneticKeyboard::makeKey(const QString &label, bool upper) {
    auto *button = new QPushButton(this);
    // "&" is shown as an ampersand, not taken as an accelerator mark.
    QString caption = label;
    caption.replace(u"&"_s, u"&&"_s);
    button->setText(caption);
    // keyCharacter reads this property, not the caption, so a key labelled "&" still sends '&'.
    button->setProperty(kKeyProperty, label);
    // Upper-row buttons are flat; lower-row buttons keep the normal button face.
    button->setFlat(upper);
    // The focus stays in the phonetic area while the keys are clicked.
    button->setFocusPolicy(Qt::NoFocus);
    // A key is enabled only if its label is non-empty and its first character is a trigger of the
    // loaded tables.
    const bool enabled = !label.isEmpty() && engine_.IsTrigger(label.at(0));
    button->setEnabled(enabled);
    // A font without a point size (reported as 0 or less) is treated as 9 points.
    const int base = font().pointSize() > 0 ? font().pointSize() : 9;
    // Enabled lower-row keys are 2 points larger than all other keys. With a base of 9, they are
    // 11 and the rest are 9.
    button->setFont(PointFont(u"Tahoma"_s, !upper && enabled ? base + 2 : base));
    connect(button, &QPushButton::clicked, this, [this, button] { KeyClick(button); });
    return button;
}

QChar TPhoneticKeyboard::keyCharacter(const QPushButton *button) {
    // A null button and a button without a label both give a null QChar, which KeyClick ignores.
    const QString label = button ? button->property(kKeyProperty).toString() : QString();
    return label.isEmpty() ? QChar() : label.at(0);
}

void TPhoneticKeyboard::KeyClick(QPushButton *button) {
    const QChar c = keyCharacter(button);
    // PAD-page keys go to PadWindowTarget and main-tab keys to MainWindowTarget.
    if (!c.isNull())
        engine_.HandleTriggerKey(c, kind_ == Kind::PadPage ? PadWindowTarget : MainWindowTarget);
}

void TPhoneticKeyboard::ListButtonClick() {
    // Without a browser the table stays unopened; there is nothing the user could do about it here.
    if (const std::optional<QString> path =
            CandidateListHtmlPath(folders_.ActiveTableFolder, engine_.settings().PhCandFile))
        if (!engine_.platform().openWithDefaultApplication(*path))
            qWarning().noquote() << "Varnix: no application opened" << *path;
}

void TPhoneticKeyboard::layOut() {
    // Every button and box is placed from the current width and height, so the layout follows any
    // resize.
    const PhoneticKeyboardGeometry g = LayOutPhoneticKeyboard(width(), height());
    for (int key = 0; key < PhoneticKeyColumns; ++key) {
        UpperKeys[size_t(key)]->setGeometry(g.upper[size_t(key)]);
        if (LowerKeys[size_t(key)])
            LowerKeys[size_t(key)]->setGeometry(g.lower[size_t(key)]);
    }
    if (OneInpCheck)
        OneInpCheck->setGeometry(g.directCheck);
    if (TriRevCheck)
        TriRevCheck->setGeometry(g.reverseCheck);
    ListButton->setGeometry(g.listButton);
}

void TPhoneticKeyboard::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    layOut();
}

void TPhoneticKeyboard::paintEvent(QPaintEvent *) {
    QPainter p(this);
    // The PAD page is filled with IpaBg all over and has no dark lower part.
    if (kind_ == Kind::PadPage) {
        p.fillRect(rect(), ToQColor(engine_.settings().IpaBg));
        return;
    }
    // The main tab fills a strip at the top with IpaBg, as tall as the layout's backgroundHeight,
    // and fills the rest with dark grey.
    const int strip = LayOutPhoneticKeyboard(width(), height()).backgroundHeight;
    p.fillRect(QRect(0, 0, width(), strip), ToQColor(engine_.settings().IpaBg));
    p.fillRect(QRect(0, strip, width(), height() - strip), QColor(0x40, 0x40, 0x40));
}

} // namespace varnix
