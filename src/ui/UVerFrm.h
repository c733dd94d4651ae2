#pragma once
// The about box "バージョン情報": the program's icon, name and version, and where to turn with questions.

#include "ui/ULayoutDialog.h"

class QLabel;
class QPushButton;

namespace varnix {

class TVerFrm : public TLayoutDialog {
    Q_OBJECT
public:
    static constexpr QSize FixedSize{480, 360};

    TVerFrm(Platform &platform, const Settings &settings, QWidget *parent = nullptr);

    QLabel *Image1 = nullptr;      // the program's icon
    QLabel *ProductName = nullptr; // "Varnix"
    QLabel *Version = nullptr;     // the version text
    QPushButton *OKBtn = nullptr;
};

} // namespace varnix
