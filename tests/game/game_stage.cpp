/*
 * Implements the test stage for the whole game: it builds the scene on local services, boots a
 * chosen level, presses controls by name and reads back screens, texts and analytics. Controls are
 * found by searching the shown part of the scene, then pressed at their position through the
 * ordinary input path. A map has to be replaced before the level that uses it is loaded.
 */
#include "game/game_stage.h"

#include <sstream>

#include <nlohmann/json.hpp>

#include "common/flow/event_delegate.h"
#include "engine/system/preferences.h"
#include "engine/system/resources.h"
#include "engine/ui/ui_input.h"
#include "game/screens/level/ui_gameplay.h"
#include "services/local_services.h"

namespace strandix {
namespace {

SceneObject* FindShown(SceneObject& object, std::string_view name) {
    // A hidden object hides its whole subtree, so the search stops here. Otherwise the first
    // match, parents before children, is returned.
    if (!object.IsActiveInHierarchy()) return nullptr;
    if (object.Name() == name) return &object;
    for (SceneObject* child : object.Children()) {
        if (SceneObject* found = FindShown(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

void GameStage::Build(const SceneSettings& settings) {
    // The services write into this stage's temporary folder, where Records later reads the
    // analytics file.
    scene = BuildGameScene(settings, LocalServices(m_Data.Path()).Services());
}

void GameStage::Boot(int level, const SceneSettings& settings) {
    // Stored before the scene is built, so that the game starts on this level.
    Preferences::SetInt("_progression_level", level);
    Build(settings);
    // A failed ASSERT returns only from this function; the calling test carries on.
    ASSERT_TRUE(WaitUntil([] { return !Shown("UIInitLoading"); }));
    Step(4);
}

void GameStage::SetMapSeconds(int map, float seconds) {
    const std::string path = fmt::format("Levels/Level_{}.json", map);
    auto level = nlohmann::json::parse(Resources::ReadFile(path).value());
    // The map holds minutes: 30 s become 0.5.
    level["time"] = seconds / 60;
    assets.Write(path, level.dump());
}

void GameStage::Raise(GameState state, std::string_view message) {
    EventDelegate::GameStateChanged.Raise(state, message);
}

SceneObject* GameStage::Shown(std::string_view name) {
    return FindShown(Scene::Root(), name);
}

bool GameStage::CanPress(std::string_view control) {
    const SceneObject* object = Shown(control);
    // Asks what a press at the control's position would hit. If something else covers it there,
    // the target is another object and the answer is false.
    const PointerBlocker* target = object ? UIInput::TargetAt(Screen::ToPixel(object->Position())) : nullptr;
    return target && &target->Object() == object;
}

void GameStage::Tap(std::string_view control) {
    ASSERT_TRUE(CanPress(control)) << control << " on " << testing::PrintToString(Screens());
    Click(Shown(control)->Position());
}

bool GameStage::AwaitControl(std::string_view control) {
    return WaitUntil([&] { return CanPress(control); }).has_value();
}

void GameStage::WatchAd() {
    ASSERT_TRUE(AwaitControl("AdClose"));
    Wait(10);
    Tap("AdClose");
    // Tests that expect 29.8 s after a reward of 30 count on this wait.
    Wait(0.2f);
}

GameStage::Names GameStage::Screens() const {
    Names names;
    // Looks at the direct children only, and lists them in their order there.
    for (const SceneObject* screen : scene.ui->Object().Children()) {
        if (screen->IsActive() && screen->Name().starts_with("UI")) names.push_back(screen->Name());
    }
    return names;
}

GameStage::Names GameStage::Texts() {
    Names texts;
    for (const Label* label : UIManager::Instance->Object().GetInChildren<Label>())
        texts.push_back(label->text);
    return texts;
}

UITimer& GameStage::Timer() const {
    return *scene.ui->GetUI<UIGameplay>()->m_UITimer;
}

GameStage::Names GameStage::Records(std::string_view event) const {
    Names records;
    std::istringstream lines(m_Data.Read("analytics.jsonl"));
    for (std::string line; std::getline(lines, line);) {
        // The ordered type keeps the keys as they were written, and dump adds no spaces, so tests
        // can match text such as "result":"complete".
        const auto record = nlohmann::ordered_json::parse(line);
        // Lines without an event name are passed over, but a matching one must have params, since
        // reading a constant record does not add a missing key.
        if (record.value("event", "") == event) records.push_back(record["params"].dump());
    }
    return records;
}

}  // namespace strandix
