/*
 * Queues tasks under a mutex for one worker, which sleeps until a task or a stop request comes.
 */
#include "platform/system/thread_task_runner.h"

namespace strandix {

void ThreadTaskRunner::Run(std::function<void()> task) {
    const std::lock_guard lock(m_Mutex);
    m_Tasks.push_back(std::move(task));
    m_Wake.notify_one();
    if (!m_Thread.joinable()) m_Thread = std::jthread([this](const std::stop_token& stop) { Work(stop); });
}

void ThreadTaskRunner::Work(const std::stop_token& stop) {
    std::unique_lock lock(m_Mutex);
    // After a stop request this turns false only once the queue is empty, so waiting tasks still
    // run.
    while (m_Wake.wait(lock, stop, [this] { return !m_Tasks.empty(); })) {
        const auto task = std::move(m_Tasks.front());
        m_Tasks.pop_front();
        // Unlocked while the task runs, so that it can call Run itself.
        lock.unlock();
        task();
        lock.lock();
    }
}

}  // namespace strandix
