// The cost of the pronunciation engine: 100,000 words (the test table's words, over and over) pronounced into
// Hangul, IPA and katakana, against making a copy of the same 100,000 strings in the same run.
//   build/bench/bench_pronounce --benchmark_min_time=0.2

#include "bench/RatioReporter.h"
#include "pronounce/Pronounce.h"
#include "tests/pronounce/PronunciationTable.h"

#include <benchmark/benchmark.h>

#include <QStringList>

#include <iterator>

using namespace varnix;

namespace {

constexpr int kWords = 100000;

const QStringList &words() {
    static const QStringList list = [] {
        QStringList result;
        result.reserve(kWords);
        const int tableSize = int(std::size(test::kSaidWords));
        for (int i = 0; i < kWords; ++i)
            result.append(QString::fromUtf16(test::kSaidWords[i % tableSize].word));
        return result;
    }();
    return list;
}

// A deep copy of each word (the list shares its strings, so a plain assignment would copy nothing).
void Reference_CopyWords(benchmark::State &state) {
    const QStringList &list = words();
    for (auto _ : state) {
        qsizetype total = 0;
        for (const QString &word : list) {
            const QString copy(word.constData(), word.size());
            total += copy.size();
            benchmark::DoNotOptimize(copy.constData());
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * kWords);
}

void Pronounce_Words(benchmark::State &state) {
    const QStringList &list = words();
    for (auto _ : state) {
        qsizetype total = 0;
        for (const QString &word : list) {
            const Pronunciation p = pronounce(word);
            total += p.hangul.size() + p.ipa.size() + p.katakana.size();
            benchmark::DoNotOptimize(p.ipa.constData());
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * kWords);
}

BENCHMARK(Reference_CopyWords)->Unit(benchmark::kMillisecond);
BENCHMARK(Pronounce_Words)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    return varnix::bench::RunWithRatios(argc, argv, {{"Pronounce_Words", "Reference_CopyWords"}});
}
