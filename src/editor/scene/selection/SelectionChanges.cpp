/*
 * Turns clicks, boxes and select-all into a new selection. A click takes its candidates from the
 * UI, then from drawn renderers, then from colliders, as far as the selection mode allows, and
 * Choose settles on one. Whatever the source, the result passes through Propose, where listeners
 * can change or cancel it, before the selection is written and SelectionChanged raised.
 */
#include <algorithm>

#include "editor/core/objects/ExposeToEditor.h"
#include "editor/core/objects/IRuntimeObjects.h"
#include "editor/core/root/IVire.h"
#include "editor/core/selection/RuntimeSelectionUtil.h"
#include "editor/core/undo/IRuntimeUndo.h"
#include "editor/core/windows/Pointer.h"
#include "editor/core/windows/RuntimeWindow.h"
#include "editor/scene/boxselection/BoxSelection.h"
#include "editor/scene/selection/RuntimeSelectionComponent.h"
#include "engine/core/OrderedSet.h"
#include "engine/physics/TerrainCollider.h"

namespace Quorvex::Gripworks {

using namespace Vircom;

namespace {

template <class First, class Second> Entities Union(const First& first, const Second& second) {
    OrderedSet<Ref<Entity>> united;
    for (const auto& object : first) united.Add(object);
    for (const auto& object : second) united.Add(object);
    return united.Items();
}

} // namespace

void RuntimeSelectionComponent::SelectGO(bool multiselect, bool allowUnselect) {
    if (!CanSelect || (m_boxSelection && m_boxSelection->IsThresholdPassed())) return;
    Objects candidates = RaycastUIObjects();
    // Colliders are tried only when this finds nothing: UseColliders skips this step, UseRenderers
    // skips the next, and another mode falls through both.
    if (candidates.empty() && m_selectionMode != SelectionMode::UseColliders) candidates = PickRenderers();
    if (candidates.empty() && m_selectionMode != SelectionMode::UseRenderers)
        SelectByColliders(multiselect, allowUnselect);
    else SelectAmong(candidates, multiselect, allowUnselect);
}

void RuntimeSelectionComponent::SelectByColliders(bool multiselect, bool allowUnselect) {
    const std::vector<PointerHit> hits = FilterHits(Raycast3DObjects());
    // What stands on a terrain often has no collider of its own.
    if (hits.size() == 1 && hits.front().Collider && hits.front().Collider.As<TerrainCollider>()) {
        // This applies in UseColliders mode too. If it selects nothing, SelectAmong may see the
        // same ray as a repeat, which changes nothing for one candidate, as (0 + 1) % 1 is 0.
        SceneObject* drawn = Choose(PickRenderers());
        if (drawn && TrySelect(*drawn, multiselect, allowUnselect)) return;
    }
    Objects candidates;
    for (const PointerHit& hit : hits) candidates.push_back(hit.Object);
    SelectAmong(candidates, multiselect, allowUnselect);
}

void RuntimeSelectionComponent::SelectAmong(const Objects& candidates, bool multiselect, bool allowUnselect) {
    if (SceneObject* chosen = Choose(candidates)) TrySelect(*chosen, multiselect, allowUnselect);
    else if (!multiselect) TryToClearSelection();
}

SceneObject* RuntimeSelectionComponent::Choose(const Objects& candidates) {
    if (candidates.empty()) return nullptr;
    const Ray ray = Window()->Pointer().Ray();
    const bool repeated = m_prevPointer && Nearly(ray.Origin, m_prevPointer->Origin) &&
                          Nearly(ray.Direction, m_prevPointer->Direction) && Selection().activeObject();
    m_prevPointer = ray;

    // A repeated click steps past the last selected candidate and wraps round: of A, B and C, with
    // B selected, next is 2 and gives C; with C selected, (2 + 1) % 3 is 0 and gives A. A new ray
    // starts at 0.
    size_t next = 0;
    for (size_t i = 0; repeated && i < candidates.size(); ++i)
        if (Selection().IsSelected(candidates[i])) next = (i + 1) % candidates.size();
    SceneObject& object = EditableAbove(*candidates[next]);
    return CanSelectObject(object) ? &object : nullptr;
}

bool RuntimeSelectionComponent::TrySelect(SceneObject& object, bool multiselect, bool allowUnselect) {
    Entities proposal = multiselect ? Selection().objects() : Entities{};
    const bool wasSelected = std::erase(proposal, &object) > 0;
    // With A and B selected, a multiselect click on B proposes A alone if allowUnselect is set,
    // otherwise B, A.
    if (!wasSelected || !allowUnselect) proposal.insert(proposal.begin(), &object);
    std::optional<Entities> accepted = Propose(std::move(proposal));
    if (!accepted || accepted->empty()) return false;

    if (multiselect) {
        // Puts the clicked object first, as the front is also handed to Select separately; if a
        // listener dropped it, the first that remains is used.
        std::ranges::stable_partition(*accepted, [&](const Ref<Entity>& entity) { return entity == &object; });
        if (Editor()->Undo().Enabled()) Editor()->Undo().Select(Selection(), *accepted, accepted->front());
        else Selection().Select(accepted->front(), *accepted);
        SelectionChanged.Raise();
    } else {
        Apply(std::move(*accepted));
    }
    return true;
}

void RuntimeSelectionComponent::TryToClearSelection() {
    if (auto accepted = Propose({})) Apply(std::move(*accepted));
}

void RuntimeSelectionComponent::BoxSelect(const std::vector<Ref<SceneObject>>& objects, bool multiselect) {
    if (!CanSelect) return;
    const std::optional<Entities> accepted = Propose(Union(BoxcastUIObjects(), objects));
    if (!accepted) return;
    // With multiselect, an empty box keeps the selection but still raises SelectionChanged;
    // otherwise the old objects go ahead of the new and Union drops the duplicates.
    if (!multiselect) Apply(*accepted);
    else if (accepted->empty()) SelectionChanged.Raise();
    else Apply(Union(Selection().objects(), *accepted));
}

void RuntimeSelectionComponent::SelectAll() {
    if (!CanSelect || !CanSelectAll || !Editor()->Object()) return;
    Entities everything;
    for (const ExposeToEditor* exposed : Editor()->Object()->Get(false, true))
        if (CanSelectObject(exposed->Object())) everything.push_back(&exposed->Object());
    if (auto accepted = Propose(std::move(everything))) Apply(std::move(*accepted));
}

std::optional<Entities> RuntimeSelectionComponent::Propose(Entities proposal) {
    // Roots are taken before the event, so listeners see the reduced list, and what they put in is
    // not reduced again.
    if (Editor()->Tools().SelectionMode() == Vircom::SelectionMode::Root)
        proposal = RuntimeSelectionUtil::GetRoots(proposal);
    RuntimeSelectionChangingArgs args{std::move(proposal)};
    SelectionChanging.Raise(args);
    // No value means cancelled; an empty list is a valid answer, which clears the selection when
    // applied.
    return args.Cancel ? std::nullopt : std::optional(std::move(args.Selected));
}

void RuntimeSelectionComponent::Apply(Entities objects) {
    Selection().SetObjects(std::move(objects));
    SelectionChanged.Raise();
}

} // namespace Quorvex::Gripworks
