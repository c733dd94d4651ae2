// Word books: opening a 100,000-word book into the word list against reading and decoding the same file's bytes;
// rebuilding the menu over a folder of 1,000 books against listing that folder and reading the files' bytes;
// showing any place of the 100,000-word list against the same view over a trivial model.
//   build/bench/bench_wordbook --benchmark_min_time=0.5

#include "bench/RatioReporter.h"
#include "core/SafeFile.h"
#include "tests/support/TestFolders.h"
#include "tests/wordbook/WordBookTestSupport.h"
#include "ui/Commands.h"
#include "wordbook/WordBookFile.h"
#include "wordbook/widgets/UWordBookPane.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QPixmap>
#include <QRandomGenerator>
#include <QTableView>

#include <benchmark/benchmark.h>

#include <memory>

using namespace varnix;
using namespace varnix::test;
using namespace Qt::StringLiterals;

namespace {

constexpr int BigBookWords = 100000;
constexpr int MenuBooks = 1000;

struct Fixture {
    TestHome home;
    RecordingHost host;
    Commands commands;
    std::unique_ptr<TWordBookPane> pane;
    QString bigFolder;
    QString menuFolder;

    Fixture() {
        home.initFolders();
        bigFolder = home.path(u"big"_s);
        menuFolder = home.path(u"menu"_s);
        QList<QStringList> words;
        words.reserve(BigBookWords);
        for (int i = 0; i < BigBookWords; ++i)
            words.append({u"단어"_s + QString::number(i), u"tan.ʌ.%1"_s.arg(i), u"タンオ"_s,
                          u"単語の意味 "_s + QString::number(i), (i % 5) ? QString() : u"備考の一行目#$0D二行目"_s,
                          (i % 7) ? QString() : u"w%1.mp3"_s.arg(i), (i % 3) ? QString() : u"#0000FF"_s});
        writeBook(bigFolder, u"big.utx"_s, u"大きな単語帳"_s, u"その他"_s, words);
        // 1,000 books of 40 words each, in a handful of groups.
        QList<QStringList> some(words.mid(0, 40));
        for (int b = 0; b < MenuBooks; ++b)
            writeBook(menuFolder, u"book%1.utx"_s.arg(b, 4, 10, QLatin1Char('0')), u"単語帳 %1"_s.arg(MenuBooks - b),
                      u"グループ%1"_s.arg(b % 7), some);
        AppContext &c = home.context;
        pane = std::make_unique<TWordBookPane>(c.settings, c.folders, home.platform, c.wordbook, host, commands);
        pane->resize(1000, 400);
        pane->BuildBookMenu();
        pane->ApplyFinalSettings();
        pane->show();
        QApplication::processEvents();
    }
};

std::unique_ptr<Fixture> theFixture;

Fixture &fixture() {
    if (!theFixture)
        theFixture = std::make_unique<Fixture>();
    return *theFixture;
}

// The reference: the bytes of the file read and decoded, nothing else.
void BM_ReadAndDecodeBigBook(benchmark::State &state) {
    Fixture &f = fixture();
    const QString path = f.bigFolder + u"/big.utx"_s;
    for (auto _ : state) {
        QByteArray bytes;
        if (!ReadWholeFile(path, bytes)) {
            state.SkipWithError("the big book could not be read");
            break;
        }
        const QString text = DecodeWordBookText(bytes);
        benchmark::DoNotOptimize(text.size());
    }
}
BENCHMARK(BM_ReadAndDecodeBigBook)->Unit(benchmark::kMillisecond);

// The reader alone: read, decode and cut into words (no list).
void BM_ReadWordBookBig(benchmark::State &state) {
    Fixture &f = fixture();
    for (auto _ : state) {
        std::optional<WordBook> book = ReadWordBook(f.bigFolder, u"big.utx"_s);
        benchmark::DoNotOptimize(book->words.size());
    }
}
BENCHMARK(BM_ReadWordBookBig)->Unit(benchmark::kMillisecond);

// Opening through the menu's path: read, parse, fill the list, lay it out and paint its first screen.
void BM_OpenBigBookIntoList(benchmark::State &state) {
    Fixture &f = fixture();
    f.home.context.folders.CurrentBookFolder = f.bigFolder;
    QPixmap canvas(f.pane->ListView1->viewport()->size());
    for (auto _ : state) {
        f.pane->bookController().OpenWordBook(u"big.utx"_s);
        f.pane->ListView1->showRow(0);
        f.pane->ListView1->viewport()->render(&canvas);
        benchmark::DoNotOptimize(f.home.context.wordbook.OpenBook.words.size());
    }
    state.counters["words"] = double(f.home.context.wordbook.OpenBook.words.size());
}
BENCHMARK(BM_OpenBigBookIntoList)->Unit(benchmark::kMillisecond);

// The reference: the folder listed and every book's bytes read.
void BM_ListAndReadMenuFolder(benchmark::State &state) {
    Fixture &f = fixture();
    for (auto _ : state) {
        const QDir dir(f.menuFolder);
        qint64 total = 0;
        for (const QString &file : dir.entryList({u"*.utx"_s}, QDir::Files, QDir::Unsorted)) {
            QByteArray bytes;
            if (ReadWholeFile(f.menuFolder + u'/' + file, bytes))
                total += bytes.size();
        }
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_ListAndReadMenuFolder)->Unit(benchmark::kMillisecond);

void BM_RebuildMenuOfThousandBooks(benchmark::State &state) {
    Fixture &f = fixture();
    f.home.context.folders.CurrentBookFolder = f.menuFolder;
    for (auto _ : state) {
        f.pane->menuController().RebuildBookMenu();
        benchmark::DoNotOptimize(f.pane->menuController().menuModel().rowCount());
    }
    state.counters["books"] = double(f.pane->menuController().menuModel().rowCount());
}
BENCHMARK(BM_RebuildMenuOfThousandBooks)->Unit(benchmark::kMillisecond);

// Scrolling: jump to a random place of the open 100,000-word list and paint the visible rows.
void BM_ScrollBigList(benchmark::State &state) {
    Fixture &f = fixture();
    f.home.context.folders.CurrentBookFolder = f.bigFolder;
    f.pane->bookController().OpenWordBook(u"big.utx"_s);
    QTableView *view = f.pane->ListView1;
    QPixmap canvas(view->viewport()->size());
    QRandomGenerator random(7);
    for (auto _ : state) {
        view->scrollTo(view->model()->index(int(random.bounded(BigBookWords)), 0), QAbstractItemView::PositionAtTop);
        view->viewport()->render(&canvas);
    }
}
BENCHMARK(BM_ScrollBigList)->Unit(benchmark::kMicrosecond);

// The reference: the same view size over a model of constant texts painted by Qt's own delegate.
class PlainModel : public QAbstractTableModel {
public:
    int rowCount(const QModelIndex & = {}) const override { return BigBookWords; }
    int columnCount(const QModelIndex & = {}) const override { return 8; }
    QVariant data(const QModelIndex &, int role) const override {
        return role == Qt::DisplayRole ? QVariant(u"単語の意味"_s) : QVariant();
    }
};

void BM_ScrollPlainTableReference(benchmark::State &state) {
    Fixture &f = fixture();
    PlainModel model;
    QTableView view;
    view.setModel(&model);
    view.verticalHeader()->hide();
    view.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view.verticalHeader()->setDefaultSectionSize(f.home.context.settings.LVLineHeight);
    view.resize(f.pane->ListView1->size());
    view.show();
    QApplication::processEvents();
    QPixmap canvas(view.viewport()->size());
    QRandomGenerator random(7);
    for (auto _ : state) {
        view.scrollTo(model.index(int(random.bounded(BigBookWords)), 0), QAbstractItemView::PositionAtTop);
        view.viewport()->render(&canvas);
    }
}
BENCHMARK(BM_ScrollPlainTableReference)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int status = varnix::bench::RunWithRatios(argc, argv,
                                                    {{"BM_ReadWordBookBig", "BM_ReadAndDecodeBigBook"},
                                                     {"BM_OpenBigBookIntoList", "BM_ReadAndDecodeBigBook"},
                                                     {"BM_RebuildMenuOfThousandBooks", "BM_ListAndReadMenuFolder"},
                                                     {"BM_ScrollBigList", "BM_ScrollPlainTableReference"}});
    theFixture.reset(); // the windows go before the application
    return status;
}
