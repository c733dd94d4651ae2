/*
 * Builds the settings dialog and handles the buttons that close it. TColorSwatch is a fixed-size
 * framed box that shows one colour through its palette. TSetteiFrm puts six tab pages above an
 * "OK"/"ｷｬﾝｾﾙ" row. The pages edit form_, a SettingsForm built from the settings when the dialog
 * is created, and only "OK" passes form_ to CommitSettingsForm. Every closing path sets outcome_
 * before accept() or reject(), so the caller reads outcome() or closeProgram() after exec()
 * returns.
 */
#include "ui/USetteiFrm.h"

#include "core/DataFolders.h"
#include "core/DataReset.h"
#include "core/Settings.h"
#include "platform/Platform.h"
#include "platform/QtConversions.h"
#include "ui/MainFrm.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace varnix {

// With auto-fill on, the palette's Window colour fills the frame, which is how setColor becomes
// visible.
TColorSwatch::TColorSwatch(QWidget *parent) : QFrame(parent) {
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    setFixedSize(44, 24);
}

// The value is stored in color_ exactly as given, so color() returns it without converting back
// from the palette's QColor.
void TColorSwatch::setColor(ColorValue color) {
    color_ = color;
    QPalette p = palette();
    p.setColor(QPalette::Window, ToQColor(color));
    setPalette(p);
}

// form_ is set in the initialiser list, before the body runs, because the build…Page calls below
// read form_'s fields and connect controls that write into them.
TSetteiFrm::TSetteiFrm(Settings &settings, const DataFolders &folders, Platform &platform, SettingsApplier &applier,
                       QWidget *parent)
    : TLayoutDialog(platform, settings, parent), settings_(settings), folders_(folders), applier_(applier),
      form_(FormFromSettings(settings)) {
    setObjectName(u"SetteiFrm"_s);
    setWindowTitle(u"設定"_s);
    setFont(WindowFont(16));
    setFixedSize(FixedSize);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(6, 8, 6, 8);
    column->setSpacing(8);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(u"PageControl1"_s);
    PageControl1->addTab(buildBookPage(), u"単語帳"_s);
    PageControl1->addTab(buildGeneralPage(), u"全般"_s);
    PageControl1->addTab(buildFontPage(), u"フォント"_s);
    PageControl1->addTab(buildFilePage(), u"ファイル"_s);
    PageControl1->addTab(buildColorPage(), u"色"_s);
    PageControl1->addTab(buildTimerPage(), u"タイマー設定"_s);
    // Tab 0, "単語帳", is the page shown first every time the dialog opens.
    PageControl1->setCurrentIndex(0);
    column->addWidget(PageControl1, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    OKBtn = new QPushButton(u"OK"_s, this);
    OKBtn->setObjectName(u"OKBtn"_s);
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton(u"ｷｬﾝｾﾙ"_s, this);
    CancelBtn->setObjectName(u"CancelBtn"_s);
    for (QPushButton *b : {OKBtn, CancelBtn}) {
        b->setMinimumWidth(96);
        buttons->addWidget(b);
    }
    column->addLayout(buttons);
    connect(OKBtn, &QPushButton::clicked, this, &TSetteiFrm::OKBtnClick);
    // Cancel only closes the dialog and leaves outcome_ at None, so the main window stays open.
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void TSetteiFrm::OKBtnClick() {
    // "OK" always ends in accept(); the restart message and Outcome::Restart happen only when
    // CommitSettingsForm returns true.
    if (CommitSettingsForm(settings_, form_, applier_)) {
        platform_.showMessage(MessageKind::Information,
                              u"テーブルファイルが変更されました。\r\n一旦終了しますので、再起動して下さい。"_s);
        outcome_ = Outcome::Restart;
    }
    accept();
}

// Nothing happens unless the user answers yes. If the settings file cannot be removed, a warning
// names it as SysFolder + "/" + SettingsFileName, outcome_ stays None and the dialog stays open.
void TSetteiFrm::Button2Click() {
    if (!platform_.askYesNo(
            u"一旦終了しますので、再起動して下さい。\r\nすべてを初期値に戻す場合「はい」を選んで下さい。"_s))
        return;
    if (!ResetSettingsFile(settings_, folders_)) {
        // The next start would read the file again: the program stays as it is.
        platform_.showMessage(MessageKind::Warning, u"設定ファイル\"%1\"を削除できませんでした。"_s.arg(
                                                        folders_.SysFolder + u'/' + SettingsFileName.toString()));
        return;
    }
    // reject() still closes the program, because closeProgram() only checks that outcome_ is not
    // None.
    outcome_ = Outcome::Reset;
    reject();
}

void TSetteiFrm::Button3Click() {
    if (!platform_.askYesNo(
            u"　ファイルを削除後、終了しますので、「コントロールパネル」の「プログラムのアンインストール」からアンインストールを行なって下さい。\r\n　なお再起動するとファイルが生成されるので、完全にアンインストールする場合は再起動しないで下さい。\r\n　削除をはじめますがよろしいですか？"_s))
        return;
    // This does not check the result of DeleteInstalledFiles, so the dialog reports Reset and
    // closes whether or not anything was removed.
    DeleteInstalledFiles(settings_, folders_);
    outcome_ = Outcome::Reset;
    reject();
}

} // namespace varnix
