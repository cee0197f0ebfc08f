// Small operations on a scene object and its direct children. An index outside the children throws
// std::out_of_range.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace strandix::TransformExtension {

void SetActive(SceneObject& transform, bool enable);
// Shows or hides the object of a button, a label or a text field.
void SetActive(Component& control, bool enable);

// To the world's origin, with no rotation or scale of its own.
void ResetTransform(SceneObject& transform);

void DestroyAllChildren(SceneObject& gameObject);
void DestroyChildAt(SceneObject& transform, int index);
void SetActiveAllChildren(SceneObject& gameObject, bool enable);

void ChangeChildIndex(SceneObject& transform, int from, int to);
void MoveChildToFirst(SceneObject& transform, int index);
void MoveChildToLast(SceneObject& transform, int index);

// The root and all its descendants, breadth first.
std::vector<Ref<SceneObject>> GetAllChildren(SceneObject& rootTransform);

}  // namespace strandix::TransformExtension
