// Word search: one search over 1,000 word books holding 1,000,000 words (about 100 MB of UTF-16), generated into a
// temporary folder, against ripgrep looking for the same text over the same folder (`rg -j1 -F`, which reads the
// UTF-16 files through their byte-order mark). Both run on warm files; rg's time includes starting the process
// and reading its output through a pipe, as a program that used it would have to.
//   build/bench/bench_search --benchmark_min_time=1
// At the end the ratios rg / search are printed (above 1: the search is faster), of the time that passed and of the
// processor time spent, which a machine busy with other work disturbs less.

#include "tests/wordbook/WordBookTestSupport.h"
#include "wordbook/SearchWords.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdio>
#include <ctime>
#include <memory>

using namespace varnix;
using namespace Qt::StringLiterals;

namespace {

constexpr int Books = 1000;
constexpr int WordsPerBook = 1000;
// In the Japanese field of about one word in 2,000, nowhere else. VARNIX_BENCH_SEARCH_TEXT searches for another
// text (in the Japanese field; rg then counts lines that hold it in any field).
const QString SearchText = qEnvironmentVariableIsSet("VARNIX_BENCH_SEARCH_TEXT")
                               ? qEnvironmentVariable("VARNIX_BENCH_SEARCH_TEXT")
                               : u"図書館"_s;

struct Fixture {
    QTemporaryDir dir;
    qint64 bytes = 0;
    int planted = 0;

    Fixture() {
        QRandomGenerator rng(42);
        // Pools without 図, 書 and 館, so that the text stands only where it is planted.
        const QString hangul = u"가나다라마바사아자차카타파하거너더러머버서어저처커터퍼허고노도로모보소오조초"_s;
        const QString kana =
            u"アイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワン"_s;
        const QString kanji = u"水火木金土日月山川田人口手足目耳学校先生友達電車駅道店本語国家族時間"_s;
        const QString hira =
            u"あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりるれろをん"_s;
        const QString ipa = u"abdeɡhijklmnoprstuwʌɯɛŋʃʨʰ͈."_s;
        auto pick = [&rng](const QString &pool, int from, int to) {
            QString s;
            const int n = int(rng.bounded(from, to + 1));
            for (int i = 0; i < n; ++i)
                s += pool[int(rng.bounded(int(pool.size())))];
            return s;
        };
        for (int b = 0; b < Books; ++b) {
            QString text = u"単語帳 %1\r\nグループ%2\r\n\r\n"_s.arg(b).arg(b % 9);
            text.reserve(60 * WordsPerBook);
            for (int w = 0; w < WordsPerBook; ++w) {
                QString japanese = pick(kanji, 1, 3) + pick(hira, 1, 4);
                if (rng.bounded(2000) == 0) {
                    japanese = rng.bounded(3) == 0 ? SearchText : pick(kanji, 0, 2) + SearchText + pick(hira, 0, 3);
                    ++planted;
                }
                const QStringList fields = {pick(hangul, 2, 4),
                                            pick(ipa, 4, 8),
                                            pick(kana, 3, 6),
                                            japanese,
                                            rng.bounded(4) == 0 ? pick(kanji, 3, 8) + pick(hira, 4, 10) : QString(),
                                            rng.bounded(6) == 0 ? u"s%1.mp3"_s.arg(w) : QString(),
                                            rng.bounded(5) == 0 ? u"#0000FF"_s : QString()};
                text += test::wordLine(fields) + u"\r\n"_s;
            }
            const QByteArray data = test::utf16le(text);
            bytes += data.size();
            if (!test::writeBytes(dir.filePath(u"book%1.utx"_s.arg(b, 4, 10, QLatin1Char('0'))), data))
                qFatal("the benchmark's word books could not be written");
        }
    }
};

std::unique_ptr<Fixture> theFixture;
Fixture &fixture() {
    if (!theFixture)
        theFixture = std::make_unique<Fixture>();
    return *theFixture;
}

// Seconds per run of each contender, the fastest run of each (the least disturbed by other work on the machine):
// the time that passed, and the processor time spent (all threads of the search; the rg process).
struct Best {
    double wall = 0;
    double cpu = 0;
    void note(double w, double c) {
        if (wall == 0 || w < wall)
            wall = w;
        if (cpu == 0 || c < cpu)
            cpu = c;
    }
};
Best bestSearch;
Best bestSearchOneThread;
Best bestRipgrep;
int ripgrepLines = -1;
int searchHits = -1;

double processCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

double childrenCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void runSearch(benchmark::State &state, int threads, Best &best) {
    Fixture &f = fixture();
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        const double cpu = processCpuSeconds();
        const WordSearchResults r = SearchWords(f.dir.path(), 3, SearchText, nullptr, threads);
        best.note(clock.nsecsElapsed() / 1e9, processCpuSeconds() - cpu);
        searchHits = int(r.size());
        benchmark::DoNotOptimize(r.size());
    }
    state.SetBytesProcessed(state.iterations() * f.bytes);
    state.counters["found"] = searchHits;
}

void BM_SearchWords(benchmark::State &state) {
    runSearch(state, 0, bestSearch);
}
BENCHMARK(BM_SearchWords)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SearchWordsOneThread(benchmark::State &state) {
    runSearch(state, 1, bestSearchOneThread);
}
BENCHMARK(BM_SearchWordsOneThread)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RipgrepReference(benchmark::State &state) {
    const QString rg = QStandardPaths::findExecutable(u"rg"_s);
    if (rg.isEmpty()) {
        state.SkipWithError("ripgrep (rg) is not installed: apt-get install ripgrep");
        return;
    }
    Fixture &f = fixture();
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        const double cpu = childrenCpuSeconds();
        QProcess process;
        process.start(rg, {u"-j1"_s, u"-F"_s, u"--no-config"_s, u"--no-messages"_s, SearchText, f.dir.path()});
        process.waitForFinished(-1);
        const QByteArray out = process.readAllStandardOutput();
        bestRipgrep.note(clock.nsecsElapsed() / 1e9, childrenCpuSeconds() - cpu);
        ripgrepLines = int(out.count('\n'));
    }
    state.SetBytesProcessed(state.iterations() * f.bytes);
    state.counters["found"] = ripgrepLines;
}
BENCHMARK(BM_RipgrepReference)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (theFixture)
        std::printf("\n%d books, %d words, %.1f MB; the text is in %d words\n", Books, Books * WordsPerBook,
                    double(theFixture->bytes) / 1e6, theFixture->planted);
    if (bestRipgrep.wall == 0) {
        std::printf("no ratio: ripgrep (rg) did not run (not installed?)\n");
    } else {
        std::printf("rg found %d lines, the search %d words\n", ripgrepLines, searchHits);
        auto ratio = [](const char *what, const Best &b) {
            if (b.wall > 0)
                std::printf("ratio rg / SearchWords (%s): time %.2f, processor time %.2f\n", what,
                            bestRipgrep.wall / b.wall, b.cpu > 0 ? bestRipgrep.cpu / b.cpu : 0.0);
        };
        ratio("all threads", bestSearch);
        ratio("one thread", bestSearchOneThread);
    }
    theFixture.reset();
    return 0;
}
