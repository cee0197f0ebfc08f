// A piece of behaviour or look attached to a scene object, and the calls that the scene makes on it.
#pragma once

#include "engine/core/ref.h"
#include "engine/scene/scene_object.h"
#include "engine/time/routine.h"

namespace strandix {

class DrawQueue;

class Component : public Trackable {
public:
    // Not to be called from a constructor: the component is attached afterwards.
    SceneObject& Object() const { return *m_Object; }

    bool IsEnabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    // Enabled, on an object that is shown.
    bool IsLive() const { return m_Enabled && m_Object->IsActiveInHierarchy(); }

    // Runs the routine's first step at once. The routine ends early when this object is hidden or destroyed.
    // The handle is empty when it ended within that step, or did not start because the object is hidden.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

protected:
    // Once, when the builder that added it has finished, even if the object is hidden. Never on a template.
    virtual void OnCreate() {}
    // Whenever it becomes live, and ceases to be.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    // Once, after it first became live and before it is first updated or drawn.
    virtual void OnStart() {}
    // Every frame while live, in order of creation: before the tweens and routines, and after them.
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDestroy() {}

    // The app went to the background or came back; gained or lost focus; is about to end. Live ones only.
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnQuit() {}

    // For the components that take part in drawing.
    virtual void OnGather(DrawQueue& /*queue*/) {}

private:
    friend class DrawQueue;
    friend class Scene;
    friend class SceneObject;

    void SyncLiveness();

    SceneObject* m_Object = nullptr;
    bool m_Enabled = true;
    bool m_Created = false;
    bool m_WasLive = false;
    bool m_Started = false;
};

}  // namespace strandix
