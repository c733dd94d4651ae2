// The cost of a ソレル pick: 100,000 picks through the engine (cell read, colour changes, insertion into the host's
// field) with a fake palette and field, by click and by digit key, against appending the same characters to a
// QString in the same run.
//   build/bench/bench_sorel --benchmark_min_time=0.2

#include "bench/RatioReporter.h"
#include "hangul/SorelEngine.h"
#include "hangul/SyllableTable.h"
#include "tests/hangul/SorelFakes.h"
#include "tests/support/FakePlatform.h"

#include <benchmark/benchmark.h>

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

} // namespace

int main(int argc, char **argv) {
    return varnix::bench::RunWithRatios(
        argc, argv, {{"Sorel_PickByClick", "Reference_AppendChar"}, {"Sorel_PickByDigitKey", "Reference_AppendChar"}});
}
