#pragma once
// The program over a temporary home, started as main starts it, with its main window shown: for the widget tests
// of the main window.

#include "tests/support/TestFolders.h"
#include "ui/Application.h"
#include "ui/MainFrm.h"

#include <QApplication>
#include <QFile>
#include <QTest>

#include <memory>

namespace varnix::test {

struct Window {
    TestHome home;
    std::unique_ptr<Application> app;
    TMainFrm *frm = nullptr;

    explicit Window(const QByteArray &settingsFile = {}) {
        app = std::make_unique<Application>(home.platform);
        if (!settingsFile.isEmpty()) {
            QFile file(ctx().folders.SysFolder + QStringLiteral("/Varnix_A.rng"));
            if (file.open(QIODevice::WriteOnly))
                file.write(settingsFile);
        }
        (void)app->StartUp(); // whether it was the first run does not matter here
        frm = &app->CreateMainWindow();
        frm->show();
        (void)QTest::qWaitForWindowExposed(frm);
        QApplication::setActiveWindow(frm);
    }
    AppContext &ctx() { return app->context(); }
    Settings &settings() { return ctx().settings; }
    ClipboardContent &clipboard() { return home.platform.clipboardContent; }
    QPlainTextEdit *memo() { return frm->memo1(); }
    QLineEdit *edit() { return frm->edit1(); }
    void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : frm;
        QTest::keyClick(target, k, m);
    }
};

} // namespace varnix::test
