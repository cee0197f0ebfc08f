// A node of the scene tree: a name, an active flag, a pose relative to its parent, and components.
// An object is its own transform.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace strandix {

class Component;
class SceneObject;

// Fills a new, empty object with its components and children.
using Builder = std::function<void(SceneObject&)>;

// What stays the same when an object changes parent.
enum class Keep { WorldPose, LocalPose };

class SceneObject final : public Trackable {
public:
    ~SceneObject() override;

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }

    // An object is shown when it and all its ancestors are active, and none of them is a template.
    bool IsActive() const { return m_Active; }
    bool IsActiveInHierarchy() const { return m_ActiveInHierarchy; }
    void SetActive(bool active);

    // Destroys the object and its descendants at the end of the frame in which the delay runs out.
    void Destroy(float delay = 0);

    // Hierarchy. Only the scene's root has no parent.

    SceneObject* Parent() const { return m_Parent; }
    void SetParent(SceneObject& parent, Keep keep = Keep::WorldPose);
    // In sibling order. The span does not survive a change to the children.
    std::span<SceneObject* const> Children() const { return m_Children; }
    SceneObject& AddChild(std::string name, Vector3 localPosition = Vector3(0));
    // The first descendant with this name, depth first.
    SceneObject* FindDescendant(std::string_view name) const;
    // Whether this is `ancestor` or one of its descendants.
    bool IsWithin(const SceneObject& ancestor) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    // Pose. Without "Local" it is in world space.

    Vector3 LocalPosition() const { return m_LocalPosition; }
    Quaternion LocalRotation() const { return m_LocalRotation; }
    Vector3 LocalScale() const { return m_LocalScale; }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalScale(Vector3 scale);

    Vector3 Position() const { return WorldMatrix()[3]; }
    Quaternion Rotation() const;
    // The product of the scales down to this object.
    Vector3 WorldScale() const;
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);

    const Matrix& WorldMatrix() const;
    Vector3 ToWorld(Vector3 localPoint) const { return WorldMatrix() * glm::vec4(localPoint, 1); }
    Vector3 ToLocal(Vector3 worldPoint) const;

    // The point of the parent from which the local position is measured. UI layout moves it.
    void SetAnchorPoint(Vector2 point);

    // Components.

    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }

    // The first component that is a T, or null. T may be an interface.
    template <class T>
    T* Get() const {
        for (const auto& component : m_Components) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    // The first T on this object or its ancestors, nearest first.
    template <class T>
    T* GetInParents() const {
        if (T* match = Get<T>()) return match;
        return m_Parent ? m_Parent->GetInParents<T>() : nullptr;
    }

    // Every T on this object and its active descendants (or all of them), in hierarchy order.
    template <class T>
    std::vector<T*> GetInChildren(bool includeInactive = false) const {
        std::vector<T*> matches;
        for (Component* component : ComponentsWithin(includeInactive)) {
            if (auto* match = dynamic_cast<T*>(component)) matches.push_back(match);
        }
        return matches;
    }

private:
    friend class DrawQueue;
    friend class Scene;

    explicit SceneObject(std::string name);

    void Attach(std::unique_ptr<Component> component);
    std::vector<Component*> ComponentsWithin(bool includeInactive) const;
    void AppendComponents(std::vector<Component*>& list, bool includeInactive) const;
    bool IsPartOfTemplate() const;
    void LinkTo(SceneObject* parent);
    void RefreshActivity();
    bool PropagateActivity();
    void InvalidateWorldMatrix();

    std::string m_Name;
    SceneObject* m_Parent = nullptr;
    std::vector<SceneObject*> m_Children;
    std::vector<std::unique_ptr<Component>> m_Components;
    // Set on a template, and on nothing else.
    Builder m_TemplateBuilder;

    Vector3 m_LocalPosition{0};
    Quaternion m_LocalRotation = kNoRotation;
    Vector3 m_LocalScale{1};
    Vector2 m_AnchorPoint{0};
    mutable Matrix m_WorldMatrix{1};
    mutable bool m_WorldMatrixStale = true;

    bool m_Active = true;
    bool m_ActiveInHierarchy = true;
    bool m_Dying = false;
};

}  // namespace strandix
