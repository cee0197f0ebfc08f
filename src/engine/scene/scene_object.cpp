/*
 * Keeps the tree links, activity flags and poses of objects in step. Pose setters only mark cached
 * matrices stale, and WorldMatrix rebuilds them on demand, ancestors first. Activity runs from
 * parent to child: PropagateActivity settles the flags, then RefreshActivity informs the
 * components. LinkTo changes the links and leaves activity alone, so a caller that moves an object
 * must refresh it afterwards.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/scene.h"
#include "engine/time/frame_time.h"
#include "engine/time/routine_runner.h"

namespace strandix {
namespace {

// An axis that has been scaled to nothing stays at nothing.
Vector3 Unscale(Vector3 v, Vector3 scale) {
    // For example, (4, 3, 0) with scale (2, 0, 1) gives (2, 0, 0), with no division by zero.
    for (int axis = 0; axis < 3; ++axis) v[axis] = scale[axis] == 0 ? 0 : v[axis] / scale[axis];
    return v;
}

}  // namespace

SceneObject::SceneObject(std::string name) : m_Name(std::move(name)) {}

SceneObject::~SceneObject() = default;

void SceneObject::SetActive(bool active) {
    m_Active = active;
    RefreshActivity();
}

void SceneObject::Destroy(float delay) {
    // The root has no parent and so ignores this. Others are only queued, so references to them
    // hold until DestroyDue.
    if (m_Parent) Scene::Self().m_Doomed.push_back({this, Time::Now() + delay});
}

void SceneObject::SetParent(SceneObject& parent, Keep keep) {
    if (&parent == m_Parent) return;
    // A cycle would make every walk up the parents endless.
    if (parent.IsWithin(*this)) throw std::logic_error("an object cannot become its own descendant");

    // The world pose is read through the old parent, so this must come before LinkTo. A world
    // scale of 2 under a new parent of scale 4 becomes a local scale of 0.5.
    if (keep == Keep::WorldPose) {
        m_LocalPosition = parent.ToLocal(Position()) - Vector3(m_AnchorPoint, 0);
        m_LocalRotation = glm::inverse(parent.Rotation()) * Rotation();
        m_LocalScale = Unscale(WorldScale(), parent.WorldScale());
    }
    LinkTo(&parent);
    RefreshActivity();
}

SceneObject& SceneObject::AddChild(std::string name, Vector3 localPosition) {
    SceneObject& child = Scene::Self().CreateObject(std::move(name), *this);
    child.SetLocalPosition(localPosition);
    return child;
}

SceneObject* SceneObject::FindDescendant(std::string_view name) const {
    // The whole subtree of one child is searched before the next child, hidden objects included.
    for (SceneObject* child : m_Children) {
        if (child->m_Name == name) return child;
        if (SceneObject* match = child->FindDescendant(name)) return match;
    }
    return nullptr;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (m_Parent && m_Parent->IsWithin(ancestor));
}

int SceneObject::SiblingIndex() const {
    if (!m_Parent) return 0;
    return static_cast<int>(std::ranges::find(m_Parent->m_Children, this) - m_Parent->m_Children.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    if (!m_Parent) return;
    auto& siblings = m_Parent->m_Children;
    // Removed first, so the index counts the other siblings only: in A, B, C, moving A to 1 gives
    // B, A, C. An index past the end puts it last.
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

void SceneObject::SetLocalPosition(Vector3 position) {
    m_LocalPosition = position;
    InvalidateWorldMatrix();
}

void SceneObject::SetLocalRotation(Quaternion rotation) {
    m_LocalRotation = rotation;
    InvalidateWorldMatrix();
}

void SceneObject::SetLocalScale(Vector3 scale) {
    m_LocalScale = scale;
    InvalidateWorldMatrix();
}

Quaternion SceneObject::Rotation() const {
    return m_Parent ? m_Parent->Rotation() * m_LocalRotation : m_LocalRotation;
}

Vector3 SceneObject::WorldScale() const {
    // Multiplied axis by axis, without regard to the rotations in between.
    return m_Parent ? m_Parent->WorldScale() * m_LocalScale : m_LocalScale;
}

void SceneObject::SetPosition(Vector3 position) {
    // WorldMatrix adds the anchor point, so it is taken off here: a target at 5 in the parent with
    // an anchor at 2 is stored as 3.
    SetLocalPosition((m_Parent ? m_Parent->ToLocal(position) : position) - Vector3(m_AnchorPoint, 0));
}

void SceneObject::SetRotation(Quaternion rotation) {
    SetLocalRotation(m_Parent ? glm::inverse(m_Parent->Rotation()) * rotation : rotation);
}

const Matrix& SceneObject::WorldMatrix() const {
    if (m_WorldMatrixStale) {
        Matrix local = glm::mat4_cast(m_LocalRotation);
        // Scaling the columns of the rotation means that a point is scaled first, then rotated,
        // then moved.
        for (int axis = 0; axis < 3; ++axis) local[axis] *= m_LocalScale[axis];
        local[3] = glm::vec4(m_LocalPosition + Vector3(m_AnchorPoint, 0), 1);
        m_WorldMatrix = m_Parent ? m_Parent->WorldMatrix() * local : local;
        m_WorldMatrixStale = false;
    }
    return m_WorldMatrix;
}

Vector3 SceneObject::ToLocal(Vector3 worldPoint) const {
    // Undoes WorldMatrix step by step, outermost ancestor first, then offset, rotation and scale.
    // Inverting the matrix instead would fail for an axis scaled to zero.
    const Vector3 inParent = m_Parent ? m_Parent->ToLocal(worldPoint) : worldPoint;
    const Vector3 offset = inParent - m_LocalPosition - Vector3(m_AnchorPoint, 0);
    return Unscale(glm::inverse(m_LocalRotation) * offset, m_LocalScale);
}

void SceneObject::SetAnchorPoint(Vector2 point) {
    if (point == m_AnchorPoint) return;
    m_AnchorPoint = point;
    InvalidateWorldMatrix();
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    // Must precede Register, which may call OnCreate at once, and that may use Object().
    component->m_Object = this;
    Component& attached = *m_Components.emplace_back(std::move(component));
    // Components of a template are never registered, which is why the scene makes no calls on
    // them.
    if (!IsPartOfTemplate()) Scene::Self().Register(attached);
}

std::vector<Component*> SceneObject::ComponentsWithin(bool includeInactive) const {
    std::vector<Component*> list;
    AppendComponents(list, includeInactive);
    return list;
}

void SceneObject::AppendComponents(std::vector<Component*>& list, bool includeInactive) const {
    for (const auto& component : m_Components) list.push_back(component.get());
    for (const SceneObject* child : m_Children) {
        // Only the flags of descendants are checked. The object on which the search starts
        // contributes its components even when it is hidden.
        if (includeInactive || child->m_Active) child->AppendComponents(list, includeInactive);
    }
}

bool SceneObject::IsPartOfTemplate() const {
    return m_TemplateBuilder || (m_Parent && m_Parent->IsPartOfTemplate());
}

void SceneObject::LinkTo(SceneObject* parent) {
    if (m_Parent) std::erase(m_Parent->m_Children, this);
    m_Parent = parent;
    // The object becomes the last sibling under its new parent.
    if (m_Parent) m_Parent->m_Children.push_back(this);
    InvalidateWorldMatrix();
}

// Every flag is settled before any component hears of it, since a component may change the tree again.
void SceneObject::RefreshActivity() {
    // Nothing changes for the components when, say, an object is activated under a hidden parent.
    if (!PropagateActivity()) return;
    if (!m_ActiveInHierarchy) RoutineRunner::StopHidden();
    // Inactive ones are included because they may just have been hidden; SyncLiveness skips those
    // whose state is the same.
    for (Component* component : ComponentsWithin(true)) component->SyncLiveness();
}

bool SceneObject::PropagateActivity() {
    const bool shown =
        m_Active && !m_Dying && !m_TemplateBuilder && (!m_Parent || m_Parent->m_ActiveInHierarchy);
    // The children depend on this flag alone and not on what lies above, so if it stays the same
    // the subtree needs no visit.
    if (shown == m_ActiveInHierarchy) return false;
    m_ActiveInHierarchy = shown;
    for (SceneObject* child : m_Children) child->PropagateActivity();
    return true;
}

// A matrix is only ever computed after its parent's, so below a stale one all are stale already.
void SceneObject::InvalidateWorldMatrix() {
    if (m_WorldMatrixStale) return;
    m_WorldMatrixStale = true;
    for (SceneObject* child : m_Children) child->InvalidateWorldMatrix();
}

}  // namespace strandix
