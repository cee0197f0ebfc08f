/*
 * Changes scene objects and their direct children, and lists whole subtrees. Access by index goes
 * through CheckedIndex, so a bad index throws before anything is destroyed or moved.
 */
#include "common/helpers/transform_extension.h"

#include <stdexcept>

namespace strandix::TransformExtension {

namespace {

int ChildCount(const SceneObject& parent) {
    return static_cast<int>(parent.Children().size());
}

int CheckedIndex(const SceneObject& parent, int index) {
    if (index < 0 || index >= ChildCount(parent)) throw std::out_of_range("there is no such child");
    return index;
}

SceneObject& ChildAt(const SceneObject& parent, int index) {
    return *parent.Children()[CheckedIndex(parent, index)];
}

}  // namespace

void SetActive(SceneObject& transform, bool enable) {
    transform.SetActive(enable);
}

void SetActive(Component& control, bool enable) {
    control.Object().SetActive(enable);
}

void ResetTransform(SceneObject& transform) {
    // The position is set in world space but rotation and scale relative to the parent, so a
    // turned or scaled parent still shows in the result.
    transform.SetPosition(Vector3(0));
    transform.SetLocalRotation(kNoRotation);
    transform.SetLocalScale(Vector3(1));
}

void DestroyAllChildren(SceneObject& gameObject) {
    for (SceneObject* child : gameObject.Children()) child->Destroy();
}

void DestroyChildAt(SceneObject& transform, int index) {
    ChildAt(transform, index).Destroy();
}

void SetActiveAllChildren(SceneObject& gameObject, bool enable) {
    // A copy, since a child may rearrange its siblings as it is shown or hidden.
    const std::vector children(gameObject.Children().begin(), gameObject.Children().end());
    for (SceneObject* child : children) child->SetActive(enable);
}

void ChangeChildIndex(SceneObject& transform, int from, int to) {
    // Both indices are checked before the child moves, so a bad `to` leaves the order as it was.
    ChildAt(transform, from).SetSiblingIndex(CheckedIndex(transform, to));
}

void MoveChildToFirst(SceneObject& transform, int index) {
    ChangeChildIndex(transform, index, 0);
}

void MoveChildToLast(SceneObject& transform, int index) {
    // Without children the target is -1, and the call throws.
    ChangeChildIndex(transform, index, ChildCount(transform) - 1);
}

std::vector<Ref<SceneObject>> GetAllChildren(SceneObject& rootTransform) {
    std::vector<Ref<SceneObject>> objects{rootTransform};
    // The list is its own queue: a root with children A and B, where A has a child C, gives root,
    // A, B, C. It is walked by index because inserting may reallocate it and invalidate iterators.
    for (std::size_t visited = 0; visited < objects.size(); ++visited) {
        const auto children = objects[visited]->Children();
        objects.insert(objects.end(), children.begin(), children.end());
    }
    return objects;
}

}  // namespace strandix::TransformExtension
