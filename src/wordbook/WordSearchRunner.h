#pragma once
// Runs the word search on a thread of its own, so that a window stays responsive over a large folder. A new search
// cancels the one still running, whose results are never delivered. While a search runs, its progress is reported
// a few times a second.

#include "wordbook/SearchWords.h"

#include <QObject>
#include <QTimer>

#include <memory>
#include <thread>

namespace varnix {

class WordSearchRunner : public QObject {
    Q_OBJECT
public:
    explicit WordSearchRunner(QObject *parent = nullptr);
    ~WordSearchRunner() override;
    WordSearchRunner(const WordSearchRunner &) = delete;
    WordSearchRunner &operator=(const WordSearchRunner &) = delete;

    // How many files are read at once (0: one per core, at most four).
    void setThreadCount(int threads) { threads_ = threads; }
    void setProgressInterval(int milliseconds) { timer_.setInterval(milliseconds); }

    // Starts a search (see SearchWords); a search still running is cancelled first.
    void start(const QString &folder, int fieldIndex, const QString &text);
    // Stops the running search, if any; nothing is delivered for it.
    void cancel();
    bool isRunning() const { return running_; }

Q_SIGNALS:
    void progressed(int filesDone, int filesTotal, int wordsFound);
    // The results of the newest search, in the order the window lists them.
    void finished(const varnix::WordSearchResults &results);

private:
    void deliver(quint64 generation, const WordSearchResults &results);
    void reportProgress();

    std::thread worker_;
    std::shared_ptr<SearchProgress> progress_;
    quint64 generation_ = 0;
    bool running_ = false;
    int threads_ = 0;
    QTimer timer_;
};

} // namespace varnix
