// The cost of the Hanja key's lookup: 10,000 lookups in libhangul's Hanja dictionary (the readings of the common
// words and their first syllables, over and over), each giving the ordered candidates with their meanings, against
// making a copy of the same 10,000 strings in the same run. The dictionary is loaded once, before the timing.
//   build/bench/bench_hanja --benchmark_min_time=0.2

#include "bench/CopyReference.h"
#include "bench/RatioReporter.h"
#include "platform/linux/HanjaDictionary.h"

#include <benchmark/benchmark.h>

#include <QStringList>

using namespace varnix;

namespace {

constexpr int kLookups = 10000;

const QStringList &keys() {
    static const QStringList list = [] {
        QStringList readings;
        for (const auto &[hangul, hanja] : CommonHanjaWords()) {
            readings.append(hangul);
            readings.append(hangul.left(1));
        }
        QStringList result;
        result.reserve(kLookups);
        for (int i = 0; i < kLookups; ++i)
            result.append(readings[i % readings.size()]);
        return result;
    }();
    return list;
}

const HanjaDictionary &dictionary() {
    static const HanjaDictionary loaded;
    loaded.load();
    return loaded;
}

void Reference_CopyKeys(benchmark::State &state) {
    bench::CopyEveryString(state, keys());
}

// What the Hanja key does: the candidates in their order, with meanings.
void Hanja_Candidates(benchmark::State &state) {
    const QStringList &list = keys();
    const HanjaDictionary &d = dictionary();
    if (!d.isLoaded()) {
        state.SkipWithError("the Hanja dictionary (libhangul-data) is not installed");
        return;
    }
    for (auto _ : state) {
        qsizetype total = 0;
        for (const QString &key : list)
            total += d.candidates(key).size();
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * kLookups);
}

// The dictionary's own lookup alone.
void Hanja_PrefixMatches(benchmark::State &state) {
    const QStringList &list = keys();
    const HanjaDictionary &d = dictionary();
    for (auto _ : state) {
        qsizetype total = 0;
        for (const QString &key : list)
            total += d.prefixMatches(key).size();
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * kLookups);
}

BENCHMARK(Reference_CopyKeys)->Unit(benchmark::kMillisecond);
BENCHMARK(Hanja_Candidates)->Unit(benchmark::kMillisecond);
BENCHMARK(Hanja_PrefixMatches)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    return varnix::bench::RunWithRatios(
        argc, argv, {{"Hanja_Candidates", "Reference_CopyKeys"}, {"Hanja_PrefixMatches", "Reference_CopyKeys"}});
}
