/*
 * Finds what lies under the pointer or in the selection box, for the code that then chooses among
 * it. UI elements under the pointer come with overlays first, collider hits by distance and cut
 * down to one hierarchy, and picked renderers with parents ahead of children. Whether an object
 * may be selected is asked of MaySelect, with the ExposeToEditor found from the object upwards.
 */
#include <algorithm>

#include "editor/core/objects/ExposeToEditor.h"
#include "editor/core/root/IVire.h"
#include "editor/core/windows/Pointer.h"
#include "editor/core/windows/RuntimeWindow.h"
#include "editor/scene/boxselection/BoxSelection.h"
#include "editor/scene/boxselection/ScreenBox.h"
#include "editor/scene/selection/RuntimeSelectionComponent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Raycaster.h"

namespace Quorvex::Gripworks {

using namespace Vircom;

namespace {

int DepthOf(const Transform& transform) { return transform.Parent() ? DepthOf(*transform.Parent()) + 1 : 0; }

// A collider attached to a rigid body stands for the body, so all colliders of one body share a
// depth and a place in the hierarchy.
const Transform& TransformOf(const PointerHit& hit) {
    const RigidBody* body = hit.Collider ? hit.Collider->AttachedBody() : nullptr;
    return body ? body->GetTransform() : hit.Object->GetTransform();
}

} // namespace

std::vector<Raycaster*> RuntimeSelectionComponent::FindRaycasters() const {
    std::vector<Raycaster*> raycasters = Scenes::FindAll<Raycaster>();
    // The editor's own UI must not be picked, and RaycastUIObjects uses the Canvas without a null
    // test, so both are settled here.
    std::erase_if(raycasters, [](const Raycaster* raycaster) {
        return raycaster->GetComponentInParent<IVire>() || !raycaster->GetComponent<Canvas>();
    });
    return raycasters;
}

RuntimeSelectionComponent::Objects RuntimeSelectionComponent::RaycastUIObjects() const {
    const PointerEventData event{.Position = Window()->Pointer().ScreenPoint()};
    std::vector<RaycastResult> results;
    for (Raycaster* raycaster : FindRaycasters()) {
        Canvas& canvas = *raycaster->GetComponent<Canvas>();
        // The canvas borrows the window's camera for this one raycast and must get its own back,
        // or picking would leave the scene changed.
        const Ref<Camera> ownCamera = std::exchange(canvas.WorldCamera, Window()->Camera());
        raycaster->Raycast(event, results);
        canvas.WorldCamera = ownCamera;
    }
    // An element farther than the drawn object in front is dropped: with a blocker at 5, one at 7
    // goes and one at 5 stays. The extra raycast is skipped when there is nothing to drop.
    if (const auto blocker = results.empty()
                                 ? std::nullopt
                                 : RaycastDrawn(Window()->Pointer().Ray(), Layers::DefaultRaycast, WindowCamera()))
        std::erase_if(results, [&](const RaycastResult& result) { return result.Distance > blocker->Distance; });
    // False sorts before true, so overlays lead; the negated order puts 3 ahead of 1; the nearer
    // wins a tie.
    std::ranges::stable_sort(results, {}, [](const RaycastResult& result) {
        return std::tuple(!result.IsOverlay, -result.SortingOrder, result.Distance);
    });

    Objects objects;
    for (const RaycastResult& result : results) objects.push_back(result.Object);
    return objects;
}

RuntimeSelectionComponent::Objects RuntimeSelectionComponent::BoxcastUIObjects() const {
    if (!m_boxSelection) return {};
    const ScreenBox box(WindowCamera(), m_boxSelection->SelectionBounds());
    Objects objects;
    for (const Raycaster* raycaster : FindRaycasters()) {
        for (const Graphic* element : raycaster->GetComponentsInChildren<Graphic>()) {
            const auto* exposed = element->GetComponentInParent<ExposeToEditor>();
            if (!exposed || !CanSelectObject(element->Object())) continue;
            // One corner inside is enough, but a box drawn wholly inside a large element holds
            // none of its corners and misses it. An owner with several such elements is listed
            // more than once; Union in BoxSelect drops the repeats.
            if (std::ranges::any_of(element->GetRect().WorldCorners(),
                                    [&](Vec3 corner) { return box.Contains(corner); }))
                objects.push_back(&exposed->Object());
        }
    }
    return objects;
}

std::vector<PointerHit> RuntimeSelectionComponent::Raycast3DObjects() const {
    std::vector<PointerHit> hits = RaycastAllDrawn(Window()->Pointer().Ray(), Layers::DefaultRaycast, WindowCamera());
    std::erase_if(hits, [this](const PointerHit& hit) { return !CanSelectObject(*hit.Object); });
    // FilterHits sorts by distance with a stable sort, so this order, parents first, still decides
    // between equal distances.
    std::ranges::stable_sort(hits, {}, [](const PointerHit& hit) { return DepthOf(TransformOf(hit)); });
    return hits;
}

// Only the nearest object's own hierarchy is kept, so that repeated clicks walk through its parts.
std::vector<PointerHit> RuntimeSelectionComponent::FilterHits(std::vector<PointerHit> hits) {
    if (hits.empty()) return hits;
    std::ranges::stable_sort(hits, {}, &PointerHit::Distance);
    RuntimeSelectionFilteringArgs args{std::move(hits)};
    Filtering.Raise(args);
    // A listener may have emptied a hit's object, which TransformOf would go on to use.
    std::erase_if(args.Hits, [](const PointerHit& hit) { return !hit.Object; });
    if (args.Hits.empty()) return {};
    const Transform& nearest = TransformOf(args.Hits.front());
    std::erase_if(args.Hits, [&](const PointerHit& hit) {
        return !nearest.IsChildOf(TransformOf(hit)) && !TransformOf(hit).IsChildOf(nearest);
    });
    return args.Hits;
}

RuntimeSelectionComponent::Objects RuntimeSelectionComponent::PickRenderers() {
    Objects objects;
    for (const Ref<Renderer>& renderer : m_selectionPicker->Pick())
        if (CanSelectObject(renderer->Object())) objects.push_back(&renderer->Object());
    std::ranges::stable_sort(objects, {}, [](const SceneObject* object) { return DepthOf(object->GetTransform()); });
    return objects;
}

// Unlike a click, a box takes only an object that is editable itself. One look-up serves both tests, as every
// object in a box is asked.
void RuntimeSelectionComponent::OnBoxSelectionFiltering(FilteringArgs& args) const {
    const auto* own = args.Object ? args.Object->GetComponent<ExposeToEditor>() : nullptr;
    args.SetCancel(!args.Object || (m_canSelectExposedOnly && !own) ||
                   !(own ? MaySelect(own) : CanSelectObject(*args.Object)));
}

bool RuntimeSelectionComponent::CanSelectObject(const SceneObject& object) const {
    return MaySelect(object.GetComponentInParent<ExposeToEditor>());
}

} // namespace Quorvex::Gripworks
