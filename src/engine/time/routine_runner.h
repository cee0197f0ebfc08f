// Keeps the started routines and resumes each when its wait is over. The game does not use this directly:
// see routine.h and Component::StartRoutine.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/service.h"
#include "engine/time/routine.h"

namespace strandix {

class Component;

struct RoutineTask : Trackable {
    // Null once the routine has ended.
    Routine::Frame frame;
    Ref<Component> host;
    Ref<RoutineTask> parent;
    Ref<RoutineTask> child;

    // Nothing while it is executing, or waiting for its child.
    std::optional<WaitFor::Kind> wait;
    double wakeTime = 0;
    std::int64_t waitFrame = 0;

    bool executing = false;
    bool stopped = false;
};

class RoutineRunner : public Service<RoutineRunner> {
public:
    ~RoutineRunner();

    static RoutineHandle Start(Component& host, Routine routine, RoutineTask* parent = nullptr);
    static void Stop(RoutineTask& task);
    static void StopAllOf(const Component& host);
    static void StopHidden();

    // Resumes, in the order they were started, the routines whose wait of this kind is over.
    void ResumeDue(WaitFor::Kind kind);
    void ForgetEnded();

private:
    static void Resume(RoutineTask& task);
    template <class Predicate>
    void StopWhere(Predicate predicate);

    std::vector<std::unique_ptr<RoutineTask>> m_Tasks;
};

}  // namespace strandix
