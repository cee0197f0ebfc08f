/*
 * Turns a pixel into a world point and tests that point in the local space of each live collider,
 * so that rotated and scaled boxes reduce to a plain rectangle test. Drawing order is looked up
 * only to settle ties in distance.
 */
#include "engine/physics/box_collider.h"

#include <cmath>
#include <utility>

#include "engine/graphics/camera.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/scene.h"

namespace strandix {
namespace {

// Distances closer than this count as equal.
constexpr float kTie = 1e-3f;

std::pair<int, int> DrawingPlaceOf(const BoxCollider& collider) {
    const auto renderers = collider.Object().GetInChildren<Renderer>();
    // Without a shown renderer the collider ranks as layer 0, order 0.
    if (renderers.empty()) return {};
    return {renderers.front()->SortingLayerIndex(), renderers.front()->sortingOrder};
}

}  // namespace

BoxCollider* Raycast(const Camera& camera, Vector2 pixel) {
    const Vector3 point = camera.ScreenToWorld(pixel);
    BoxCollider* best = nullptr;
    float bestDistance = 0;
    for (BoxCollider* collider : Scene::Root().GetInChildren<BoxCollider>()) {
        const SceneObject& object = collider->Object();
        const Vector2 scale = object.WorldScale();
        // ToLocal puts a collapsed axis at zero, so a box scaled to nothing could otherwise still
        // contain the point.
        if (!collider->IsLive() || scale.x * scale.y == 0) continue;
        if (!Rect::Around(collider->centre, collider->size).Contains(object.ToLocal(point))) continue;

        const float distance = Distance2D(point, object.ToWorld({collider->centre, 0}));
        const bool tied = best && std::abs(distance - bestDistance) < kTie;
        // Layers are compared before orders. On a full tie the later one in hierarchy order wins,
        // hence >= and not >.
        if (tied ? DrawingPlaceOf(*collider) >= DrawingPlaceOf(*best) : !best || distance < bestDistance) {
            best = collider;
            bestDistance = distance;
        }
    }
    return best;
}

}  // namespace strandix
