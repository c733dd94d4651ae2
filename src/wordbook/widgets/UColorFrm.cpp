/*
 * Dialog that sets the selected word's text colour. Its list holds fixed colours and system
 * colours, and a system colour is looked up in this dialog's palette each time it is used. The
 * current colour is shown above. A list click or the colour chooser writes a new colour into
 * NewEdit and tints its label. OK hands NewEdit's text to books_.SetSelectedWordColor and closes
 * the dialog.
 */
#include "wordbook/widgets/UColorFrm.h"

#include "core/Settings.h"
#include "core/ULib.h"
#include "platform/Platform.h"
#include "platform/QtConversions.h"
#include "wordbook/OpenBookController.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace varnix {

namespace {
// The label's palette is copied, changed and set back; WindowText is the role a QLabel draws its
// text with.
void setLabelColor(QLabel *label, const QColor &color) {
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, color);
    label->setPalette(pal);
}
} // namespace

const QList<TColorFrm::NamedColor> &TColorFrm::colorList() {
    // A function-local static is built once, on the first call, and every dialog then shares it.
    static const QList<NamedColor> list = [] {
        QList<NamedColor> l;
        // Fixed entries keep the NoRole default, which tells entryColor to return the stored
        // colour.
        auto fixed = [&l](const char *name, QRgb rgb) { l.append({QString::fromLatin1(name), QColor(rgb)}); };
        // The sixteen standard colours.
        fixed("Black", 0x000000);
        fixed("Maroon", 0x800000);
        fixed("Green", 0x008000);
        fixed("Olive", 0x808000);
        fixed("Navy", 0x000080);
        fixed("Purple", 0x800080);
        fixed("Teal", 0x008080);
        fixed("Gray", 0x808080);
        fixed("Silver", 0xC0C0C0);
        fixed("Red", 0xFF0000);
        fixed("Lime", 0x00FF00);
        fixed("Yellow", 0xFFFF00);
        fixed("Blue", 0x0000FF);
        fixed("Fuchsia", 0xFF00FF);
        fixed("Aqua", 0x00FFFF);
        fixed("White", 0xFFFFFF);
        // The extended ones.
        fixed("MoneyGreen", 0xC0DCC0);
        fixed("SkyBlue", 0xA6CAF0);
        fixed("Cream", 0xFFFBF0);
        fixed("MedGray", 0xA0A0A4);
        // The desktop's own colours, as the palette has them when they are used.
        auto system = [&l](const char *name, QPalette::ColorRole role, QPalette::ColorGroup group = QPalette::Active) {
            // System entries store an invalid QColor and a role and group, so their value is read
            // from the palette when it is needed.
            l.append({QString::fromLatin1(name), QColor(), role, group});
        };
        system("Window", QPalette::Base);
        system("WindowText", QPalette::Text);
        system("BtnFace", QPalette::Button);
        system("BtnText", QPalette::ButtonText);
        system("BtnShadow", QPalette::Dark);
        system("BtnHighlight", QPalette::Light);
        system("Highlight", QPalette::Highlight);
        system("HighlightText", QPalette::HighlightedText);
        // GrayText is the Text role taken from the Disabled group, not the Active one.
        system("GrayText", QPalette::Text, QPalette::Disabled);
        system("InfoBk", QPalette::ToolTipBase);
        system("InfoText", QPalette::ToolTipText);
        return l;
    }();
    return list;
}

