// Routines: work that spans frames, written from top to bottom as a coroutine.
//
//     Routine Door::AwaitClose(float delay) {
//         co_await WaitFor::Seconds(delay);
//         co_await AwaitSwing();  // another routine; this one goes on in the frame in which that ends
//     }
//
// A routine does nothing until Component::StartRoutine or a co_await starts it. When it is stopped its locals
// are destroyed at once; one that stops itself runs on to its next co_await. An exception is logged and ends
// only the routine that threw it. Take parameters by value, and never make a capturing lambda a routine.
#pragma once

#include <coroutine>
#include <utility>

#include "engine/core/ref.h"

namespace strandix {

struct RoutineTask;

class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        RoutineTask* task = nullptr;
    };
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : m_Frame(std::exchange(other.m_Frame, nullptr)) {}
    ~Routine();

    // Awaiting a routine runs it on the same host. Stopping the waiting routine stops it too.
    bool await_ready() const { return false; }
    bool await_suspend(Frame waiting);
    void await_resume() const {}

private:
    friend class RoutineRunner;

    explicit Routine(Frame frame) : m_Frame(frame) {}

    Frame m_Frame;
};

// A pause in a routine. It holds no state, so any number of routines can share one.
class WaitFor {
public:
    enum class Kind { Seconds, EndOfFrame, FixedStep };

    static constexpr WaitFor NextFrame() { return Seconds(0); }
    // Until the first later frame by which the time has passed.
    static constexpr WaitFor Seconds(float seconds) { return {Kind::Seconds, seconds}; }
    // Until this frame has been drawn.
    static constexpr WaitFor EndOfFrame() { return {Kind::EndOfFrame, 0}; }
    static constexpr WaitFor FixedStep() { return {Kind::FixedStep, 0}; }

    constexpr Kind GetKind() const { return m_Kind; }
    constexpr float Duration() const { return m_Duration; }

    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame waiting) const;
    void await_resume() const {}

private:
    constexpr WaitFor(Kind kind, float duration) : m_Kind(kind), m_Duration(duration) {}

    Kind m_Kind;
    float m_Duration;
};

// Names a started routine.
class RoutineHandle {
public:
    RoutineHandle() = default;

    // Whether the handle holds a routine at all. It goes on holding one that has ended.
    explicit operator bool() const { return m_Held; }
    bool IsRunning() const;
    // Does nothing to a routine that has ended.
    void Stop() const;

private:
    friend class RoutineRunner;

    Ref<RoutineTask> m_Task;
    bool m_Held = false;
};

}  // namespace strandix
