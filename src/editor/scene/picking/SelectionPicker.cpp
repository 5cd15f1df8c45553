/*
 * Finds the renderers under the pointer or in a box by drawing them in colours that encode their
 * places in a list and reading the pixels back. Pick does both in one go; BeginPick and EndPick
 * split it and must be given the same list, because an id means nothing without it. Drawing goes
 * through a temporary copy of the camera into a shared target. The bounds become a rectangle
 * measured from the screen's top left, which is then mapped to the texture's columns and rows.
 */
#include "editor/scene/picking/SelectionPicker.h"

#include <bit>

#include "editor/core/services/IOC.h"
#include "editor/core/windows/Pointer.h"
#include "editor/core/windows/RuntimeWindow.h"
#include "editor/rendering/IRenderPipelineCameraUtility.h"
#include "editor/rendering/IRenderersCache.h"
#include "editor/rendering/IVireCamera.h"
#include "editor/rendering/IVireGraphics.h"
#include "editor/rendering/RenderPipelineInfo.h"
#include "editor/scene/picking/IdDrawing.h"
#include "engine/core/OrderedSet.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Quorvex::Gripworks {

using namespace Vircom;
using namespace IdDrawing;

namespace {

/// A copy of the camera that draws nothing but its command buffers, on white.
Camera& CreateIdCamera(const Camera& original, std::shared_ptr<RenderTexture> target) {
    Camera& camera = SceneObject::Create("BoxSelectionCamera").AddComponent<Camera>();
    camera.CopyFrom(original);
    // It renders only when RenderUpright calls for it.
    camera.SetEnabled(false);
    camera.Clear = CameraClear::SolidColor;
    // PickRenderersInRect needs the background to decode to an id outside the list.
    camera.BackgroundColor = Color::White;
    if (auto* utility = IOC::Resolve<IRenderPipelineCameraUtility>()) {
        utility->ResetCullingMask(camera);
        utility->EnablePostProcessing(camera, false);
        utility->SetBackgroundColor(camera, Color::White);
    } else {
        camera.CullingMask = 0;
    }
    // Smoothed or converted colours could decode to the ids of other renderers.
    camera.AllowHdr = camera.AllowMsaa = camera.DrawsShadows = false;
    // The view fills the whole target whatever part of the screen it has. The original's aspect
    // keeps the same things in view, only stretched.
    camera.Viewport = {0.f, 0.f, 1.f, 1.f};
    camera.SetAspect(original.Aspect());
    camera.TargetTexture = std::move(target);
    return camera;
}

/// Scriptable pipelines draw into textures upside down.
void RenderUpright(Camera& camera) {
    if (RenderPipelineInfo::Type() == RPType::Standard) return camera.Render();
    // Mirroring y turns the triangles' winding around, so culling has to turn too, or back faces
    // would be drawn for front ones. The setting is global and is put back; the projection isn't,
    // as RenderOffScreen destroys the camera.
    const bool wasInverted = Graphics::InvertCulling();
    Graphics::SetInvertCulling(true);
    camera.SetProjectionMatrix(camera.ProjectionMatrix() * Mat4::Scale({1.f, -1.f, 1.f}));
    camera.Render();
    Graphics::SetInvertCulling(wasInverted);
}

/// Kept from pick to pick, since making a target costs more than drawing into it.
struct PickTarget : Asset {
    std::shared_ptr<RenderTexture> Texture;
};

std::shared_ptr<RenderTexture> TargetOfSize(int width, int height) {
    constexpr int depthBits = 16;
    // A reference into the shared asset, so that a new target replaces the old one there. Only one
    // size is kept at a time.
    auto& target = Resources::Shared("Gripworks/PickTarget", [] { return std::make_shared<PickTarget>(); })->Texture;
    if (!target || target->Width() != width || target->Height() != height)
        target = std::make_shared<RenderTexture>(width, height, depthBits);
    return target;
}

/// The camera's view of nothing but what `record` draws.
std::shared_ptr<Texture2D> RenderOffScreen(const Camera& camera, int width, int height,
                                           const std::function<void(IVireCamera&)>& record) {
    // One negative side is enough to take the camera's size for both.
    const bool ownSize = width < 0 || height < 0;
    const auto target = ownSize ? TargetOfSize(camera.PixelWidth(), camera.PixelHeight()) : TargetOfSize(width, height);
    IVireGraphics* graphics = IOC::Resolve<IVireGraphics>();
    if (!graphics) return std::make_shared<Texture2D>(target->Width(), target->Height());

    Camera& idCamera = CreateIdCamera(camera, target);
    record(*graphics->CreateCamera(idCamera, CameraEvent::AfterTransparent, false, true));
    RenderUpright(idCamera);
    DestroyImmediate(&idCamera.Object());
    return target->ReadPixels();
}

} // namespace

