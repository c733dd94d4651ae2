// The cost of the pronunciation engine: 100,000 words (the test table's words, over and over) pronounced into
// Hangul, IPA and katakana, against making a copy of the same 100,000 strings in the same run.
//   build/bench/bench_pronounce --benchmark_min_time=0.2

#include "pronounce/Pronounce.h"
#include "tests/pronounce/PronunciationTable.h"

#include <benchmark/benchmark.h>

#include <QStringList>

#include <cstdio>
#include <iterator>
#include <map>
#include <string>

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

// Prints the usual table, then the engine as a multiple of the reference, in CPU time (the machines this runs on
// are shared, so wall time wanders more than the work does).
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
        const auto reference = nanosPerRun_.find("Reference_CopyWords");
        const auto engine = nanosPerRun_.find("Pronounce_Words");
        if (reference == nanosPerRun_.end() || engine == nanosPerRun_.end() || reference->second <= 0)
            return;
        std::printf("Pronounce_Words %8.1f ns CPU per word, %6.1f x the reference (%.1f ns per copied word)\n",
                    engine->second / kWords, engine->second / reference->second, reference->second / kWords);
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
