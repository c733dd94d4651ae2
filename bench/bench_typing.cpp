// Typing in the main window: the cost of one ソレル pick in the Hangul area (the digit key's event through the
// palette key procedure, the pick, the cell colours and the insertion into Memo1) against typing one character
// into a plain QPlainTextEdit, both as real key events in the same run on the offscreen platform.
//   build/bench/bench_typing --benchmark_min_time=0.5

#include "bench/RatioReporter.h"
#include "tests/support/TestFolders.h"
#include "ui/Application.h"
#include "ui/MainFrm.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTest>

#include <benchmark/benchmark.h>

using namespace varnix;

namespace {

void sendKey(QWidget *target, int key, const QString &text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &release);
}

void PlainTextEdit_TypeOneCharacter(benchmark::State &state) {
    QPlainTextEdit edit;
    edit.resize(400, 300);
    edit.show();
    benchmark::DoNotOptimize(QTest::qWaitForWindowExposed(&edit));
    int n = 0;
    for (auto _ : state) {
        sendKey(&edit, Qt::Key_A, QStringLiteral("가"));
        if (++n % 1000 == 0)
            edit.clear(); // keep the document small, as the pick side does
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(PlainTextEdit_TypeOneCharacter);

void MainWindow_SorelPick(benchmark::State &state) {
    test::TestHome home;
    Application application(home.platform);
    (void)application.StartUp(); // a first run: the installation's data is copied
    TMainFrm &window = application.CreateMainWindow();
    window.show();
    benchmark::DoNotOptimize(QTest::qWaitForWindowExposed(&window));
    QPlainTextEdit *memo = window.memo1();
    memo->setFocus();
    // ㄱ and ㅏ chosen: the digit keys pick 가 … 갑 from the upper row.
    sendKey(memo, Qt::Key_Q, QStringLiteral("q"));
    sendKey(memo, Qt::Key_Q, QStringLiteral("q"));
    int n = 0;
    for (auto _ : state) {
        const int digit = 2 + n % 8;
        home.platform.heldKeys.insert(vk::Digit0 + digit);
        home.platform.currentKeyDigit = digit; // the digit key's own key-down, as the X server reports it
        QKeyEvent press(QEvent::KeyPress, Qt::Key_0 + digit, Qt::NoModifier, QString::number(digit));
        QApplication::sendEvent(memo, &press);
        home.platform.currentKeyDigit = -1;
        home.platform.heldKeys.remove(vk::Digit0 + digit);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_0 + digit, Qt::NoModifier, QString::number(digit));
        QApplication::sendEvent(memo, &release);
        if (++n % 1000 == 0)
            memo->clear();
    }
    if (memo->toPlainText().isEmpty() && n % 1000 != 0)
        state.SkipWithError("the picks inserted nothing");
    state.SetItemsProcessed(state.iterations());
    application.context().settings.ResetRequested = true;
}
BENCHMARK(MainWindow_SorelPick);

} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return varnix::bench::RunWithRatios(argc, argv, {{"MainWindow_SorelPick", "PlainTextEdit_TypeOneCharacter"}});
}
