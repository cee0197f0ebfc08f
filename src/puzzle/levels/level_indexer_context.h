// The level order: which map each progression level plays. The first sixty play the maps in order, and five
// hundred more play them shuffled. The table is drawn up on the first start and kept in the preferences.
#pragma once

#include <array>
#include <vector>

#include "common/flow/base_context.h"

namespace strandix {

struct LevelIndexer {
    // The progression level, from 1.
    int levelIndex = 0;
    int levelMapId = 0;
};

struct LevelDict {
    std::vector<LevelIndexer> indexers;
};

class LevelIndexerContext : public BaseContext {
public:
    // The maps that are played only once.
    static constexpr std::array ExcludedLevel{1, 4, 8, 14, 21, 35, 51};

    // Loads the stored table, or builds and stores one when there is none that can be read.
    void Init() override;
    // The row of a progression level, or null.
    const LevelIndexer* FindLevelIndexer(int levelIndex) const;

private:
    LevelDict m_LevelDict;
};

}  // namespace strandix
