/*
 * Collects renderers by walking active objects from the root, parents before children, and then
 * sorts them. Live components add renderers and change the scope that their object's subtree
 * inherits; Visit restores the scope on the way out, so siblings are unaffected.
 */
#include "engine/graphics/drawing/draw_queue.h"

#include <algorithm>

#include "engine/graphics/renderer.h"

namespace strandix {

std::span<const DrawQueue::Item> DrawQueue::Gather(const SceneObject& root) {
    m_Items.clear();
    m_Scope = {};
    m_Sequence = 0;
    Visit(root);

    std::ranges::sort(m_Items, [](const Item& a, const Item& b) {
        // Members of one group share its sequence number and are sorted among themselves. Against
        // others they all stand at the group's place, so nothing comes between them.
        const Place& outerA = a.scope.group ? *a.scope.group : a.place;
        const Place& outerB = b.scope.group ? *b.scope.group : b.place;
        return outerA.sequence == outerB.sequence ? a.place < b.place : outerA < outerB;
    });
    return m_Items;
}

void DrawQueue::Add(const Renderer& renderer) {
    m_Items.push_back({&renderer, NextPlace(renderer)});
}

void DrawQueue::OpenGroup(const Sortable& group) {
    // The outermost group decides; one nested in it has no effect.
    if (!m_Scope.group) m_Scope.group = NextPlace(group);
}

void DrawQueue::OpenCanvas(const Sortable& canvas) {
    OpenGroup(canvas);
    m_Scope.onCanvas = true;
}

void DrawQueue::Visit(const SceneObject& object) {
    const Scope outer = m_Scope;
    const std::size_t firstItem = m_Items.size();
    for (const auto& component : object.m_Components) {
        if (component->m_WasLive) component->OnGather(*this);
    }
    // Only now is the scope known, whichever order the components came in.
    for (Item& item : std::span(m_Items).subspan(firstItem)) item.scope = m_Scope;

    for (const SceneObject* child : object.Children()) {
        if (child->IsActiveInHierarchy()) Visit(*child);
    }
    m_Scope = outer;
}

DrawQueue::Place DrawQueue::NextPlace(const Sortable& sortable) {
    // The unique sequence settles ties in scene order, so the sort need not be stable.
    return {sortable.SortingLayerIndex(), sortable.sortingOrder, -sortable.Object().Position().z,
            m_Sequence++};
}

}  // namespace strandix
