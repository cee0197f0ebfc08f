// Builds the pieces of the puzzle: the templates behind the pools, and the tutorial's hand.
#pragma once

#include <vector>

#include "common/pools/item_pooler.h"
#include "engine/scene/scene_object.h"

namespace strandix {

// One definition for each pool: the node, both lines, the dot and the seven effects.
std::vector<ItemTemplate> BuildPieceTemplates(SceneObject& parent);

// Hidden, with its fingertip on its origin, and drawn over everything else that the tutorial lifts.
SceneObject& BuildTutorialHand(SceneObject& parent);

}  // namespace strandix
