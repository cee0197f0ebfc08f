// The device that runs work beside the main thread.
#pragma once

#include <functional>

namespace strandix {

class ITaskRunner {
public:
    virtual ~ITaskRunner() = default;

    virtual void Run(std::function<void()> task) = 0;
};

// Runs each task on the spot, which keeps a run reproducible.
class InlineTaskRunner : public ITaskRunner {
public:
    void Run(std::function<void()> task) override { task(); }
};

}  // namespace strandix
