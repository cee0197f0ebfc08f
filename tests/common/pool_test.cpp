/*
 * Fills a pool manager with templates, takes pieces by key, releases them and checks which come
 * back and in what state. Start must run before Manager or Take is used, because it builds the
 * manager and lets it start. A released piece is kept under the manager until the next Take for
 * its key, while a component without a matching pool is destroyed.
 */
#include <gmock/gmock.h>

#include "common/pools/pool_manager.h"
#include "support/stage.h"

namespace strandix {
namespace {

struct Piece : Component, IObjectPool {
    explicit Piece(std::string key) : key(std::move(key)) {}
    std::string GetKey() const override { return key; }

    std::string key;
};

class Pools : public testing::Test {
protected:
    void Start(const std::vector<std::string>& keys) {
        Scene::Build("Pools", [&](SceneObject& root) {
            // The manager stands away from the world origin, so a piece that returns to its local
            // zero can be told from one at the world's zero.
            root.SetLocalPosition({5, 0, 0});
            auto& manager = root.Add<PoolManager>();
            for (const std::string& key : keys) {
                SceneObject& origin = Scene::BuildTemplate(
                    key, [key](SceneObject& piece) { piece.Add<Piece>(key); }, root);
                // The list is complete before the step below, in which the manager starts and
                // reads it.
                manager.m_PoolInfoDict.push_back({key, origin.Get<Piece>()});
            }
        });
        stage.Step();
    }

    static PoolManager& Manager() { return *PoolManager::Instance; }
    static Piece* Take(std::string_view key) { return Manager().Take<Piece>(key); }

    Stage stage;
};

TEST_F(Pools, AReleasedPieceComesBackHiddenAndUprightWithItsWorldScale) {
    Start({"node"});
    Piece& piece = *Take("node");
    EXPECT_TRUE(piece.Object().IsActiveInHierarchy());

    SceneObject& board = Scene::Root().AddChild("Board", {1, 2, 0});
    board.SetLocalScale(Vector3(2));
    // Keeping the local pose under a parent of scale 2 doubles the piece's world scale, and the
    // release must preserve that.
    piece.Object().SetParent(board, Keep::LocalPose);
    piece.Object().SetRotation(RotationZ(40));
    Manager().Release(piece);

    ASSERT_EQ(Take("node"), &piece);
    // A new piece is active when taken, but a reused one comes back hidden, so whoever takes it
    // has to show it.
    EXPECT_FALSE(piece.Object().IsActive());
    EXPECT_EQ(piece.Object().Parent(), &Manager().Object());
    EXPECT_EQ(piece.Object().LocalPosition(), Vector3(0));
    EXPECT_NEAR(AngleZ(piece.Object().Rotation()), 0, 1e-3);
    EXPECT_NEAR(piece.Object().WorldScale().x, 2, 1e-4);
}

TEST_F(Pools, PiecesComeBackInReverseOrderAndCannotBeReleasedTwice) {
    Start({"node"});
    Piece* first = Take("node");
    Piece* second = Take("node");
    Manager().Release(*first);
    Manager().Release(*second);
    // The first piece lies beneath the second in the pool, so the check must cover more than the
    // piece released last.
    EXPECT_THROW(Manager().Release(*first), std::logic_error);

    EXPECT_EQ(Take("node"), second);
    EXPECT_EQ(Take("node"), first);
    EXPECT_THAT(Take("node"), testing::Not(testing::AnyOf(first, second)));
}

TEST_F(Pools, LookingUpCreatesNothing) {
    Start({"dot", "dot"});
    const int objects = Scene::ObjectCount();
    // Of two entries with the same key the first one's template is found. Keys are case-sensitive,
    // and an unknown key gives null from both lookups, without creating an object.
    EXPECT_EQ(Manager().TakeOrigin<Piece>("dot"), Manager().m_PoolInfoDict.front().template_.Get());
    EXPECT_EQ(Manager().TakeOrigin<Piece>("Dot"), nullptr);
    EXPECT_EQ(Take("line"), nullptr);
    EXPECT_EQ(Scene::ObjectCount(), objects);
}

TEST_F(Pools, WhatHasNoPoolIsDestroyed) {
    Start({"node"});
    const Ref<Component> stray = stage.Add<Piece>("line");
    // One has a key without a pool, the other is no poolable component at all. Both are gone after
    // the next step.
    const Ref<Component> unpoolable = stage.Add<Component>();
    Manager().Release(*stray);
    Manager().Release(*unpoolable);
    stage.Step();
    EXPECT_FALSE(stray);
    EXPECT_FALSE(unpoolable);
}

TEST_F(Pools, ADelayedReleaseWaitsAndSurvivesTheFateOfItsPiece) {
    Start({"spark"});
    Piece* prompt = Take("spark");
    Piece* hidden = Take("spark");
    Piece* doomed = Take("spark");
    Manager().Release(*prompt, 0);
    Manager().Release(*hidden, 0.5f);
    Manager().Release(*doomed, 0.5f);
    hidden->Object().SetActive(false);
    doomed->Object().Destroy();
    // A delay of zero still waits: the piece stays active until stage time moves on.
    EXPECT_TRUE(prompt->Object().IsActive());

    stage.Wait(0.45f);
    EXPECT_EQ(Take("spark"), prompt);
    stage.Wait(0.1f);
    // The doomed piece was due after the hidden one and would be taken first, as the latest comes
    // back first, had it entered the pool. Hiding a piece does not cancel its release.
    EXPECT_EQ(Take("spark"), hidden);
}

TEST_F(Pools, ARepeatedOrEmptyKeyEndsTheList) {
    // Keys ahead of the bad one keep their pools, while "c" behind it gets none. The restart gives
    // each round a new scene and an instance of its own.
    for (const char* badKey : {"a", ""}) {
        stage.Restart();
        Start({"a", "b", badKey, "c"});
        EXPECT_NE(Take("a"), nullptr);
        EXPECT_NE(Take("b"), nullptr);
        EXPECT_EQ(Take("c"), nullptr);
        EXPECT_EQ(stage.log.Take(LogLevel::Error).size(), 1U);
    }
}

}  // namespace
}  // namespace strandix
