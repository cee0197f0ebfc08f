// Walks the shown part of the scene and lines its renderers up in drawing order.
#pragma once

#include <compare>
#include <optional>
#include <span>
#include <vector>

namespace strandix {

class Renderer;
class SceneObject;
class Sortable;

class DrawQueue {
public:
    // Lower places are drawn first.
    struct Place {
        int layer;
        int order;
        float nearness;
        int sequence;

        auto operator<=>(const Place&) const = default;
    };

    // What an object inherits from the groups and canvases above it.
    struct Scope {
        std::optional<Place> group;
        float opacity = 1;
        bool onCanvas = false;
    };

    struct Item {
        const Renderer* renderer;
        Place place;
        Scope scope;
    };

    // The span is good until the next call.
    std::span<const Item> Gather(const SceneObject& root);

    // For Component::OnGather. All but the first hold for the component's object and everything under it.
    void Add(const Renderer& renderer);
    void OpenGroup(const Sortable& group);
    void OpenCanvas(const Sortable& canvas);
    void Fade(float opacity) { m_Scope.opacity *= opacity; }

private:
    void Visit(const SceneObject& object);
    Place NextPlace(const Sortable& sortable);

    std::vector<Item> m_Items;
    Scope m_Scope;
    int m_Sequence = 0;
};

}  // namespace strandix
