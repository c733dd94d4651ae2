#include "wordbook/WordSearchRunner.h"

#include <system_error>

namespace varnix {

WordSearchRunner::WordSearchRunner(QObject *parent) : QObject(parent) {
    timer_.setInterval(100);
    connect(&timer_, &QTimer::timeout, this, &WordSearchRunner::reportProgress);
}

WordSearchRunner::~WordSearchRunner() {
    cancel();
}

void WordSearchRunner::cancel() {
    ++generation_; // a delivery already on its way is dropped
    if (progress_)
        progress_->cancel = true;
    if (worker_.joinable())
        worker_.join(); // the search looks at the flag between files and every few thousand lines
    progress_.reset();
    running_ = false;
    timer_.stop();
}

void WordSearchRunner::start(const QString &folder, int fieldIndex, const QString &text) {
    cancel();
    const quint64 generation = generation_;
    auto progress = std::make_shared<SearchProgress>();
    progress_ = progress;
    running_ = true;
    const int threads = threads_;
    auto job = [this, progress, generation, folder, fieldIndex, text, threads] {
        const WordSearchResults results = SearchWords(folder, fieldIndex, text, progress.get(), threads);
        // Delivered on the runner's own thread; dropped with the runner if it is gone by then.
        QMetaObject::invokeMethod(
            this, [this, generation, results] { deliver(generation, results); }, Qt::QueuedConnection);
    };
    try {
        worker_ = std::thread(job);
    } catch (const std::system_error &) {
        job(); // no thread to be had: search here, deliver as usual
    }
    timer_.start();
}

void WordSearchRunner::reportProgress() {
    if (!progress_)
        return;
    Q_EMIT progressed(progress_->filesDone.load(), progress_->filesTotal.load(), progress_->wordsFound.load());
}

void WordSearchRunner::deliver(quint64 generation, const WordSearchResults &results) {
    if (generation != generation_ || results.cancelled)
        return;
    if (worker_.joinable())
        worker_.join(); // it has nothing left to do but return
    reportProgress();
    progress_.reset();
    running_ = false;
    timer_.stop();
    Q_EMIT finished(results);
}

} // namespace varnix
