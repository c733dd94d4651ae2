// The cost of a ソレル pick: 100,000 picks through the engine (cell read, colour changes, insertion into the host's
// field) with a fake palette and field, by click and by digit key, against appending the same characters to a
// QString in the same run.
//   build/bench/bench_sorel --benchmark_min_time=0.2

#include "hangul/SorelEngine.h"
#include "hangul/SyllableTable.h"
#include "tests/hangul/SorelFakes.h"
#include "tests/support/FakePlatform.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

using namespace varnix;
using namespace varnix::test;

namespace {

constexpr int kPicks = 100000;

// The ninth digit key is 0, then 2 … 9 for the other cells of the row.
constexpr int kRowDigits[9] = {2, 3, 4, 5, 6, 7, 8, 9, 0};

struct Rig {
    FakePlatform platform;
    SorelEngine engine{platform};
    FakeSorelView view;
    FakeField field;
    Rig() {
        engine.registerPalette(&view, MainHost);
        engine.setHostField(MainHost, &field);
        engine.SelectInitial(0);
        engine.SelectMedial(0); // 가 … 갛: all 18 cells filled
    }
};

void Reference_AppendChar(benchmark::State &state) {
    const QString candidates = SyllablesFor(0, 0);
    QString text;
    for (auto _ : state) {
        text.clear();
        for (int i = 0; i < kPicks; ++i)
            text.append(candidates.at(i % SorelCellCount));
        benchmark::DoNotOptimize(text.constData());
    }
    state.SetItemsProcessed(state.iterations() * kPicks);
}

void Sorel_PickByClick(benchmark::State &state) {
    Rig rig;
    for (auto _ : state) {
        rig.field.text.clear();
        for (int i = 0; i < kPicks; ++i)
            rig.engine.PickCandidate(i % SorelCellCount);
        benchmark::DoNotOptimize(rig.field.text.constData());
    }
    state.SetItemsProcessed(state.iterations() * kPicks);
}

// Key-down with the digit held (HeldDigitCell asks the platform for ten keys), then the digit's character.
void Sorel_PickByDigitKey(benchmark::State &state) {
    Rig rig;
    for (auto _ : state) {
        rig.field.text.clear();
        for (int i = 0; i < kPicks; ++i) {
            const int digit = kRowDigits[i % 9];
            rig.platform.heldKeys = {vk::Digit0 + digit};
            rig.engine.PaletteKeyDown();
            benchmark::DoNotOptimize(rig.engine.PaletteKeyPress(QChar(u'0' + digit)));
        }
        benchmark::DoNotOptimize(rig.field.text.constData());
    }
    state.SetItemsProcessed(state.iterations() * kPicks);
}

BENCHMARK(Reference_AppendChar)->Unit(benchmark::kMillisecond);
BENCHMARK(Sorel_PickByClick)->Unit(benchmark::kMillisecond);
BENCHMARK(Sorel_PickByDigitKey)->Unit(benchmark::kMillisecond);

// Prints the usual table, then each pick benchmark as a multiple of the reference and as time per pick, in CPU
// time: the machines this runs on are shared, so wall time wanders more than the work does.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override {
        for (const Run &run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                nanosPerRun_[run.benchmark_name()] = run.GetAdjustedCPUTime() * 1e6; // reported in ms
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        const auto reference = nanosPerRun_.find("Reference_AppendChar");
        if (reference == nanosPerRun_.end() || reference->second <= 0)
            return;
        for (const auto &[name, nanos] : nanosPerRun_) {
            if (name == reference->first)
                continue;
            std::printf("%-24s %8.1f ns CPU per pick, %6.1f x the reference (%.2f ns per appended character)\n",
                        name.c_str(), nanos / kPicks, nanos / reference->second, reference->second / kPicks);
        }
    }

private:
    std::map<std::string, double> nanosPerRun_;
};

} // namespace

int main(int argc, char **argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
