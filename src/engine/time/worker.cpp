/*
 * Run hands a task to the runner and lists a job with a flag that is set once the task is over;
 * ContinueFinished polls the flags and runs the continuations that are due.
 */
#include "engine/time/worker.h"

#include <utility>

#include "engine/devices/task_runner.h"

namespace strandix {

void Worker::Run(const Trackable& owner, Action task, Action continuation) {
    // Shared by the job and the task, so it lasts as long as either.
    auto finished = std::make_shared<std::atomic<bool>>(false);
    Self().m_Jobs.push_back({owner, std::move(continuation), finished});
    Self().m_Runner.Run([task = std::move(task), finished] {
        if (task) RunGuarded(task);
        *finished = true;
    });
}

void Worker::ContinueFinished() {
    // The list is set aside, since a continuation may start new jobs.
    for (Job& job : std::exchange(m_Jobs, {})) {
        if (!*job.finished) {
            m_Jobs.push_back(std::move(job));
        } else if (job.owner && job.continuation) {
            RunGuarded(job.continuation);
        }
    }
}

}  // namespace strandix
