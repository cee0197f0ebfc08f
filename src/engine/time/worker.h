// Work off the main thread, continued on it.
#pragma once

#include <atomic>
#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/service.h"

namespace strandix {

class ITaskRunner;

class Worker : public Service<Worker> {
public:
    explicit Worker(ITaskRunner& runner) : m_Runner(runner) {}

    // Runs `task`, which must not touch the scene, on a worker. `continuation` runs on the main thread at
    // the start of a later frame, unless `owner` is gone by then.
    static void Run(const Trackable& owner, Action task, Action continuation);

    // The engine's side.
    void ContinueFinished();

private:
    struct Job {
        Ref<const Trackable> owner;
        Action continuation;
        std::shared_ptr<std::atomic<bool>> finished;
    };

    ITaskRunner& m_Runner;
    std::vector<Job> m_Jobs;
};

}  // namespace strandix
