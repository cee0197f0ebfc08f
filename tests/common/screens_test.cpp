/*
 * Checks which popups a canvas group shows and hides, and how a toggle slider answers the pointer.
 * The pages write each switch into one shared string, so a single comparison covers both which
 * popups were touched and in what order. The slider test drives a press, a drag and a release and
 * collects the values that are raised.
 */
#include <gmock/gmock.h>

#include "common/screens/ui_canvas_group.h"
#include "common/screens/ui_toggle_slider.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "support/stage.h"

namespace strandix {
namespace {

// Writes its letter and a plus or a minus whenever it is shown or hidden.
struct Page : UIPopup {
    Page(char letter, std::string& calls) : letter(letter), calls(calls) {}
    void SetActive(bool value) override {
        UIPopup::SetActive(value);
        calls += {letter, value ? '+' : '-'};
    }

    char letter;
    std::string& calls;
};

struct Menu : Page {
    using Page::Page;
};
struct SubMenu : Menu {
    using Menu::Menu;
};
struct Absent : UIPopup {};

class ScreenGroup : public testing::Test {
protected:
    ScreenGroup() {
        group.m_PopupDict = {stage.Add<Page>('A', calls), firstMenu, stage.Add<Page>('C', calls),
                             stage.Add<Menu>('D', calls)};
        // The flag keeps A shown in an ordinary switch, where C, also a plain Page, is hidden.
        // Only a forced switch hides A.
        group.m_PopupDict.front()->forceOnly = true;
    }

    // Declared before the stage, so it is destroyed after it and the pages' references stay valid.
    std::string calls;
    Stage stage;
    UICanvasGroup& group = stage.Add<UICanvasGroup>();
    Menu& firstMenu = stage.Add<SubMenu>('B', calls);
};

TEST_F(ScreenGroup, SwitchesPopupsByTypeUnderThreeRules) {
    struct Case {
        bool force;
        bool overlay;
        std::string_view calls;
    };
    // Without overlay both Menus, B and D, are shown. Overlay alone shows the first match and
    // touches nothing else, and force wins when both are set.
    const Case cases[] = {
        {false, false, "A+B+C-D+"}, {true, false, "A-B+C-D+"}, {false, true, "B+"}, {true, true, "A-B+C-D+"}};
    for (const Case& rule : cases) {
        EXPECT_EQ(group.ActiveUI<Menu>(rule.force, rule.overlay), &firstMenu);
        EXPECT_EQ(std::exchange(calls, ""), rule.calls);
    }

    group.InactiveUI<Menu>();
    EXPECT_EQ(calls, "B-");
    EXPECT_FALSE(firstMenu.Object().IsActive());
}

TEST_F(ScreenGroup, AskingForAnAbsentPopupStillHidesTheOthers) {
    group.InactiveUI<Absent>();
    EXPECT_EQ(group.ActiveUI<Absent>(false, true), nullptr);
    EXPECT_EQ(group.ActiveUI<Absent>(false, false), nullptr);
    // The first two calls wrote nothing; the whole string comes from the last one.
    EXPECT_EQ(calls, "A+B-C-D-");
}

TEST(ToggleSlider, OnePressAnywhereFlipsItExactlyOnce) {
    Stage stage;
    SceneObject& control = stage.Add<Canvas>().Object().AddChild("Switch");
    control.Add<UIRect>(Vector2(2, 1));
    auto& toggle = control.Add<UIToggleSlider>();
    std::vector<float> values;
    toggle.valueChanged.Subscribe(toggle, [&](float value) { values.push_back(value); });
    stage.Step();

    // The drag crosses to the other side each time, yet the value flips once per press, wherever
    // the press began.
    for (const float x : {-0.9f, -0.9f, 0.9f, 0.9f}) {
        stage.Press({x, 0});
        stage.Hold({-x, 0});
        stage.Release({-x, 0});
    }
    toggle.interactable = false;
    stage.Click({0, 0});
    EXPECT_THAT(values, testing::ElementsAre(1, 0, 1, 0));
}

}  // namespace
}  // namespace strandix
