#pragma once
// A console reporter that also prints every benchmark as a multiple of the run's reference benchmark and as time
// per item, in CPU time: the machines this runs on are shared, so wall time wanders more than the work does.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>

namespace varnix::bench {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    // `items` is the work of one iteration; `item` and `referenceItem` name it in the printed line ("pick",
    // "appended character"). The benchmarks report their time in milliseconds.
    RatioReporter(std::string reference, long items, std::string item, std::string referenceItem)
        : reference_(std::move(reference)), items_(items), item_(std::move(item)),
          referenceItem_(std::move(referenceItem)) {}

    void ReportRuns(const std::vector<Run> &runs) override {
        for (const Run &run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                nanosPerRun_[run.benchmark_name()] = run.GetAdjustedCPUTime() * 1e6;
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        const auto reference = nanosPerRun_.find(reference_);
        if (reference == nanosPerRun_.end() || reference->second <= 0)
            return;
        for (const auto &[name, nanos] : nanosPerRun_) {
            if (name == reference->first)
                continue;
            std::printf("%-24s %8.1f ns CPU per %s, %6.1f x the reference (%.2f ns per %s)\n", name.c_str(),
                        nanos / double(items_), item_.c_str(), nanos / reference->second,
                        reference->second / double(items_), referenceItem_.c_str());
        }
    }

private:
    std::string reference_;
    long items_;
    std::string item_;
    std::string referenceItem_;
    std::map<std::string, double> nanosPerRun_;
};

// The main() of a benchmark that reports with a RatioReporter.
inline int runWithRatios(int argc, char **argv, RatioReporter &reporter) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

} // namespace varnix::bench
