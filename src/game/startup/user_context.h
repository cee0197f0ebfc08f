// The player's progress, kept in the preferences.
#pragma once

#include <string>

#include "common/flow/base_context.h"

namespace strandix {

class UserContext : public BaseContext {
public:
    static constexpr int kFirstLevel = 1;

    void Init() override {}

    // The level being played, or the one just won until the player moves on.
    int GetProgressionLevel() const;
    void SetProgressionLevel(int level);
    std::string GetUserId() const { return {}; }
};

}  // namespace strandix
