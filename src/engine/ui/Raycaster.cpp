/*
 * Keeps the list of enabled raycasters in UiWorld and finds the graphics of a canvas under a
 * pointer. The camera, mode and sorting order come from the root canvas, while the walk covers
 * only the raycaster's own canvas. A graphic must accept raycasts, lie in a part that blocks them,
 * and contain the point both within its clip and its own rectangle.
 */
#include "engine/ui/Raycaster.h"

#include <algorithm>

#include "engine/core/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiWorld.h"
#include "engine/ui/drawing/CanvasWalk.h"

DEFINE_TYPE(Raycaster) { type.Order(EngineExecutionOrder); }
DEFINE_TYPE(GraphicRaycaster) {}

void Raycaster::OnEnable() { UiWorld::Get().Raycasters.push_back(this); }

void Raycaster::OnDisable() { std::erase(UiWorld::Get().Raycasters, this); }

Camera* GraphicRaycaster::EventCamera() const {
    const Canvas* canvas = GetComponentInParent<Canvas>();
    return canvas ? canvas->EventCamera() : nullptr;
}

void GraphicRaycaster::Raycast(const PointerEventData& event, std::vector<RaycastResult>& results) {
    const Canvas* canvas = GetComponentInParent<Canvas>();
    if (!canvas || !canvas->IsActiveAndEnabled()) return;
    const Canvas& root = canvas->RootCanvas();
    const Camera* camera = root.EventCamera();
    const bool isOverlay = root.RenderMode() == CanvasMode::ScreenOverlay;
    const std::optional<Vec3> point = RectTransform::Of(root).ScreenToWorldPoint(event.Position, camera);
    if (!point || (!isOverlay && !camera)) return;

    const CanvasWalk walk(*canvas);
    // Clips are compared in canvas space, so one conversion serves every graphic.
    const Vec2 onCanvas = walk.WorldToCanvas().MultiplyPoint(*point).XY();
    const float distance = camera ? Distance(*point, camera->GetTransform().Position()) : 0.f;
    const auto firstHit = std::ssize(results);
    walk.Visit([&](Graphic& graphic, const CanvasState& state) {
        if (!graphic.RaycastTarget || !state.BlocksRaycasts || (state.Clip && !state.Clip->Contains(onCanvas))) return;
        if (graphic.GetRect().ContainsScreenPoint(event.Position, camera))
            results.push_back({&graphic.Object(), this, event.Position, distance, root.SortingOrder, isOverlay});
    });
    // Turns round only the hits added here; those before firstHit came from other raycasters and
    // keep their order.
    std::reverse(results.begin() + firstHit, results.end());
}