TColorFrm::TColorFrm(Platform &platform, const Settings &settings, OpenBookController &books,
                     const QString &currentColor, QWidget *parent)
    : TWordBookDialog(platform, settings, u"文字色変更"_s, 320, parent), books_(books) {
    setObjectName(u"ColorFrm"_s);
    CurrentLabel = new QLabel(u"■現在のカラー："_s, this);
    NewLabel = new QLabel(u"■新しいカラー："_s, this);
    QFont bold = CurrentLabel->font();
    bold.setBold(true);
    CurrentLabel->setFont(bold);
    NewLabel->setFont(bold);
    CurrentEdit = new QLineEdit(this);
    CurrentEdit->setObjectName(u"CurrentEdit"_s);
    CurrentEdit->setReadOnly(true);
    NewEdit = new QLineEdit(this);
    NewEdit->setObjectName(u"NewEdit"_s);
    ColorList = new QListWidget(this);
    ColorList->setObjectName(u"ColorList"_s);
    ColorList->setFixedWidth(150);
    // Swatches are filled through entryColor, so system entries show this dialog's palette as it
    // is at construction.
    for (int i = 0; i < colorList().size(); ++i) {
        QPixmap swatch(14, 14);
        swatch.fill(entryColor(i));
        ColorList->addItem(new QListWidgetItem(QIcon(swatch), colorList().at(i).name));
    }
    CustomBtn = new QPushButton(u"カスタム"_s, this);
    OKBtn = new QPushButton(u"OK"_s, this);
    CancelBtn = new QPushButton(u"ｷｬﾝｾﾙ"_s, this);
    // With autoDefault off, none of the buttons becomes the default button when it takes the
    // focus.
    for (QPushButton *b : {CustomBtn, OKBtn, CancelBtn})
        b->setAutoDefault(false);

    auto *left = new QVBoxLayout;
    left->addWidget(CurrentLabel);
    left->addWidget(CurrentEdit);
    left->addWidget(NewLabel);
    left->addWidget(NewEdit);
    left->addWidget(new QLabel(u"カラーリストをクリックするか"_s, this));
    left->addWidget(new QLabel(u"カスタムボタンで色を指定し"_s, this));
    left->addWidget(new QLabel(u"OKボタンを押して下さい。"_s, this));
    left->addWidget(new QLabel(u"※下段空欄でOKを押すと黒に戻ります。"_s, this));
    left->addStretch();
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(CustomBtn);
    buttons->addStretch();
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    left->addLayout(buttons);
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addWidget(ColorList);

    // Both boxes start empty; a valid colour of the word shows above, in its colour, and is chosen in the list.
    if (IsColorString(currentColor)) {
        CurrentEdit->setText(currentColor);
        const QColor color = ToQColor(ColorFromString(currentColor));
        setLabelColor(CurrentLabel, color);
        for (int i = 0; i < ColorList->count(); ++i) {
            // The first match wins. Example: a word coloured #000000 selects "Black" rather than a
            // later system entry whose palette colour is also black.
            if (entryColor(i).rgb() == color.rgb()) {
                ColorList->setCurrentRow(i);
                break;
            }
        }
    }

    connect(ColorList, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { ColorListClick(ColorList->row(item)); });
    connect(CustomBtn, &QPushButton::clicked, this, &TColorFrm::CustomBtnClick);
    connect(OKBtn, &QPushButton::clicked, this, &TColorFrm::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    // The upper box only shows; the new colour is what the user came to type.
    NewEdit->setFocus();
}

QColor TColorFrm::entryColor(int row) const {
    // An out-of-range row gives an invalid QColor, which ColorListClick treats as nothing to do.
    if (row < 0 || row >= colorList().size())
        return {};
    const NamedColor &entry = colorList().at(row);
    if (entry.role == QPalette::NoRole)
        return entry.color;
    // The colour is resolved from this dialog's palette at the time of the call.
    return palette().color(entry.group, entry.role);
}

void TColorFrm::ColorListClick(int row) {
    const QColor color = entryColor(row);
    if (!color.isValid())
        return;
    setLabelColor(NewLabel, color);
    // Only NewEdit's text is what OK uses; the label tint is just for showing.
    NewEdit->setText(ColorToString(FromQColor(color)));
}

void TColorFrm::CustomBtnClick() {
    const QString current = CurrentEdit->text();
    // The chooser starts from the word's current colour when that is valid, otherwise from the
    // palette's text colour.
    const quint32 initial = IsColorString(current) ? ColorFromString(current)
                                                   : FromQColor(palette().color(QPalette::Active, QPalette::Text));
    const std::optional<quint32> chosen = platform_.chooseColor(initial);
    if (!chosen)
        return;
    setLabelColor(NewLabel, ToQColor(*chosen));
    // The mask keeps only the low three bytes, so no high byte from the chooser reaches the text.
    NewEdit->setText(ColorToString(*chosen & 0xFFFFFFu));
}

void TColorFrm::OKBtnClick() {
    // An invalid text changes nothing; the dialog closes in every case.
    books_.SetSelectedWordColor(TrimBlanks(NewEdit->text()));
    accept();
}

} // namespace varnix
