#include "game/startup/user_context.h"

#include <algorithm>

#include "engine/system/preferences.h"

namespace strandix {
namespace {

constexpr std::string_view kProgressionLevelKey = "_progression_level";

}  // namespace

int UserContext::GetProgressionLevel() const {
    // A damaged value must not leave the player in front of a level that does not exist.
    return std::max(Preferences::GetInt(kProgressionLevelKey, kFirstLevel), kFirstLevel);
}

void UserContext::SetProgressionLevel(int level) {
    Preferences::SetInt(kProgressionLevelKey, level);
}

}  // namespace strandix
