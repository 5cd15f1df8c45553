/*
 * Lets the user drag a band over a window and hands over the objects inside it. BeginSelect
 * records the start, OnFrame claims the pointer and stretches the band, and EndSelect tests the
 * box if the band is large enough. The start is held both in canvas units for drawing and in
 * screen pixels for testing, and both are recomputed each frame from a position relative to the
 * view. FindObjects gathers candidates from renderers and icons, and listeners of Filtering may
 * reject each one.
 */
#include "editor/scene/boxselection/BoxSelection.h"

#include <algorithm>

#include "editor/core/input/IInput.h"
#include "editor/core/root/IVire.h"
#include "editor/core/selection/IRuntimeSelection.h"
#include "editor/core/tools/RuntimeTools.h"
#include "editor/core/windows/Pointer.h"
#include "editor/core/windows/RuntimeWindow.h"
#include "editor/rendering/gizmos/SpriteGizmo.h"
#include "editor/scene/boxselection/BoxSelectionInput.h"
#include "editor/scene/boxselection/ScreenBox.h"
#include "engine/core/OrderedSet.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace Quorvex::Gripworks {

using namespace Vircom;

namespace {

/// A point of a view, held from its middle in heights of the view. A camera that fills the view shows the same place
/// there whatever the view's size, because its field of view, or its orthographic size, is vertical.
Vec2 FromMiddle(const Rect& view, Vec2 point) { return (point - view.Center()) / std::max(view.Height, 1.f); }
// In a view of 800 by 400, the point (600, 300) is held as (0.5, 0.25). After a resize to 1600 by
// 800 it comes back as (1200, 600). The floor of 1 avoids a division by zero in a collapsed view.
Vec2 AtFromMiddle(const Rect& view, Vec2 held) { return view.Center() + held * std::max(view.Height, 1.f); }

constexpr float DragThreshold = 25.f; ///< The band's diagonal.
constexpr int CanvasOrder = 2;
constexpr float NearPlaneGap = 0.05f; ///< Metres.

} // namespace

DEFINE_TYPE(BoxSelection) { FIELDS(Graphics, m_canvas, ScreenSpaceMargin, UseCameraSpace, Method); }

void BoxSelection::AwakeOverride() {
    Window()->IOCContainer().RegisterFallback<IBoxSelection>(this);
    // The canvas must exist first, because CreateBand puts the band beneath it.
    SetUpCanvas();
    CreateBand();
    Object().GetOrAddComponent<BoxSelectionInput>();
    // The picker's filter forwards to Filtering, so the same listeners decide about picked
    // objects.
    m_selectionRenderer =
        std::make_unique<SelectionPicker>(Window(), [this](FilteringArgs& args) { Filtering.Raise(args); });
}

void BoxSelection::SetUpCanvas() {
    if (!m_canvas) {
        RectTransform& root = RectTransform::Create("BoxSelection", GetTransform().Parent());
        root.Object().SetLayer(Object().Layer());
        m_canvas = &root.Object().AddComponent<::Canvas>();
        m_canvas->SortingOrder = CanvasOrder;
    }
    m_canvas->Mode = UseCameraSpace ? CanvasMode::ScreenCamera : CanvasMode::ScreenOverlay;
    if (UseCameraSpace && Window()->Camera()) {
        m_canvas->WorldCamera = Window()->Camera();
        // Just beyond the near plane, so the band is not clipped and lies in front of nearly all
        // of the scene: a near plane of 0.3 puts it at 0.35.
        m_canvas->PlaneDistance = Window()->Camera()->NearClip + NearPlaneGap;
    }
    m_canvas->Object().GetOrAddComponent<CanvasScaler>();
}

void BoxSelection::CreateBand() {
    RectTransform& band = RectTransform::Create("Band", &m_canvas->GetTransform());
    // The band hangs by its corner, so StretchBand can leave that corner at the start and grow the
    // rest from there.
    band.SetPivot(Vec2::Zero);
    if (!Graphics) Graphics = Resources::Load<Sprite>("Haftel_BoxSelection");
    m_image = &band.Object().AddComponent<Image>();
    m_image->Sprite = Graphics;
    m_image->Type = ImageType::Sliced;
    // Keeps the band from catching the pointer that draws it.
    m_image->RaycastTarget = false;
    StretchBand(Vec2::Zero);
}

