// Word search: one search over 1,000 word books holding 1,000,000 words (about 100 MB of UTF-16), generated into a
// temporary folder, against ripgrep looking for the same text over the same folder (`rg -j1 -F`, which reads the
// UTF-16 files through their byte-order mark). Both run on warm files; rg's time includes starting the process
// and reading its output through a pipe, as a program that used it would have to.
//   build/bench/bench_search --benchmark_min_time=1
// At the end the ratio rg time / search time is printed (above 1: the search is faster).

#include "tests/wordbook/WordBookTestSupport.h"
#include "wordbook/SearchWords.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

using namespace varnix;
using namespace Qt::StringLiterals;

namespace {

constexpr int Books = 1000;
constexpr int WordsPerBook = 1000;
const QString SearchText = u"図書館"_s; // in the Japanese field of about one word in 2,000, nowhere else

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
            test::writeBytes(dir.filePath(u"book%1.utx"_s.arg(b, 4, 10, QLatin1Char('0'))), data);
        }
    }
};

std::unique_ptr<Fixture> theFixture;
Fixture &fixture() {
    if (!theFixture)
        theFixture = std::make_unique<Fixture>();
    return *theFixture;
}

// Seconds per run of each contender, the fastest run of each (the least disturbed by other work on the machine).
double bestSearch = 0;
double bestSearchOneThread = 0;
double bestRipgrep = 0;
int ripgrepLines = -1;
int searchHits = -1;

void note(double &best, double seconds) {
    if (best == 0 || seconds < best)
        best = seconds;
}

void runSearch(benchmark::State &state, int threads, double &best) {
    Fixture &f = fixture();
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        const WordSearchResults r = SearchWords(f.dir.path(), 3, SearchText, nullptr, threads);
        note(best, clock.nsecsElapsed() / 1e9);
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
        QProcess process;
        process.start(rg, {u"-j1"_s, u"-F"_s, u"--no-config"_s, u"--no-messages"_s, SearchText, f.dir.path()});
        process.waitForFinished(-1);
        const QByteArray out = process.readAllStandardOutput();
        note(bestRipgrep, clock.nsecsElapsed() / 1e9);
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
    if (bestRipgrep == 0) {
        std::printf("no ratio: ripgrep (rg) did not run (not installed?)\n");
    } else {
        std::printf("rg found %d lines, the search %d words\n", ripgrepLines, searchHits);
        if (bestSearch > 0)
            std::printf("ratio rg / SearchWords (all threads) = %.2f\n", bestRipgrep / bestSearch);
        if (bestSearchOneThread > 0)
            std::printf("ratio rg / SearchWords (one thread)  = %.2f\n", bestRipgrep / bestSearchOneThread);
    }
    theFixture.reset();
    return 0;
}
