/*
 * Runs coroutines on a component and checks in which frame each part of them happens. The
 * fixture's routines write a note stamped with the frame number, so one list shows order and
 * timing together. They cover waiting, nesting, stopping, the loss of the host and exceptions, and
 * a last test pushes a rigid body through fixed steps.
 */
#include <gmock/gmock.h>

#include "engine/core/event.h"
#include "engine/physics/rigid_body.h"
#include "engine/time/frame_time.h"
#include "support/stage.h"

namespace strandix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Routines : public testing::Test {
protected:
    void Note(std::string_view what) { notes.push_back(fmt::format("{}@{}", what, Time::FrameCount())); }

    // The name is taken by value so that it lives in the coroutine's own frame during the wait.
    Routine Pause(WaitFor wait, std::string name) {
        co_await wait;
        Note(name);
    }

    Routine Instant(Action action) {
        action();
        co_return;
    }

    // Runs `action` in its second step.
    Routine Interrupted(Action action) {
        // The pointer is null, but a shared_ptr calls its deleter all the same, so the note is
        // written when the coroutine's locals are destroyed.
        const std::shared_ptr<void> local(nullptr, [this](void*) { Note("unwound"); });
        co_await WaitFor::NextFrame();
        action();
        Note("ran on");
        co_await WaitFor::NextFrame();
        Note("too far");
    }

    Routine Outer(Routine inner) {
        co_await inner;
        Note("outer");
    }

    // Declared before the stage, so routines that are unwound with the stage can still write here.
    std::vector<std::string> notes;
    Stage stage;
    Component& host = stage.Add<Component>();
};

TEST_F(Routines, EachKindOfWaitEndsInItsFrame) {
    host.StartRoutine(Pause(WaitFor::Seconds(0.3f), "timed"));
    host.StartRoutine(Pause(WaitFor::EndOfFrame(), "end"));
    host.StartRoutine(Pause(WaitFor::Seconds(0), "zero"));
    host.StartRoutine(Pause(WaitFor::FixedStep(), "fixed"));
    stage.Wait(1);
    // At 60 frames a second, 0.3 seconds are 18 frames. The end of a frame comes after the timed
    // waits of that frame, and the first fixed step of 0.02 seconds is only due in frame 2.
    EXPECT_THAT(notes, ElementsAre("zero@1", "end@1", "fixed@2", "timed@18"));
}

TEST_F(Routines, TheFirstStepRunsAtOnceAndOneThatEndsThereHasNoHandle) {
    Routine instant = Instant([&] { Note("inner"); });
    EXPECT_FALSE(host.StartRoutine(Outer(std::move(instant))));
    EXPECT_THAT(notes, ElementsAre("inner@0", "outer@0"));

    const RoutineHandle handle = host.StartRoutine(Pause(WaitFor::NextFrame(), "later"));
    EXPECT_TRUE(handle.IsRunning());
    stage.Step(2);
    // A handle stays valid after its routine has ended, and stopping it then does nothing. Only a
    // routine that ends in its first step gives an empty one.
    EXPECT_TRUE(handle && !handle.IsRunning());
    handle.Stop();
}

TEST_F(Routines, AnAwaitedRoutineHandsBackInTheSameFrameAndIsStoppedWithItsParent) {
    host.StartRoutine(Outer(Pause(WaitFor::Seconds(0.1f), "inner")));
    host.StartRoutine(Outer(Pause(WaitFor::Seconds(0.1f), "stopped"))).Stop();
    stage.Wait(1);
    EXPECT_THAT(notes, ElementsAre("inner@6", "outer@6"));
}

TEST_F(Routines, OneThatEndsItsOwnHostRunsOnToItsNextWaitAndNoFurther) {
    const std::vector<std::function<void(Component&)>> endings{
        [](Component& self) { self.Object().SetActive(false); },
        [](Component& self) { self.Object().Destroy(); },
        [](Component& self) { self.StopAllRoutines(); },
        [](Component& self) {
            // Showing the object again in the same step must not bring the routine back.
            self.Object().SetActive(false);
            self.Object().SetActive(true);
        },
    };
    for (const auto& ending : endings) {
        notes.clear();
        Component& victim = stage.Add<Component>();
        victim.StartRoutine(Outer(Interrupted([&] { ending(victim); })));
        // Taken before stepping: the ending runs in the next frame, in the second step of the
        // routine.
        const auto frame = Time::FrameCount() + 1;
        stage.Step(3);
        // Neither "too far" nor "outer" may appear, so the awaiting routine has ended as well.
        EXPECT_THAT(notes, ElementsAre(fmt::format("ran on@{}", frame), fmt::format("unwound@{}", frame)));
    }
}

TEST_F(Routines, NoneStartsOnAHiddenObject) {
    host.Object().SetActive(false);
    EXPECT_FALSE(host.StartRoutine(Instant([&] { Note("ran"); })));
    EXPECT_THAT(notes, IsEmpty());
}

TEST_F(Routines, AnExceptionEndsOnlyTheRoutineThatThrewIt) {
    host.StartRoutine(Outer(Interrupted([] { throw std::runtime_error("boom"); })));
    stage.Step(3);
    // The routine that threw is unwound, and the one awaiting it carries on in the same frame.
    EXPECT_THAT(notes, ElementsAre("unwound@1", "outer@1"));
    EXPECT_THAT(stage.log.Take(LogLevel::Exception), ElementsAre("boom"));
}

TEST_F(Routines, ARigidBodyIsPushedForOneFixedStepAndCoastsOn) {
    auto& body = stage.Add<RigidBody2D>();
    body.mass = 2;
    body.AddForce({100, 0});
    stage.Wait(1);
    // A force of 100 on a mass of 2 for 0.02 seconds gives a speed of 1. If it acted for longer
    // the speed would be higher.
    EXPECT_NEAR(body.velocity.x, 1, 1e-5f);
    EXPECT_NEAR(body.Object().Position().x, 1, 0.03f);
}

}  // namespace
}  // namespace strandix