void BoxSelection::OnStart() {
    VireComponent::OnStart();
    if (Window()) m_windowRectTransform = Window()->ViewRoot();
}

void BoxSelection::OnDestroyOverride() {
    if (Window()) Window()->IOCContainer().UnregisterFallback<IBoxSelection>(this);
    ReleasePointer();
    if (m_image) Destroy(&m_image->Object());
}

void BoxSelection::OnWindowDeactivated() {
    ShowCanvas(false);
    ReleasePointer();
}

void BoxSelection::ShowCanvas(bool shown) {
    if (m_canvas) m_canvas->SetEnabled(shown);
    if (m_image) m_image->SetEnabled(shown);
}

bool BoxSelection::IsThresholdPassed() const {
    // Strictly greater: a band of 15 by 20 has a diagonal of exactly 25 and still counts as a
    // click, while 20 by 20 passes with about 28.3.
    return m_image && m_image->GetRect().SizeDelta().Length() > DragThreshold;
}

Rect BoxSelection::WindowOnScreen() const {
    const Camera* camera = m_windowRectTransform->GetComponentInParent<::Canvas>()->EventCamera();
    const std::array<Vec3, 4> corners = m_windowRectTransform->WorldCorners();
    // Corners 0 and 2 are diagonally opposite, which is enough to span the rectangle.
    return Rect::FromMinMax(RectTransform::WorldToScreenPoint(camera, corners[0]),
                            RectTransform::WorldToScreenPoint(camera, corners[2]));
}

Rect BoxSelection::ViewOnScreen() const {
    return Window()->Camera() ? Window()->Camera()->PixelRect() : WindowOnScreen();
}

Vec2 BoxSelection::ClampedPointer() const {
    if (UseCameraSpace) return Window()->Pointer().ScreenPoint();
    const Rect window = WindowOnScreen();
    // Holds the band inside the window: with a right edge at 800 and a margin of 5, a pointer at
    // 900 counts as 795. The outer Max lets the lower edge win if the window is narrower than both
    // margins.
    return Max(window.Min() + ScreenSpaceMargin,
               Min(window.Max() - ScreenSpaceMargin, Editor()->Input().GetPointerXY(0).XY()));
}

std::optional<Vec2> BoxSelection::GetPoint() const { return ToCanvas(ClampedPointer()); }

std::optional<Vec2> BoxSelection::ToCanvas(Vec2 screenPoint) const {
    return RectTransform::Of(*m_canvas).ScreenToLocalPoint(screenPoint, m_canvas->EventCamera());
}

void BoxSelection::StretchBand(Vec2 drag) {
    RectTransform& band = m_image->GetRect();
    band.SetLocalPosition(Vec3(m_startPt));
    band.SetSizeDelta({std::abs(drag.x), std::abs(drag.y)});
    // Size stays positive and the sign goes into the scale. A drag of (-30, 20) gives a band of 30
    // by 20, mirrored to run left from the start.
    band.SetLocalScale({Math::Sign(drag.x), Math::Sign(drag.y), 1.f});
}

void BoxSelection::BeginSelect() {
    if (!m_windowRectTransform || Editor()->Tools().ActiveTool()) return;
    BeginBoxSelectionArgs args;
    // Raised before anything is recorded, so a cancelled start leaves the earlier state untouched.
    Begin.Raise(args);
    if (args.Cancel) return;
    m_startMousePosition = Window()->Pointer().ScreenPoint();
    m_startOnScreen = ClampedPointer();
    // Each start is held relative to its own rectangle: the window's pointer to the camera's view,
    // the clamped one to the window.
    m_startInView = FromMiddle(ViewOnScreen(), m_startMousePosition);
    m_startInWindow = FromMiddle(WindowOnScreen(), m_startOnScreen);
    const std::optional<Vec2> point = GetPoint();
    m_isDragging = point && (!Editor()->IsOpened() || Window()->IsPointerOver());
    if (!m_isDragging) return;
    m_startPt = *point;
    StretchBand(Vec2::Zero);
}

