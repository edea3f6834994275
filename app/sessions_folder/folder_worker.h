// The sessions folder is often a network share, and a share that stalls blocks each
// call on it for seconds or minutes. Every read and write the screens need from it runs
// here, on one thread of its own, one job after another; the screen waits for a job
// with a time limit while it keeps painting, and tells the user when the limit passes.
// A job given up on still finishes (or fails) on its own; a job whose caller stopped
// waiting before it began is dropped.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace pelmora {

// How long a screen waits for the sessions folder before it says the step failed.
inline constexpr std::chrono::seconds FolderTimeLimit{15};

namespace folder_worker_detail {
// Runs `job` on the folder's thread; true when it finished within `limit`.
bool RunAndWait(const std::function<void()>& job, std::chrono::milliseconds limit);
}  // namespace folder_worker_detail

// The job's result, or nothing when the time limit passed first.
template <typename Result>
std::optional<Result> RunOnFolder(std::function<Result()> job,
                                  std::chrono::milliseconds limit = FolderTimeLimit) {
    auto result = std::make_shared<std::optional<Result>>();
    const bool finished = folder_worker_detail::RunAndWait(
        [job = std::move(job), result] { *result = job(); }, limit);
    if (!finished)
        return std::nullopt;
    return std::move(*result);
}

// Queues `job` on the folder's thread; nobody waits for it.
void PostToFolderWorker(std::function<void()> job);

// Called with true while a screen waits for the folder, and with false after (the
// program shows a busy cursor). Empty: nothing is shown.
void SetFolderWaitIndicator(std::function<void(bool waiting)> indicator);

}  // namespace pelmora
