// Start-up: building and showing the main window (settings, first-run check, every control), against building
// and showing a minimal Qt window (one text field) in the same process. Run on the offscreen platform:
//   QT_QPA_PLATFORM=offscreen build/bench/bench_startup
// The ratio main/minimal is what matters; absolute times depend on the machine.

#include "tests/support/TestFolders.h"
#include "ui/Application.h"
#include "ui/MainFrm.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>

#include <benchmark/benchmark.h>

using namespace varnix;

static void MinimalWindow(benchmark::State &state) {
    for (auto _ : state) {
        QMainWindow window;
        auto *edit = new QPlainTextEdit(&window);
        window.setCentralWidget(edit);
        window.resize(840, 710);
        window.show();
        benchmark::DoNotOptimize(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
    }
}
BENCHMARK(MinimalWindow)->Unit(benchmark::kMillisecond);

static void MainWindowStartUp(benchmark::State &state) {
    test::TestHome home;
    for (auto _ : state) {
        Application application(home.platform);
        (void)application.StartUp(); // only the first round is a first run
        TMainFrm &window = application.CreateMainWindow();
        window.show();
        benchmark::DoNotOptimize(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
        application.context().settings.ResetRequested = true; // no settings written between rounds
    }
}
BENCHMARK(MainWindowStartUp)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
