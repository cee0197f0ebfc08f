// The scene owns every object, makes the life-cycle calls on their components, and destroys objects
// at the end of the frame.
//
// Objects are made by builder functions. Components hear of their creation only when the outermost builder
// has returned, so a builder can add and wire them in any order. A template is a built object that lies
// dormant; a clone is its builder run again.
#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/service.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace strandix {

class Scene : public Service<Scene> {
public:
    Scene();
    ~Scene();

    static SceneObject& Root() { return *Self().m_Root; }
    // Every object but the root, templates included.
    static int ObjectCount() { return static_cast<int>(Self().m_Objects.size()); }

    static SceneObject& Build(std::string name, const Builder& builder, SceneObject& parent = Root());
    // A template is never shown and its components get no calls, whatever its active flag says.
    static SceneObject& BuildTemplate(std::string name, Builder builder, SceneObject& parent = Root());

    // A new object from a template, with the template's name, local pose and active flag.
    static SceneObject& Clone(const SceneObject& original, SceneObject& parent = Root());
    // Clones the template that a component belongs to, and returns the clone's counterpart of it.
    template <std::derived_from<Component> T>
    static T& Clone(const T& original, SceneObject& parent = Root()) {
        return static_cast<T&>(CloneComponent(original, parent));
    }

    // The engine's side: the phases of a frame, and the app's life cycle.
    void StartPending();
    void Update();
    void LateUpdate();
    void DestroyDue();
    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);
    void NotifyQuit();

private:
    friend class Component;
    friend class SceneObject;

    struct Doomed {
        Ref<SceneObject> object;
        double time;
    };

    static Component& CloneComponent(const Component& original, SceneObject& parent);
    SceneObject& CreateObject(std::string name, SceneObject& parent);
    void Register(Component& component);
    void DeliverCreation();
    void DestroyNow(const std::vector<Ref<SceneObject>>& objects);
    template <class Call>
    void CallLive(Call call);

    std::unique_ptr<SceneObject> m_Root;
    std::vector<std::unique_ptr<SceneObject>> m_Objects;
    std::vector<Component*> m_Components;
    std::vector<Component*> m_AwaitingCreation;
    std::vector<Ref<Component>> m_AwaitingStart;
    std::vector<Doomed> m_Doomed;
    int m_BuildDepth = 0;
};

}  // namespace strandix