SelectionPicker::SelectionPicker(RuntimeWindow* window, Filter filterCallback)
    : m_window(window), m_filterCallback(std::move(filterCallback)) {}

Bounds SelectionPicker::PointerBounds() const {
    // A box without size; SelectionBoundsToSelectionRect makes it one pixel.
    return {m_window ? Vec3(m_window->Pointer().ScreenPoint()) : Vec3::Zero, Vec3::Zero};
}

Renderers SelectionPicker::Pick(const Candidates& renderers, bool filterObjects) {
    return Pick(renderers, PointerBounds(), filterObjects);
}

Renderers SelectionPicker::Pick(const Candidates& renderers, const Bounds& bounds, bool filterObjects) {
    // Grouped once and handed to both halves, since the ids are places in this very list.
    const Candidates candidates = GroupedByMesh(renderers ? *renderers : GetRenderers());
    const Renderers found = EndPick(*BeginPick(candidates), candidates, bounds);
    FilteringArgs args;
    return filterObjects ? FilterObjects(args, found) : found;
}

std::shared_ptr<Texture2D> SelectionPicker::BeginPick(const Candidates& renderers) {
    // EndPick finds nothing without a camera, so the content of this texture doesn't matter.
    if (!m_window || !m_window->Camera()) return std::make_shared<Texture2D>(1, 1);
    return Render(*m_window->Camera(), renderers ? *renderers : GetRenderers(), Screen::Width(), Screen::Height());
}

Renderers SelectionPicker::EndPick(const Texture2D& pixels, const Candidates& renderers) {
    return EndPick(pixels, renderers, PointerBounds());
}

Renderers SelectionPicker::EndPick(const Texture2D& pixels, const Candidates& renderers, const Bounds& bounds) {
    const Canvas* canvas = m_window ? m_window->GetComponentInParent<Canvas>() : nullptr;
    if (!canvas || !m_window->Camera()) return {};
    const Transform& window = m_window->GetTransform();
    // Positions are measured in the window's first child if that has a rectangle, else in the
    // window itself.
    const auto* output = window.ChildCount() > 0 ? dynamic_cast<const RectTransform*>(&window.Child(0)) : nullptr;
    const Rect rect = SelectionBoundsToSelectionRect(*m_window->Camera(), bounds, *canvas,
                                                     output ? *output : RectTransform::Of(window));
    return PickRenderersInRect(*m_window->Camera(), rect, renderers ? *renderers : GetRenderers(), pixels);
}

Renderers SelectionPicker::GetRenderers() {
    Renderers renderers;
    for (Renderer* renderer : Scenes::FindAll<Renderer>())
        if (renderer->HideFlags == HideFlags::None && renderer->IsVisible()) renderers.push_back(renderer);
    return renderers;
}

Renderers SelectionPicker::FilterObjects(FilteringArgs& args, const Renderers& renderers) {
    OrderedSet<Ref<Renderer>> accepted;
    for (const Ref<Renderer>& renderer : renderers) {
        // A renderer already accepted isn't asked about again; a rejected one that occurs twice
        // is.
        if (!renderer || accepted.Contains(renderer)) continue;
        args.Object = &renderer->Object();
        if (m_filterCallback) m_filterCallback(args);
        if (!args.Cancel()) accepted.Add(renderer);
        // A rejection sticks and would otherwise hold for all that follow.
        args.Reset();
    }
    return accepted.Items();
}

Rect SelectionPicker::SelectionBoundsToSelectionRect(const Camera& camera, const Bounds& bounds, const Canvas& canvas,
                                                     const RectTransform& output) {
    const auto fromTopLeft = [&](Vec3 screenPoint) {
        const Vec2 local = output.ScreenToLocalPoint(screenPoint.XY(), canvas.EventCamera()).value_or(Vec2::Zero) -
                           output.LocalRect().Min();
        return Vec2{local.x, output.Size().y - local.y} * canvas.ScaleFactor();
    };
    const Vec2 a = fromTopLeft(bounds.Min()), b = fromTopLeft(bounds.Max());
    const Rect view = camera.PixelRect();
    // The result's y runs downwards. A point 450 above the bottom of an output 600 high is 150
    // from its top at scale 1; on a screen of 1080 where the view ends at 1000, 80 more are added,
    // which gives 230. The minimum of 1 lets a mere point cover a pixel.
    return {Math::Min(a.x, b.x) + view.x, Math::Min(a.y, b.y) + float(Screen::Height()) - view.Max().y,
            Math::Max(std::abs(b.x - a.x), 1.f), Math::Max(std::abs(b.y - a.y), 1.f)};
}

