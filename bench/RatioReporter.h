#pragma once
// The benchmarks' console output: Google Benchmark's usual table, then each measured benchmark as a multiple of
// its reference from the same run. CPU time: the machines these run on are shared, so wall time wanders more than
// the work does.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace varnix::bench {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    // (benchmark, its reference) by name.
    using Pairs = std::vector<std::pair<std::string, std::string>>;
    explicit RatioReporter(Pairs pairs) : pairs_(std::move(pairs)) {}

    void ReportRuns(const std::vector<Run> &runs) override {
        for (const Run &run : runs) {
            if (run.error_occurred)
                failed_ = true;
            if (run.run_type != Run::RT_Iteration || run.error_occurred)
                continue;
            Measure &m = measures_[run.benchmark_name()];
            m.seconds = run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            const auto items = run.counters.find("items_per_second");
            m.itemSeconds = items != run.counters.end() && items->second.value > 0 ? 1.0 / items->second.value : 0;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\nCPU time as a multiple of the reference in the same run:\n");
        for (const auto &[name, reference] : pairs_) {
            const auto m = measures_.find(name);
            const auto r = measures_.find(reference);
            if (m == measures_.end() || r == measures_.end() || r->second.seconds <= 0)
                continue;
            std::printf("  %-34s %7.2fx  %s", name.c_str(), m->second.seconds / r->second.seconds, reference.c_str());
            if (m->second.itemSeconds > 0 && r->second.itemSeconds > 0)
                std::printf("  (%.1f ns per item against %.1f ns)", m->second.itemSeconds * 1e9,
                            r->second.itemSeconds * 1e9);
            std::printf("\n");
        }
    }

    // A benchmark stopped with an error: its figure is missing, and the program says so by its exit status.
    bool failed() const { return failed_; }

private:
    struct Measure {
        double seconds = 0;     // CPU seconds per iteration
        double itemSeconds = 0; // per item, when the benchmark counts items
    };
    Pairs pairs_;
    std::map<std::string, Measure> measures_;
    bool failed_ = false;
};

// main() of a benchmark program that reports these ratios. Exits with 1 when a benchmark stopped with an error.
inline int RunWithRatios(int argc, char **argv, RatioReporter::Pairs pairs) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter(std::move(pairs));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.failed() ? 1 : 0;
}

} // namespace varnix::bench
