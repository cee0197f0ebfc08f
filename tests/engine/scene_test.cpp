/*
 * Follows objects and components through their life: building, hiding, cloning, reparenting and
 * destruction, and also covers events, workers and pools. The Diary component writes each callback
 * into a list owned by the fixture, and the tests compare that list after each stage of the story.
 * Calls empties the list as it reads it, so each comparison covers only what happened since the
 * last one.
 */
#include <gmock/gmock.h>

#include "engine/core/event.h"
#include "engine/core/object_pool.h"
#include "engine/time/worker.h"
#include "support/stage.h"

namespace strandix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Records the callbacks it receives, with its tag in front so that several diaries can share one
// list.
class Diary : public Component {
public:
    explicit Diary(std::vector<std::string>& entries) : m_Entries(entries) {}

    std::string tag;
    Action onUpdate;

private:
    void Note(std::string_view call) { m_Entries.push_back(tag + std::string(call)); }

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override {
        Note("update");
        // Runs after the note, so "update" is in the list even when the action throws or destroys
        // the object.
        if (onUpdate) onUpdate();
    }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnQuit() override { Note("quit"); }

    std::vector<std::string>& m_Entries;
};

class SceneLife : public testing::Test {
protected:
    std::vector<std::string> Calls() { return std::exchange(calls, {}); }

    // Declared before the stage, so the diaries can still write while the stage is being
    // destroyed.
    std::vector<std::string> calls;
    Stage stage;
};

TEST_F(SceneLife, ComponentsHearOfCreationOnlyAfterTheirBuilderHasWiredThem) {
    Scene::Build("Pair", [&](SceneObject& object) {
        // The tag is set only after Add has returned. A callback made inside Add would be noted
        // without it.
        object.Add<Diary>(calls).tag = "a.";
        object.AddChild("Child").Add<Diary>(calls).tag = "b.";
        EXPECT_THAT(calls, IsEmpty());
    });
    // The whole tree is created before any part of it is enabled. The start waits for the next
    // frame, just before the first update.
    EXPECT_THAT(Calls(), ElementsAre("a.create", "b.create", "a.enable", "b.enable"));
    stage.Step();
    EXPECT_THAT(Calls(), ElementsAre("a.start", "b.start", "a.update", "b.update"));
}

TEST_F(SceneLife, AHiddenObjectStartsWhenItIsFirstShownAndOnlyOnce) {
    SceneObject& parent = Scene::Root().AddChild("Parent");
    parent.SetActive(false);
    parent.AddChild("Child").Add<Diary>(calls);
    stage.Step();
    // A hidden object hears of its creation at once, but not of enable or start.
    EXPECT_THAT(Calls(), ElementsAre("create"));

    for (const bool active : {true, false, true}) {
        parent.SetActive(active);
        stage.Step();
    }
    // The second showing enables again but does not start again.
    EXPECT_THAT(Calls(), ElementsAre("enable", "start", "update", "disable", "enable", "update"));

    stage.Restart();
    EXPECT_THAT(Calls(), ElementsAre("pause", "quit", "disable", "destroy"));
}

TEST_F(SceneLife, DestructionWaitsForTheEndOfTheFrameAndTakesTheDescendants) {
    const Ref<Diary> diary = stage.Add<Diary>(calls);
    const Ref<SceneObject> child = diary->Object().AddChild("Child");
    diary->onUpdate = [&] {
        child->Destroy();
        diary->Object().Destroy();
        // A second request in the same frame changes nothing; the list below has one "destroy".
        diary->Object().Destroy();
        // Both references still hold inside the handler, because the objects live until the frame
        // ends.
        EXPECT_TRUE(diary && child);
    };
    stage.Step();
    EXPECT_THAT(Calls(), ElementsAre("create", "enable", "start", "update", "disable", "destroy"));
    EXPECT_EQ(Scene::ObjectCount(), 0);

    // Newcomers take over the dead ones' counters, and still are not mistaken for them.
    for (int i = 0; i < 4; ++i) stage.Add<Diary>(calls);
    EXPECT_FALSE(diary || child);
    // Using a dead reference throws instead of reaching the object that took its place.
    EXPECT_THROW(child->Name(), MissingReference);
}

TEST_F(SceneLife, ATimedDestructionComesEvenWhileHidden) {
    const Ref<SceneObject> object = Scene::Root().AddChild("Brief");
    object->Destroy(0.5f);
    object->SetActive(false);
    // WaitUntil gives back the seconds that passed, so this checks the delay as well as the
    // destruction.
    EXPECT_NEAR(*stage.WaitUntil([&] { return !object; }), 0.5f, 0.001f);
}

TEST_F(SceneLife, ATemplateLiesDormantAndItsClonesTakeItsPoseAndFlag) {
    SceneObject& original =
        Scene::BuildTemplate("Piece", [&](SceneObject& object) { object.Add<Diary>(calls); });
    original.SetLocalPosition({1, 2, 3});
    stage.Step();
    // The template itself is never created or enabled, even after a frame. Its clones are.
    EXPECT_THAT(Calls(), IsEmpty());

    EXPECT_EQ(Scene::Clone(*original.Get<Diary>()).Object().Position(), Vector3(1, 2, 3));
    EXPECT_THAT(Calls(), ElementsAre("create", "enable"));
    original.SetActive(false);
    // The clone copies the flag of the template, so it is created but not enabled.
    EXPECT_FALSE(Scene::Clone(original).IsActive());
    EXPECT_THAT(Calls(), ElementsAre("create"));
}

