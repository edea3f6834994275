/*
 * Runs jobs in queue order on one detached thread, so a caller can stop waiting for a slow one.
 * Both entry points wrap a job in a shared Task and queue it; Loop runs it and marks it finished,
 * which wakes a waiter in RunAndWait. The Task is shared because either side may be done with it
 * first.
 */
#include "app/sessions_folder/folder_worker.h"

#include <QCoreApplication>
#include <QThread>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace pelmora {
namespace {

struct Task {
    std::function<void()> run;
    // Checked once, just before the job starts: setting it later does not stop a running job.
    std::atomic<bool> abandoned{false};
    std::mutex mutex;
    std::condition_variable finishedSignal;
    bool finished = false;
};

class Worker {
public:
    Worker() {
        // Never joined: a thread stuck on a share must not keep the program from ending.
        std::thread([this] { Loop(); }).detach();
    }

    void Queue(std::shared_ptr<Task> task) {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            tasks_.push_back(std::move(task));
        }
        wake_.notify_one();
    }

    // Until Loop has stored its id, id_ holds the default one, which matches no running thread.
    bool OnWorkerThread() const { return std::this_thread::get_id() == id_.load(); }

private:
    void Loop() {
        id_ = std::this_thread::get_id();
        for (;;) {
            std::shared_ptr<Task> task;
            {
                std::unique_lock<std::mutex> lock(mutex_);
                wake_.wait(lock, [this] { return !tasks_.empty(); });
                task = std::move(tasks_.front());
                tasks_.pop_front();
            }
            // mutex_ is free again here, so Queue never waits behind a slow job.
            if (!task->abandoned)
                task->run();
            {
                const std::lock_guard<std::mutex> lock(task->mutex);
                task->finished = true;
            }
            task->finishedSignal.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::shared_ptr<Task>> tasks_;
    std::atomic<std::thread::id> id_{};
};

Worker& TheWorker() {
    static Worker* worker = new Worker;  // lives as long as the process
    return *worker;
}

std::function<void(bool)>& Indicator() {
    static std::function<void(bool)> indicator;
    return indicator;
}

}  // namespace

namespace folder_worker_detail {

bool RunAndWait(const std::function<void()>& job, std::chrono::milliseconds limit) {
    Worker& worker = TheWorker();
    // A job that waited for another would block the thread that has to run it, so the inner one
    // runs at once, without the limit.
    if (worker.OnWorkerThread()) {
        job();
        return true;
    }
    auto task = std::make_shared<Task>();
    task->run = job;
    worker.Queue(task);
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // The screens keep painting and their timers keep running while the folder is slow;
    // the user's clicks wait until the step is over.
    const bool pumpEvents = QCoreApplication::instance() != nullptr &&
                            QThread::currentThread() == QCoreApplication::instance()->thread();
    bool indicated = false;
    std::unique_lock<std::mutex> lock(task->mutex);
    while (!task->finished) {
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline)
            break;
        // On the application's thread a job done within 20 ms shows no indicator; with 5 ms left
        // the slice is 5 ms.
        const auto slice = std::min<std::chrono::steady_clock::duration>(
            deadline - now, std::chrono::milliseconds(pumpEvents ? 20 : 1000));
        if (task->finishedSignal.wait_for(lock, slice, [&task] { return task->finished; }))
            break;
        if (pumpEvents) {
            // Loop needs this mutex to mark the task finished, and event handlers may take long.
            lock.unlock();
            if (!indicated && Indicator()) {
                Indicator()(true);
                indicated = true;
            }
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            lock.lock();
        }
    }
    // Read again under the lock: a job that ended during event handling counts as finished even
    // past the deadline.
    const bool finished = task->finished;
    if (!finished)
        task->abandoned = true;
    lock.unlock();
    if (indicated)
        Indicator()(false);
    return finished;
}

}  // namespace folder_worker_detail

void PostToFolderWorker(std::function<void()> job) {
    auto task = std::make_shared<Task>();
    task->run = std::move(job);
    TheWorker().Queue(std::move(task));
}

void SetFolderWaitIndicator(std::function<void(bool waiting)> indicator) {
    Indicator() = std::move(indicator);
}

}  // namespace pelmora
