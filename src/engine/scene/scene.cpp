/*
 * Keeps objects and components in order of creation and drives their life cycle. Build holds back
 * creation calls while a builder runs; once the outermost returns, DeliverCreation makes them and
 * then enables what is live. Each phase of a frame first starts what has newly come to life, then
 * visits the components that are live and started. Destroy requests wait in a list until
 * DestroyDue, which makes the last calls before it frees anything.
 */
#include "engine/scene/scene.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/log.h"
#include "engine/time/frame_time.h"

namespace strandix {

Scene::Scene() : m_Root(new SceneObject("Root")) {}

// Later objects may lean on earlier ones, so they go first.
Scene::~Scene() {
    while (!m_Root->m_Children.empty()) DestroyNow({m_Root->m_Children.back()});
}

SceneObject& Scene::Build(std::string name, const Builder& builder, SceneObject& parent) {
    Scene& scene = Self();
    SceneObject& object = scene.CreateObject(std::move(name), parent);
    const std::size_t awaitingBefore = scene.m_AwaitingCreation.size();

    ++scene.m_BuildDepth;
    try {
        builder(object);
    } catch (...) {
        // What was half built never comes to life.
        --scene.m_BuildDepth;
        // Drops only what this build registered; the components of an outer builder keep waiting.
        scene.m_AwaitingCreation.resize(awaitingBefore);
        object.Destroy();
        throw;
    }
    --scene.m_BuildDepth;

    scene.DeliverCreation();
    return object;
}

SceneObject& Scene::BuildTemplate(std::string name, Builder builder, SceneObject& parent) {
    SceneObject& object = Self().CreateObject(std::move(name), parent);
    // Set before the builder runs, so that Attach registers none of the components and the
    // children start out hidden.
    object.m_TemplateBuilder = std::move(builder);
    object.PropagateActivity();
    object.m_TemplateBuilder(object);
    return object;
}

SceneObject& Scene::Clone(const SceneObject& original, SceneObject& parent) {
    if (!original.m_TemplateBuilder)
        throw std::logic_error("only a template can be cloned: " + original.m_Name);

    // The pose and flag are copied after the builder, so they override what it set, yet before any
    // OnCreate. Other changes made to the template since it was built do not carry over.
    const auto buildLikeOriginal = [&original](SceneObject& clone) {
        original.m_TemplateBuilder(clone);
        clone.SetLocalPosition(original.m_LocalPosition);
        clone.SetLocalRotation(original.m_LocalRotation);
        clone.SetLocalScale(original.m_LocalScale);
        clone.SetActive(original.m_Active);
    };
    return Build(original.m_Name, buildLikeOriginal, parent);
}

Component& Scene::CloneComponent(const Component& original, SceneObject& parent) {
    const auto& siblings = original.Object().m_Components;
    // The counterpart is found by its place in the list, so the builder must add the same
    // components in the same order on every run. The original must sit on the template object
    // itself, since Clone throws for a child of it.
    const auto place = std::ranges::find(siblings, &original, &std::unique_ptr<Component>::get);
    return *Clone(original.Object(), parent).m_Components.at(place - siblings.begin());
}

void Scene::StartPending() {
    // By index: starting one component may bring others to life.
    for (std::size_t i = 0; i < m_AwaitingStart.size(); ++i) {
        Component* component = m_AwaitingStart[i].Get();
        // An entry may be destroyed, queued twice or hidden again by now. A hidden one is queued
        // anew by SyncLiveness when it next becomes live.
        if (!component || component->m_Started || !component->m_WasLive) continue;
        component->m_Started = true;
        RunGuarded([component] { component->OnStart(); });
    }
    m_AwaitingStart.clear();
}

template <class Call>
void Scene::CallLive(Call call) {
    StartPending();
    // The count is fixed up front, so components added during these calls wait for the next phase.
    // Indexing is needed because such additions may reallocate the vector.
    for (std::size_t i = 0, count = m_Components.size(); i < count; ++i) {
        Component& component = *m_Components[i];
        if (component.m_WasLive && component.m_Started) RunGuarded([&] { call(component); });
    }
}

void Scene::Update() {
    CallLive([](Component& component) { component.OnUpdate(); });
}

void Scene::LateUpdate() {
    CallLive([](Component& component) { component.OnLateUpdate(); });
}

void Scene::NotifyPause(bool paused) {
    CallLive([paused](Component& component) { component.OnPause(paused); });
}

void Scene::NotifyFocus(bool focused) {
    CallLive([focused](Component& component) { component.OnFocus(focused); });
}

void Scene::NotifyQuit() {
    CallLive([](Component& component) { component.OnQuit(); });
}

void Scene::DestroyDue() {
    // Round again, since one destruction may ask for another.
    while (true) {
        std::vector<Ref<SceneObject>> due;
        std::erase_if(m_Doomed, [&due](const Doomed& doomed) {
            // An entry that is not yet due stays, unless its object is already gone.
            if (!Time::HasReached(doomed.time)) return !doomed.object;
            due.push_back(doomed.object);
            return true;
        });
        if (due.empty()) return;
        DestroyNow(due);
    }
}

void Scene::DestroyNow(const std::vector<Ref<SceneObject>>& objects) {
    for (const auto& handle : objects) {
        SceneObject* object = handle.Get();
        if (!object) continue;
        // Marked first, so that RefreshActivity hides the object and OnDisable comes before
        // OnDestroy.
        object->m_Dying = true;
        object->RefreshActivity();
        for (Component* component : object->ComponentsWithin(true)) {
            // Clearing the flag keeps OnDestroy to a single call when an object and its ancestor
            // are both in the list, and stops later OnEnable and OnDisable calls.
            if (std::exchange(component->m_Created, false))
                RunGuarded([component] { component->OnDestroy(); });
        }
    }

    // Whatever is cut off from the root now dies, wherever those last calls may have moved it.
    for (const auto& handle : objects) {
        if (SceneObject* object = handle.Get()) object->LinkTo(nullptr);
    }
    for (const auto& object : m_Objects) object->m_Dying = !object->IsWithin(*m_Root);
    // These raw pointers must go before the objects that own the components.
    std::erase_if(m_Components, [](const Component* component) { return component->Object().m_Dying; });
    std::erase_if(m_Objects, [](const auto& object) { return object->m_Dying; });
}

SceneObject& Scene::CreateObject(std::string name, SceneObject& parent) {
    SceneObject& object = *m_Objects.emplace_back(new SceneObject(std::move(name)));
    object.LinkTo(&parent);
    // A new object counts as shown until this takes over the state of its parent.
    object.PropagateActivity();
    return object;
}

void Scene::Register(Component& component) {
    m_Components.push_back(&component);
    m_AwaitingCreation.push_back(&component);
    // Outside a builder, OnCreate thus runs before Add returns.
    DeliverCreation();
}

void Scene::DeliverCreation() {
    if (m_BuildDepth > 0) return;
    // The list is taken away first, so that a component added during an OnCreate gets its own
    // nested delivery.
    const auto created = std::exchange(m_AwaitingCreation, {});
    for (Component* component : created) {
        RunGuarded([component] { component->OnCreate(); });
        component->m_Created = true;
    }
    // Enabling waits for the whole batch, so an OnEnable finds the others already created.
    for (Component* component : created) component->SyncLiveness();
}

}  // namespace strandix
