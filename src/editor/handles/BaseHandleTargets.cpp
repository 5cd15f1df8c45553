/*
 * Decides what a handle acts on, where it sits and what is locked. SetTargets filters the
 * selection, derives a lock from it and, if the pivot mode asks for it, puts a CommonCenter object
 * in place of the targets. That object has one stand-by child for each real target; a drag moves
 * the centre, the stand-bys follow, and CarryRealTargets copies their poses to the real targets.
 * Locks pass through SetSharedLockObject, which adds those of the current flat mode to a copy.
 */
#include "editor/handles/BaseHandle.h"

#include <algorithm>
#include <unordered_set>

#include "editor/core/geometry/TransformUtility.h"
#include "editor/core/tools/LockAxes.h"
#include "editor/handles/BaseHandleModel.h"
#include "editor/handles/LockedParts.h"
#include "engine/render/Camera.h"
#include "engine/scene/StaticMarker.h"

namespace Quorvex::Gripworks {

using namespace Vircom;
using enum RuntimeHandleAxis;
using Transforms = BaseHandle::Transforms;

namespace {

/// The cosine from which a view counts as running along an axis.
constexpr float FlatViewCosine = 0.98f;

// Pairs a flat mode with the axis that its view runs along: whoever looks along Z sees the XY
// plane.
struct FlatMode {
    BaseHandle::Mode Mode;
    RuntimeHandleAxis Viewed;
};
constexpr FlatMode FlatModes[] = {
    {BaseHandle::Mode::XY2D, Z}, {BaseHandle::Mode::XZ2D, Y}, {BaseHandle::Mode::YZ2D, X}};

// Drops null, unsaved and repeated targets, and keeps the rest in the order of their first
// appearance. The callers below rely on the result having no nulls.
Transforms Editable(const Transforms& targets) {
    Transforms kept;
    std::unordered_set<const Transform*> seen;
    for (Transform* target : targets)
        if (target && !HasAny(target->Object().HideFlags, HideFlags::DontSave) && seen.insert(target).second)
            kept.emplace_back(target);
    return kept;
}

// Drops each target that has another target anywhere above it, since it moves along with that one
// and would otherwise move twice. Of A, its grandchild C and an unrelated B, it keeps A and B.
Transforms TopMost(Transforms targets) {
    const std::unordered_set<const Transform*> all(targets.begin(), targets.end());
    std::erase_if(targets, [&](const Transform* target) {
        const Transform* ancestor = target->Parent();
        while (ancestor && !all.contains(ancestor)) ancestor = ancestor->Parent();
        return ancestor != nullptr;
    });
    return targets;
}

// One lock for the whole selection. A single static target is enough to lock position, rotation
// and scale for all of them.
BaseHandle::LockPtr LockOf(const Transforms& targets) {
    std::vector<LockAxes*> components;
    bool anyStatic = false;
    for (const Transform* target : targets) {
        if (auto* component = target->GetComponent<LockAxes>()) components.push_back(component);
        anyStatic |= target->GetComponent<StaticMarker>() != nullptr;
    }
    auto lock = std::make_shared<LockObject>(LockAxes::Eval(std::move(components)));
    if (anyStatic) {
        LockedParts::AddPosition(*lock, XYZ);
        LockedParts::AddRotation(*lock, XYZ | Free | Screen);
        LockedParts::AddScale(*lock, XYZ);
    }
    return lock;
}

} // namespace

void BaseHandle::SetTargets(Transforms targets) {
    // The old targets keep their undo step, and the new ones are not swept along.
    if (m_isDragging) EndDrag();
    // Must come before the new list is stored, as the stand-bys are matched by index to the old
    // one.
    DestroyCommonCenter(true);
    m_realTargets = targets;
    GetActiveRealTargets();
    // Runs on the real targets first, even if a common centre follows, because their lock is the
    // one that CreateCommonCenter keeps.
    SetTargets_Internal(std::move(targets));
    if (!m_targets.empty() && UseCommonCenter()) CreateCommonCenter();
}

void BaseHandle::GetActiveRealTargets() {
    m_realTargets = Editable(*m_realTargets);
    m_activeRealTargets = TopMost(*m_realTargets);
}

void BaseHandle::SetTargets_Internal(Transforms targets) {
    m_targets = Editable(targets);
    m_activeTargets = TopMost(m_targets);
    // Set before the test for an empty list, so that clearing the selection also replaces the old
    // lock.
    SetSharedLockObject(LockOf(m_activeTargets));
    if (m_activeTargets.empty()) return;
    GetTransform().SetPosition(m_activeTargets.front()->Position());
    if (IsStarted() && m_awake && Model) SyncModelTransform();
}

void BaseHandle::SetTargetsKeepingLock(Transforms targets) {
    // The given lock and not the shared one, which may already contain the locks of a flat mode.
    // SetTargets replaces both by what it derives from the targets.
    const LockPtr lock = m_givenLockObject;
    SetTargets(std::move(targets));
    SetSharedLockObject(lock);
}

// Follows the first active target under local pivot rotation. Under any other, or without a
// target, the handle stays aligned with the world.
Quat BaseHandle::Rotation() const {
    const Transform* first = ActiveRealTargets().empty() ? nullptr : ActiveRealTargets().front().Get();
    return first && PivotRotation() == RuntimePivotRotation::Local ? first->Rotation() : Quat::Identity;
}

RuntimePivotMode BaseHandle::PivotMode() const {
    if (m_sharedLockObject && m_sharedLockObject->PivotMode) return *m_sharedLockObject->PivotMode;
    return Editor() ? Tools().PivotMode() : RuntimePivotMode::Pivot;
}

RuntimePivotRotation BaseHandle::PivotRotation() const {
    if (m_sharedLockObject && m_sharedLockObject->PivotRotation) return *m_sharedLockObject->PivotRotation;
    return Editor() ? Tools().PivotRotation() : RuntimePivotRotation::Local;
}

Vec3 BaseHandle::CustomPivot() const { return Tools().CustomPivotPosition; }

Vec3 BaseHandle::GetCenterPosition(const Transform& target) const { return TransformUtility::GetCenter(target); }

// A centre makes sense only for two or more targets, while a custom pivot lies apart from even a
// single one.
bool BaseHandle::UseCommonCenter() const {
    if (PivotMode() == RuntimePivotMode::Center) return RealTargets().size() > 1;
    return PivotMode() == RuntimePivotMode::Custom && !ActiveTargets().empty();
}

Vec3 BaseHandle::GetCommonCenterPosition() const {
    if (PivotMode() == RuntimePivotMode::Custom) return CustomPivot();
    return TransformUtility::GetCommonCenter({m_targets.begin(), m_targets.end()});
}

void BaseHandle::CreateCommonCenter() {
    const Vec3 position = GetCommonCenterPosition();
    m_commonCenter = &SceneObject::Create("CommonCenter").GetTransform();
    m_commonCenter->SetParent(GetTransform().Parent());
    m_commonCenter->SetPose(position, Rotation());
    // One stand-by for each real target and in the same order: AlignStandBys and CarryRealTargets
    // pair them by index.
    for (const Transform* target : *m_realTargets) {
        Transform& standBy =
            SceneObject::Create("ActiveTarget " + target->Object().Name, m_commonCenter).GetTransform();
        standBy.SetPose(target->Position(), target->Rotation());
        standBy.SetLocalScale(target->LocalScale());
        m_commonCenterTarget.emplace_back(&standBy);
    }
    // SetTargets_Internal is about to derive a lock from the bare centre object, which would lose
    // that of the real targets, so it is put back afterwards.
    const LockPtr lockOfRealTargets = m_givenLockObject;
    SetTargets_Internal({m_commonCenter});
    SetSharedLockObject(lockOfRealTargets);
}

void BaseHandle::DestroyCommonCenter(bool immediate) {
    // Immediate removal leaves no old centre in the scene by the time SetTargets creates the next
    // one.
    if (m_commonCenter && immediate) DestroyImmediate(&m_commonCenter->Object());
    else if (m_commonCenter) Destroy(&m_commonCenter->Object());
    m_commonCenter = nullptr;
    m_commonCenterTarget.clear();
}

// Something else may have moved the targets since the stand-bys were made, and a drag must not put them back.
void BaseHandle::AlignStandBys() {
    for (size_t i = 0; m_realTargets && i < m_commonCenterTarget.size(); ++i)
        if (const Transform* target = m_realTargets->at(i); target && m_commonCenterTarget[i])
            m_commonCenterTarget[i]->SetPose(target->Position(), target->Rotation());
}

void BaseHandle::CarryRealTargets() {
    if (!m_commonCenter || !m_realTargets || !UseCommonCenter()) return;
    // A target below another one is carried by that one already.
    const std::unordered_set<Ref<Transform>> topMost(m_activeRealTargets.begin(), m_activeRealTargets.end());
    for (size_t i = 0; i < m_commonCenterTarget.size(); ++i) {
        const Ref<Transform>& target = m_realTargets->at(i);
        const Transform* standBy = m_commonCenterTarget[i];
        if (!target || !standBy || !topMost.contains(target)) continue;
        target->SetPose(standBy->Position(), standBy->Rotation());
        target->SetLocalScale(standBy->LossyScale());
    }
}

// Lets the other active handles of the same editor follow, so that their centres agree with this
// one. Handles without a centre are left alone.
void BaseHandle::ShareCommonCenter() const {
    if (!m_commonCenter) return;
    for (const BaseHandle* other : m_allHandles) {
        if (other == this || !other->m_commonCenter || other->Editor() != Editor() || !other->Object().ActiveSelf())
            continue;
        other->m_commonCenter->SetPose(m_commonCenter->Position(), m_commonCenter->Rotation());
        other->m_commonCenter->SetLocalScale(m_commonCenter->LocalScale());
    }
}

void BaseHandle::Refresh() {
    const Transforms targets = Editable(RealTargets());
    if (!m_commonCenter || targets.empty()) return;
    Vec3 sum;
    for (const Transform* target : targets) sum += GetCenterPosition(*target);
    // The centre goes to the mean of the targets' centres: with two at x = 0 and x = 6, to x = 3.
    // This shifts the stand-bys as well while the real targets stay put, and AlignStandBys brings
    // them back together when the next drag begins.
    m_commonCenter->SetPose(sum / float(targets.size()), Rotation());
    ShareCommonCenter();
    GetTransform().SetPosition(m_commonCenter->Position());
    if (Model) SyncModelTransform();
}

void BaseHandle::OnPivotModeChanged() {
    SetTargets(RealTargets());
    // Done after SetTargets, which fills the list again.
    if (PivotMode() == RuntimePivotMode::Pivot) m_realTargets.reset();
    if (const Transform* target = Target()) GetTransform().SetPosition(target->Position());
    TryRefreshCommandBuffer();
}

void BaseHandle::OnPivotRotationChanged() {
    TryRefreshCommandBuffer();
    // The centre took its rotation when it was made, so it has to be rebuilt to turn.
    if (m_commonCenter) SetTargets(RealTargets());
}

// A history step may move the real targets without their centre, so the centre is built again
// around them. A handle whose sole target is itself is left as it is.
void BaseHandle::RecenterAfterHistoryStep() {
    if (PivotMode() == RuntimePivotMode::Pivot || !m_realTargets) return;
    if (*m_realTargets != Transforms{&GetTransform()}) SetTargets(*m_realTargets);
}

void BaseHandle::SetSharedLockObject(LockPtr lock) {
    if (lock && Editor()) lock->SetGlobalLock(Tools().LockAxes());
    // The given lock is remembered without any mode locks, so that each change of mode can start
    // from it afresh.
    m_sharedLockObject = m_givenLockObject = lock;
    for (const auto& [mode, viewed] : FlatModes) {
        if (mode != m_currentMode) continue;
        // A copy, since the mode's locks would otherwise stay in the given lock after the mode is
        // left.
        m_sharedLockObject = std::make_shared<Vircom::LockObject>(lock ? *lock : Vircom::LockObject{});
        // Needed again for the case of a null lock, where the copy is a new object that has not
        // received the tools' locks.
        if (Editor()) m_sharedLockObject->SetGlobalLock(Tools().LockAxes());
        AddModeLock(*m_sharedLockObject, viewed);
    }
    PassLockToModel();
}

BaseHandle::LockPtr BaseHandle::LockObject() const {
    // Callers get a copy, so changes to it have no effect until they come back through
    // SetLockObject.
    return m_givenLockObject ? std::make_shared<Vircom::LockObject>(*m_givenLockObject) : nullptr;
}

void BaseHandle::SetLockObject(const Vircom::LockObject* lock) {
    SetSharedLockObject(lock ? std::make_shared<Vircom::LockObject>(*lock) : nullptr);
}

void BaseHandle::OnLockAxesChanged() {
    // Passing the same lock in again picks up the present LockAxes of the tools.
    SetSharedLockObject(m_givenLockObject);
    TryRefreshCommandBuffer();
}

void BaseHandle::SetCurrentMode(Mode mode) {
    if (mode == m_currentMode) return;
    m_currentMode = mode;
    SetSharedLockObject(m_givenLockObject);
}

void BaseHandle::UpdateCurrentMode() {
    // The mode, and with it the lock, stays fixed during a drag, so that no axis gets locked while
    // it is being pulled.
    if (m_isDragging) return;
    const Camera& camera = WindowCamera();
    const Transform& eye = camera.GetTransform();
    // An orthographic camera looks the same way everywhere. In perspective the direction depends
    // on where the handle stands.
    const Vec3 view = camera.Orthographic ? eye.Forward() : (Position() - eye.Position()).Normalized();
    const auto* flat = std::ranges::find_if(FlatModes, [&](const FlatMode& candidate) {
        // The absolute value accepts a view from either side. The limit of 0.98 is about 11
        // degrees: 5 degrees off Z gives 0.996 and the mode XY2D, while 20 degrees gives 0.94 and
        // no match. At right angles to one another, no two axes can match at once.
        return std::abs(Dot(view, Rotation() * DirectionOf(candidate.Viewed))) >= FlatViewCosine;
    });
    SetCurrentMode(flat == std::end(FlatModes) ? Mode::XYZ3D : flat->Mode);
}

} // namespace Quorvex::Gripworks
