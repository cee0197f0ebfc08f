/*
 * Sends presses, drags and typed text through the stage and checks who receives them: a control on
 * the canvas, the world behind it or a collider under a ray. The fixture puts controls of 2 by 1
 * on one canvas, and its buttons share a single click counter. A press belongs to whatever took it
 * until the release, so the order of press, hold and release matters throughout.
 */
#include <gmock/gmock.h>

#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/box_collider.h"
#include "engine/system/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_input.h"
#include "engine/ui/ui_rect.h"
#include "support/stage.h"

namespace strandix {
namespace {

class Input : public testing::Test {
protected:
    template <class T>
    T& AddControl(Vector2 position, Vector2 anchor = Anchor::Centre) {
        SceneObject& object = canvas.AddChild("Control", {position, 0});
        object.Add<UIRect>(Vector2(2, 1), anchor);
        return object.Add<T>();
    }

    Button& AddButton(Vector2 position, Vector2 anchor = Anchor::Centre) {
        auto& button = AddControl<Button>(position, anchor);
        // The button is also the owner of the subscription.
        button.clicked.Subscribe(button, [this] { ++clicks; });
        return button;
    }

    Stage stage;
    SceneObject& canvas = stage.Add<Canvas>().Object();
    int clicks = 0;
};

TEST_F(Input, APressThatAControlTakesNeverReachesTheWorld) {
    AddButton({0, 0});
    stage.Press({0, 0});
    EXPECT_FALSE(Pointer::WentDown());
    // The pointer leaves the button, but the press still belongs to it, so the world hears neither
    // the hold nor the release.
    stage.Hold({3, 3});
    EXPECT_FALSE(Pointer::IsHeld());
    stage.Release({3, 3});
    EXPECT_FALSE(Pointer::WentUp());

    stage.Press({3, 3});
    EXPECT_TRUE(Pointer::WentDown());
    stage.Release({0, 0});
    EXPECT_TRUE(Pointer::WentUp());
    // A click needs both ends on the button. Neither the press that left it nor the one that came
    // from outside counts.
    EXPECT_EQ(clicks, 0);

    stage.Click({0.9f, 0.4f});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Input, WhatIsCoveredSwitchedOffHiddenOrInterruptedDoesNotClick) {
    Button& button = AddButton({0, 0});
    auto& group = canvas.Add<CanvasGroup>();
    // Added after the button, so it lies on top and takes the press.
    SceneObject& cover = AddControl<PointerBlocker>({0, 0}).Object();
    stage.Click({0, 0});
    cover.SetActive(false);

    group.interactable = false;
    stage.Click({0, 0});
    group.interactable = true;

    stage.Press({0, 0});
    // Hiding the button for one frame is enough to cancel the press, even though it is back before
    // the release.
    button.Object().SetActive(false);
    stage.Step();
    button.Object().SetActive(true);
    stage.Release({0, 0});

    stage.Press({0, 0});
    stage.Host().Pause();
    stage.Host().Resume();
    stage.Step();
    EXPECT_EQ(clicks, 0);

    // Shows that the button still works, so the zero above is not due to a broken one.
    stage.Click({0, 0});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Input, AnAnchoredControlFollowsTheWindowAndItsSafeArea) {
    const Button& button = AddButton({1, -1}, Anchor::TopLeft);
    canvas.Add<UIRect>().withinSafeArea = true;
    stage.Host().GetEngine().SetScreen({{900, 2000}, {.top = 100}});
    stage.Step();
    // One unit is 100 pixels here. The button sits 1 unit from the left and 1 unit below the safe
    // area, which starts at 100, and that gives (100, 200).
    EXPECT_EQ(Screen::ToPixel(button.Object().Position()), Vector2(100, 200));

    stage.Host().Resize({1600, 800});
    stage.Step();
    // The host takes window pixels, while the stage takes points of the scene.
    stage.Host().Press({50, 50});
    stage.Host().Release({50, 50});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Input, ASliderMovesByTheDragAndDoesNotJumpToThePress) {
    auto& slider = AddControl<Slider>({0, 0});
    stage.Press({0.5f, 0});
    EXPECT_EQ(slider.Value(), 0);
    stage.Hold({1, 0});
    // The drag covers 0.5 of a width of 2, which is a quarter of the range.
    EXPECT_NEAR(slider.Value(), 0.25f, 1e-4f);
}

TEST_F(Input, TypingGoesToTheFieldPressedLast) {
    auto& field = AddControl<TextInput>({0, 0});
    field.maxLength = 4;
    stage.Host().Type("lost");
    stage.Click({0, 0});
    // The length counts bytes, and é takes two. The first é fills the field and is deleted whole,
    // the second no longer fits after "123", the 4 does, and the 5 is too much.
    stage.Host().Type("12é\b3é45");
    stage.Click({4, 4});
    stage.Host().Type("\b");
    EXPECT_EQ(field.text, "1234");
}

TEST_F(Input, TheRayTakesTheNearestColliderAndAmongEqualsTheOneOnTop) {
    const Camera& camera = stage.Add<Camera>();
    const auto addBox = [&](float x, int order) -> BoxCollider& {
        auto& box = stage.Add<BoxCollider>(Vector2(1.2f));
        box.Object().SetPosition({x, 0, 0});
        box.Object().Add<SpriteRenderer>().sortingOrder = order;
        return box;
    };
    const auto hitAt = [&](float x) { return Raycast(camera, camera.WorldToScreen({x, 0, 0})); };
    BoxCollider& top = addBox(0, 10);
    BoxCollider& beneath = addBox(0, 9);
    BoxCollider& beside = addBox(0.8f, 1);

    // The boxes reach 0.6 to each side, so two places overlap here. At 0.3 the centre at 0 is
    // nearer than the one at 0.8; at 0.5 the other is, and it wins although its order is only 1.
    EXPECT_EQ(hitAt(0.3f), &top);
    EXPECT_EQ(hitAt(0.5f), &beside);
    EXPECT_EQ(hitAt(-0.7f), nullptr);
    top.SetEnabled(false);
    EXPECT_EQ(hitAt(0.3f), &beneath);
}

}  // namespace
}  // namespace strandix
