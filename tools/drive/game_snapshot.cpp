/*
 * Copies the visible state of the running game into a plain value and writes that value as JSON.
 * Of() fills the snapshot from the level flow, the scene tree and the board. Names, texts and
 * colours are copied, so a snapshot stays valid while the game runs on, but it does not follow
 * later changes.
 */
#include "drive/game_snapshot.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "common/screens/ui_popup.h"
#include "common/time/time_manager.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/label.h"
#include "engine/scene/scene.h"
#include "engine/system/screen.h"
#include "engine/ui/ui_input.h"
#include "game/scene/game_scene.h"
#include "game/screens/transitions/ui_base_loading.h"
#include "puzzle/pieces/dots/dot.h"
#include "puzzle/pieces/nodes/node_runtime.h"

namespace strandix {
namespace {

template <class T>
std::vector<T*> Shown() {
    std::vector<T*> components = Scene::Root().GetInChildren<T>();
    std::erase_if(components, [](const T* component) { return !component->IsLive(); });
    return components;
}

Vector2 PlaceOf(const Component& piece) {
    return Camera::Main()->WorldToScreen(piece.Object().Position());
}

float SecondsLeft() {
    const auto* timer = TimeManager::Instance->GetTimeWorker("game_play_timer").As<IDetailedTimer>();
    // Without such a timer the answer is 0. The clamp covers a timer past its end: a duration of
    // 60 with 61.5 elapsed gives 0, not -1.5.
    return timer ? std::max(0.0f, timer->GetDuration() - timer->GetEscapeTime()) : 0;
}

void ReadScreens(GameSnapshot& snapshot) {
    // Popups come before covers in the list, whatever their order in the scene.
    for (const UIPopup* screen : Shown<UIPopup>()) snapshot.screens.push_back(screen->Object().Name());
    for (const UIBaseLoading* cover : Shown<UIBaseLoading>())
        snapshot.screens.push_back(cover->Object().Name());
    for (const Label* label : Shown<Label>()) {
        if (!label->text.empty()) snapshot.texts.push_back(label->text);
    }
    for (const Control* control : Shown<Control>()) {
        const Vector2 middle = control->Object().Position();
        const Vector2 pixel = Screen::ToPixel(middle);
        // A control counts only if the hit test at its middle finds that very control, so one with
        // something else over its middle is left out. Of several reachable controls with the same
        // name, the last one visited wins.
        if (control->IsInteractable() && Screen::View().Contains(middle) &&
            UIInput::TargetAt(pixel) == control) {
            snapshot.buttons[control->Object().Name()] = pixel;
        }
    }

    // The banner takes presses too, but it is not one of the game's buttons.
    constexpr const char* kBanner = "HouseBanner";
    const SceneObject* banner = Scene::Root().FindDescendant(kBanner);
    // This tells whether the banner is active, not whether a press would reach it.
    snapshot.banner = banner && banner->IsActiveInHierarchy();
    snapshot.buttons.erase(kBanner);
}

void ReadBoard(const Board& board, GameSnapshot& snapshot) {
    snapshot.map = board.m_LevelIndex;
    for (const auto& node : board.m_NodeHandlers) {
        snapshot.nodes.push_back({node->nodeIndex, PlaceOf(*node), node->stackColors});
    }
    for (const auto& dot : board.m_DotHandlers) {
        snapshot.dots.push_back(
            {dot->nodeIndex, dot->dotColors, dot->dotState == DotState::Freeze, PlaceOf(*dot)});
    }
    // Counts Dot components in the tree instead of m_DotHandlers, so a dot that has left play but
    // not the tree shows up as a difference from dots.size().
    snapshot.dotObjects = static_cast<int>(board.Object().GetInChildren<Dot>(true).size());
}

}  // namespace

GameSnapshot GameSnapshot::Of(const GameScene& scene) {
    GameSnapshot snapshot;
    snapshot.gameState = scene.controller->m_GameState;
    // The player's progression level; ReadBoard takes the index of the map on the board
    // separately.
    snapshot.level = scene.manager->GetContext<UserContext>()->GetProgressionLevel();
    snapshot.remaining = SecondsLeft();
    snapshot.objects = Scene::ObjectCount();
    ReadScreens(snapshot);
    ReadBoard(*scene.board, snapshot);
    return snapshot;
}

bool GameSnapshot::Shows(std::string_view screen) const {
    // Matches a whole name, not part of one; Says() treats texts the same way.
    return std::ranges::count(screens, screen) > 0;
}

bool GameSnapshot::Says(std::string_view text) const {
    return std::ranges::count(texts, text) > 0;
}

Json GameSnapshot::ToJson() const {
    constexpr double kMillisecondsPerSecond = 1000;
    // Buttons, nodes and dots start as an explicit object or array, so that an empty one prints as
    // {} or [] and not as null. The remaining time is rounded to milliseconds in double: 12.34567
    // becomes 12.346.
    Json json{
        {"gameState", NameOf(gameState)},
        {"level", level},
        {"map", map},
        {"remaining", std::round(remaining * kMillisecondsPerSecond) / kMillisecondsPerSecond},
        {"banner", banner},
        {"screens", screens},
        {"texts", texts},
        {"buttons", Json::object()},
        {"nodes", Json::array()},
        {"dots", Json::array()},
        {"dotObjects", dotObjects},
        {"objects", objects},
    };
    for (const auto& [name, place] : buttons)
        json["buttons"][name] = {std::lround(place.x), std::lround(place.y)};
    // These bindings go by position, so they must follow the field order of NodeView, and those
    // below that of DotView. Reordering the fields could swap values without a compile error.
    for (const auto& [index, place, stack] : nodes) {
        json["nodes"].push_back(
            {{"index", index}, {"x", std::lround(place.x)}, {"y", std::lround(place.y)}, {"stack", stack}});
    }
    for (const auto& [node, colors, frozen, place] : dots) {
        json["dots"].push_back({{"node", node},
                                {"colors", colors},
                                {"frozen", frozen},
                                {"x", std::lround(place.x)},
                                {"y", std::lround(place.y)}});
    }
    return json;
}

}  // namespace strandix