Renderers SelectionPicker::PickRenderersInRect(const Camera& camera, Rect rect, const Renderers& renderers, int width,
                                               int height) {
    return PickRenderersInRect(camera, rect, renderers, *Render(camera, renderers, width, height));
}

Renderers SelectionPicker::PickRenderersInRect(const Camera& camera, Rect rect, const Renderers& renderers,
                                               const Texture2D& pixels) {
    // The view was stretched over the whole texture.
    const Rect share = camera.Viewport, view = camera.PixelRect();
    // Both are divided by below.
    if (share.Width <= 0.f || share.Height <= 0.f) return {};
    const auto height = float(pixels.Height());
    // For a view on the right half of a screen 1920 wide, share.Width is 0.5 and view.x is 960, so
    // x = 1440 becomes (1440 - 960) / 0.5 = 960. A width of 10 then covers 20 columns, 960 to 979.
    const float left = std::floor((rect.x - view.x) / share.Width);
    // Rows count from the bottom, rect.y from the top. In a full view 1080 high, y = 230 with
    // height 1 gives 1080 - 231 = 849. The texture's height serves as the screen's here, so the
    // two have to agree.
    const float bottom = std::floor(height - (rect.y - (height - view.Max().y) + rect.Height) / share.Height);
    // Clamped to the texture; a rectangle wholly outside leaves the loops nothing to do.
    const int columnBegin = Math::Max(Math::FloorToInt(left), 0);
    const int columnEnd = Math::Min(Math::FloorToInt(left + rect.Width / share.Width), pixels.Width());
    const int rowEnd = Math::Min(Math::FloorToInt(bottom + rect.Height / share.Height), pixels.Height());

    Renderers found;
    std::vector<bool> seen(renderers.size());
    for (int row = Math::Max(Math::FloorToInt(bottom), 0); row < rowEnd && found.size() < renderers.size(); ++row) {
        const Color32* line = &pixels.Pixels()[size_t(row * pixels.Width())];
        for (int column = columnBegin; column < columnEnd; ++column) {
            // Equal neighbours have the same id and needn't be decoded again. The first column has
            // no neighbour inside the rectangle, so it is always looked at.
            if (column > columnBegin &&
                std::bit_cast<uint32_t>(line[column]) == std::bit_cast<uint32_t>(line[column - 1]))
                continue;
            // Id 5 is index 4; id 0 wraps round to a huge index, which the range test rejects.
            const auto index = size_t(DecodeRGBA(line[column]) - 1);
            if (index >= renderers.size() || seen[index]) continue;
            seen[index] = true;
            // It may have died since the picture was drawn.
            if (renderers[index]) found.push_back(renderers[index]);
        }
    }
    return found;
}

std::shared_ptr<Shader> SelectionPicker::ObjectSelectionShader() {
    return Shader::Find("Quorvex/Gripworks/BoxSelectionShader");
}

std::shared_ptr<Texture2D> SelectionPicker::Render(const Camera& camera, const Renderers& renderers, int width,
                                                   int height) {
    return RenderOffScreen(camera, width, height, [&](IVireCamera& editorCamera) {
        if (IVireCommandBuffer* buffer = editorCamera.VireCommandBuffer()) DrawIds(*buffer, renderers);
    });
}

std::shared_ptr<Texture2D> SelectionPicker::Render(const Camera& camera, std::shared_ptr<Shader> shader,
                                                   const Renderers& renderers, int width, int height) {
    return RenderOffScreen(camera, width, height, [&](IVireCamera& editorCamera) {
        // The renderers share this material and no id colour is set, so what a pixel says is up to
        // the shader. Moving the shader out relies on RenderOffScreen calling this at most once.
        editorCamera.RenderersCache()->SetMaterialOverride(std::make_shared<Material>(std::move(shader)));
        for (const Ref<Renderer>& renderer : renderers)
            if (IsPickable(renderer)) editorCamera.RenderersCache()->Add(*renderer, true, false);
        editorCamera.RefreshCommandBuffer();
    });
}

} // namespace Quorvex::Gripworks
