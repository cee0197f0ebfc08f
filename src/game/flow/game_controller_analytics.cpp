// The "game_start" and "game_over" records.
#include <cmath>
#include <vector>

#include "collections/zodiac/zodiac_progression.h"
#include "common/helpers/collection_extension.h"
#include "game/flow/game_controller.h"
#include "gameops/analytics/analytics_manager.h"
#include "gameops/brovik_app.h"

namespace strandix {
namespace {

// Expects both figures in one unit, as SettleOutcome leaves them from a single timer: 45 played
// out of 60 gives 75. Nothing caps the result at 100.
double PlaytimePercentage(const GameplayAnalyticData& data) {
    // There is no game time before the first level has been built.
    const float percentage = data.gameTime > 0 ? data.playedTime / data.gameTime * 100 : 0;
    // Dividing by a tiny gameTime can overflow to infinity, and a NaN would pass straight through;
    // both are sent as 0.
    return std::isfinite(percentage) ? percentage : 0;
}

void Track(const std::string& event, const EventParameters& parameters) {
    // With no analytics manager the event is dropped and the game carries on.
    if (auto* analytics = BrovikApp::Instance->AnalyticsManager()) {
        analytics->TrackEventWithParameters(event, parameters, false);
    }
}

void TrackGameOver(const EventParameters& parameters) {
    std::vector<std::pair<std::string, std::string>> texts;
    // The text copies serve the printout only; Track below gets the typed values.
    for (const auto& [name, value] : parameters) texts.emplace_back(name, value.ToText());
    CollectionExtension::Print(texts, false);
    Track("game_over", parameters);
}

}  // namespace

void GameController::TrackGameStart(const GameplayAnalyticData& analyticData) const {
    const auto [sign, lines] = ZodiacProgression::ComputeZodiac(analyticData.levelIndex, false);
    Track("game_start", {
                            {"level", analyticData.levelIndex},
                            {"game_mode", analyticData.gameMode},
                            {"coin", 0},
                            {"area_completed", sign},
                        });
}

// Reads retryCount and continueCount, so HandleWin may reset them only after this call.
void GameController::TrackingGameCompleted(const GameplayAnalyticData& analyticData) const {
    TrackGameOver({
        {"level", analyticData.levelIndex},
        {"game_mode", analyticData.gameMode},
        {"retry", analyticData.retryCount},
        {"booster1_used", 0},
        {"booster2_used", 0},
        {"booster3_used", 0},
        {"playtime_percentage", PlaytimePercentage(analyticData)},
        {"duration", double(analyticData.playedTime)},
        {"continue", analyticData.continueCount},
        {"result", "complete"},
    });
}

// A loss sends zeros for duration and continue and has no retry field, so how far the player got
// shows only in playtime_percentage. The reason is the text that came with the Lose state, or the
// time-out text for a held loss and for a replay.
void GameController::TrackingGameLose(const GameplayAnalyticData& analyticData,
                                      const std::string& reason) const {
    TrackGameOver({
        {"level", analyticData.levelIndex},
        {"game_mode", analyticData.gameMode},
        {"booster1_used", 0},
        {"booster2_used", 0},
        {"booster3_used", 0},
        {"playtime_percentage", PlaytimePercentage(analyticData)},
        {"duration", 0.0},
        {"continue", 0},
        {"result", "lose"},
        {"reason", reason},
    });
}

}  // namespace strandix