TEST_F(SceneLife, AnExceptionEndsOnlyItsOwnHandler) {
    stage.Add<Diary>(calls).onUpdate = [] { throw std::runtime_error("boom"); };
    stage.Add<Diary>(calls).tag = "next.";
    stage.Step();
    // The later diary gets its update in the same frame although the one before it threw.
    EXPECT_EQ(calls.back(), "next.update");
    EXPECT_THAT(stage.log.Take(LogLevel::Exception), ElementsAre("boom"));
}

TEST_F(SceneLife, ReparentingKeepsTheWorldPoseUnlessToldOtherwise) {
    SceneObject& parent = Scene::Root().AddChild("Parent", {1, 0, 0});
    parent.SetLocalRotation(RotationZ(90));
    parent.SetLocalScale({2, 2, 1});
    SceneObject& kept = Scene::Root().AddChild("Kept", {1, 4, 0});
    SceneObject& carried = Scene::Root().AddChild("Carried", {1, 0, 0});
    // The position is read before the change of parent, so a remembered value would fail the check
    // further down.
    EXPECT_EQ(carried.Position(), Vector3(1, 0, 0));

    kept.SetParent(parent);
    carried.SetParent(parent, Keep::LocalPose);
    EXPECT_LT(glm::distance(kept.Position(), {1, 4, 0}), 1e-5f);
    // The offset (0, 4) turned back by 90 degrees is (4, 0), and half of that is (2, 0), because
    // the parent doubles sizes.
    EXPECT_LT(glm::distance(kept.LocalPosition(), {2, 0, 0}), 1e-5f);
    EXPECT_EQ(kept.WorldScale(), Vector3(1));
    EXPECT_NEAR(AngleZ(kept.Rotation()), 0, 1e-3f);
    // The local pose (1, 0, 0) is doubled and turned to (0, 2, 0), and the parent's position makes
    // it (1, 2, 0).
    EXPECT_LT(glm::distance(carried.Position(), {1, 2, 0}), 1e-5f);

    parent.SetLocalPosition({0, 0, 0});
    EXPECT_LT(glm::distance(carried.Position(), {0, 2, 0}), 1e-5f);
    // The child is already below the parent, so this would close a circle.
    EXPECT_THROW(parent.SetParent(kept), std::logic_error);
}

TEST_F(SceneLife, ListenersMayLeaveJoinOrDieWhileAnEventIsRaised) {
    Event<int> event;
    SceneObject& first = Scene::Root().AddChild("First");
    SceneObject& second = Scene::Root().AddChild("Second");
    SceneObject& third = Scene::Root().AddChild("Third");
    event.Subscribe(first, [&](int) {
        // During the first raise this listener removes itself and the second one, whose turn has
        // not come, so "left" is never written. The new listener does not hear the event that is
        // under way.
        event.Unsubscribe(first);
        event.Unsubscribe(second);
        event.Subscribe(second, [&](int n) { calls.push_back(fmt::format("rejoined {}", n)); });
    });
    event.Subscribe(second, [&](int) { calls.emplace_back("left"); });
    event.Subscribe(third, [&](int n) {
        third.Destroy();
        calls.push_back(fmt::format("dying {}", n));
    });

    event.Raise(1);
    stage.Step();
    event.Raise(2);
    // By the second raise the first listener has left and the third is destroyed, so only the one
    // that rejoined answers.
    EXPECT_THAT(Calls(), ElementsAre("dying 1", "rejoined 2"));
}

TEST_F(SceneLife, AWorkersContinuationComesInALaterFrameUnlessItsOwnerIsGone) {
    SceneObject& gone = Scene::Root().AddChild("Gone");
    Worker::Run(Scene::Root(), {}, [&] {
        calls.emplace_back("continued");
        // The owner is destroyed right after the work is handed over, so its continuation must be
        // dropped.
        Worker::Run(gone, {}, [&] { calls.emplace_back("orphan"); });
        gone.Destroy();
    });
    EXPECT_THAT(calls, IsEmpty());
    stage.Step(3);
    EXPECT_THAT(calls, ElementsAre("continued"));
}

TEST_F(SceneLife, APoolSkipsInstancesThatWereDestroyedWhileFree) {
    ObjectPool<SceneObject> pool(
        {.create = []() -> SceneObject& { return Scene::Root().AddChild("Pooled"); }});
    SceneObject& kept = pool.Take();
    SceneObject& lost = pool.Take();
    pool.Release(kept);
    pool.Release(lost);
    // Releasing twice is refused; otherwise two takers could be given the same instance.
    EXPECT_THROW(pool.Release(kept), std::logic_error);

    lost.Destroy();
    stage.Step();
    // The destroyed one was released later but is passed over, and it no longer counts as part of
    // the pool.
    EXPECT_EQ(&pool.Take(), &kept);
    EXPECT_EQ(pool.CountAll(), 1U);
}

}  // namespace
}  // namespace strandix
