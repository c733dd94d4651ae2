/*
 * Builds the fixed-size "バージョン情報" box. A group box shows the program icon beside a grid of name
 * and version labels, a second group shows the contact text, and a centred "OK" closes the dialog.
 * Nothing is read back from the dialog after it closes.
 */
#include "ui/UVerFrm.h"

#include "core/Settings.h"
#include "ui/FontTable.h"
#include "ui/MainFrm.h"
#include "ui/Pictures.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace varnix {

TVerFrm::TVerFrm(Platform &platform, const Settings &settings, QWidget *parent)
    : TLayoutDialog(platform, settings, parent) {
    setObjectName(u"VerFrm"_s);
    setWindowTitle(u"バージョン情報"_s);
    setFont(WindowFont(16));
    setFixedSize(FixedSize);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(14, 12, 14, 12);
    column->setSpacing(10);

    auto *software = new QGroupBox(u"ソフトウエア情報"_s, this);
    auto *softwareRow = new QHBoxLayout(software);
    softwareRow->setContentsMargins(16, 12, 16, 12);
    softwareRow->setSpacing(20);
    Image1 = new QLabel(software);
    Image1->setObjectName(u"Image1"_s);
    Image1->setAccessibleName(u"Varnixのアイコン"_s);
    Image1->setPixmap(ProgramIcon(32));
    // The label's size matches the 32-pixel icon, so the row keeps the icon's size.
    Image1->setFixedSize(32, 32);
    softwareRow->addWidget(Image1, 0, Qt::AlignTop);
    auto *facts = new QGridLayout;
    facts->setHorizontalSpacing(12);
    facts->setVerticalSpacing(8);
    // One font object is shared by the name and version values so they match.
    const QFont valueFont = PointFont(u"ＭＳ Ｐゴシック"_s, 14, true);
    ProductName = new QLabel(u"Varnix"_s, software);
    ProductName->setObjectName(u"ProductName"_s);
    Version = new QLabel(ProgramVersionText(), software);
    Version->setObjectName(u"Version"_s);
    for (QLabel *value : {ProductName, Version}) {
        value->setFont(valueFont);
        // The values can be selected with the mouse, so the version text can be copied.
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    facts->addWidget(new QLabel(u"名　称："_s, software), 0, 0);
    facts->addWidget(ProductName, 0, 1);
    facts->addWidget(new QLabel(u"バージョン："_s, software), 1, 0);
    facts->addWidget(Version, 1, 1);
    facts->setColumnStretch(2, 1);
    softwareRow->addLayout(facts, 1);
    column->addWidget(software);

    auto *contact = new QGroupBox(u"お問い合わせ"_s, this);
    auto *contactColumn = new QVBoxLayout(contact);
    contactColumn->setContentsMargins(16, 10, 16, 10);
    auto *maker = new QLabel(u"制作：Quillmoor"_s, contact);
    auto *where = new QLabel(
        u"ご意見・ご質問・不具合のご報告は、このソフトウエアを入手された配布元までお寄せ下さい。"_s, contact);
    where->setWordWrap(true);
    contactColumn->addWidget(maker);
    contactColumn->addWidget(where);
    // A stretch factor of 1 gives the contact group all the leftover height, which keeps "OK" at
    // the bottom.
    column->addWidget(contact, 1);

    OKBtn = new QPushButton(u"OK"_s, this);
    OKBtn->setObjectName(u"OKBtn"_s);
    OKBtn->setDefault(true);
    OKBtn->setMinimumWidth(96);
    column->addWidget(OKBtn, 0, Qt::AlignHCenter);
    // "OK" only accepts; the dialog has no other result.
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace varnix
