// Runs tasks in turn on one worker thread, which starts with the first of them.
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/devices/task_runner.h"

namespace strandix {

class ThreadTaskRunner : public ITaskRunner {
public:
    void Run(std::function<void()> task) override;

private:
    void Work(const std::stop_token& stop);

    std::mutex m_Mutex;
    std::condition_variable_any m_Wake;
    std::deque<std::function<void()>> m_Tasks;
    // Last, so that it has finished before the rest goes.
    std::jthread m_Thread;
};

}  // namespace strandix