void BoxSelection::OnFrame() {
    if (!m_isDragging || !Window()) return;
    RuntimeTools& tools = Editor()->Tools();
    // Only skips the frame; the drag stays pending and can go on later. Viewing or a disabled box
    // selection, below, ends it for good.
    if (!Editor()->Selection().Enabled() || (tools.ActiveTool() && tools.ActiveTool() != this)) return;
    if (tools.IsViewing() || !tools.IsBoxSelectionEnabled()) {
        ReleasePointer();
        m_isDragging = false;
        return StretchBand(Vec2::Zero);
    }
    tools.SetActiveTool(this);
    // Must come before the stretch, which draws from m_startPt.
    KeepStartOnThePressedPlace();
    StretchBand(GetPoint().value_or(m_startPt) - m_startPt);
}

// A resize of the window rescales the scene about the view's middle, and the canvas too is laid out from there.
void BoxSelection::KeepStartOnThePressedPlace() {
    m_startMousePosition = AtFromMiddle(ViewOnScreen(), m_startInView);
    m_startOnScreen = AtFromMiddle(WindowOnScreen(), m_startInWindow);
    // If the point does not reach the canvas, the last known start stays.
    m_startPt = ToCanvas(m_startOnScreen).value_or(m_startPt);
}

void BoxSelection::EndSelect() {
    if (!std::exchange(m_isDragging, false)) return;
    // The threshold is measured on the band itself, so this has to happen before the band is
    // collapsed.
    if (IsThresholdPassed() && Window()) HitTest();
    StretchBand(Vec2::Zero);
    ReleasePointer();
}

void BoxSelection::HitTest() {
    // What is tested is what the band showed: in pixels, and no further than the window's edge.
    const Vec3 halfDrag((ClampedPointer() - m_startOnScreen) / 2.f);
    // The drag's size comes from the clamped points, its place from the camera's view. A start at
    // (100, 100) dragged to (300, 200) gives the centre (200, 150) and half sizes (100, 50). Abs
    // keeps these positive when dragging left or down.
    m_selectionBounds = {Vec3(m_startMousePosition) + halfDrag, Abs(halfDrag)};
    const BoxSelectionArgs result{FindObjects(m_selectionBounds)};
    // Listeners take over the result entirely; only without them does the box replace the editor's
    // selection directly.
    if (Selection.HasListeners()) Selection.Raise(result);
    else Editor()->Selection().SetObjects(ToEntities(result.SceneObjects));
}

std::vector<Ref<SceneObject>> BoxSelection::FindObjects(const Bounds& bounds) {
    if (!Window() || !Window()->Camera()) return {};
    OrderedSet<Ref<SceneObject>> found;
    // A model is often drawn by its parts, so a part in the box stands for the object that is edited, as a click does.
    const auto offer = [&](SceneObject& drawn) {
        SceneObject& object = EditableAbove(drawn);
        // Several parts may lead to one object. Once accepted, it is neither filtered nor added
        // again.
        if (found.Contains(&object)) return;
        FilteringArgs args;
        args.Object = &object;
        Filtering.Raise(args);
        if (!args.Cancel()) found.Add(&object);
    };

    const ScreenBox box(*Window()->Camera(), bounds);
    if (MethodOverride() == BoxSelectionMethod::PixelPerfectDepthTest) {
        // The picker decides by what is drawn; the other methods test every renderer against the
        // box.
        for (const Ref<Renderer>& renderer : Pick({}, bounds, false)) offer(renderer->Object());
    } else {
        for (Renderer* renderer : Scenes::FindAll<Renderer>())
            if (box.Catches(*renderer, MethodOverride())) offer(renderer->Object());
    }
    // Icons count by their position alone, whatever the method, and come after the renderers in
    // the result.
    for (const SpriteGizmo* icon : Scenes::FindAll<SpriteGizmo>())
        if (box.Contains(icon->GetTransform().Position())) offer(icon->Object());
    return found.Items();
}

} // namespace Quorvex::Gripworks
