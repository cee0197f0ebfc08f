// The builders of the single pieces. Each fills an empty object and leaves it hidden.
#pragma once

#include <vector>

#include "common/pools/item_pooler.h"
#include "engine/scene/scene_object.h"

namespace strandix {

void BuildNode(SceneObject& object);
void BuildEditorNode(SceneObject& object);

void BuildNormalLine(SceneObject& object);
void BuildColoredLine(SceneObject& object);

// All the dots that one such builder makes share a skeleton.
Builder JellyDotBuilder();

// The dots that the game does not use: the two other themes, and the two for trying out physics.
void BuildHalfDiscDot(SceneObject& object);
void BuildTrailingDot(SceneObject& object);
void BuildBoneProbe(SceneObject& object);
void BuildPushProbe(SceneObject& object);

// The templates of the seven effects.
std::vector<ItemTemplate> BuildEffectTemplates(SceneObject& parent);

}  // namespace strandix
