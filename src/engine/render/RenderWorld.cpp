/*
 * Runs a frame from its first hook to its presentation. Draw calls DrawFrame, which clears the
 * scene target, draws the cameras into it, resolves it to one sample a pixel and lays the overlay
 * on top. The picture is then copied to the window, or merely finished when there is none. The
 * device and passes live in a Pipeline that is made on first need, and renderers are kept in a
 * list that stores each one's index in the renderer itself.
 */
#include "engine/render/RenderWorld.h"

#include "engine/core/HookGuard.h"
#include "engine/platform/Application.h"
#include "engine/platform/GraphicsContext.h"
#include "engine/platform/Quality.h"
#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/GpuTextures.h"
#include "engine/render/passes/CameraPass.h"
#include "engine/render/passes/ShaderWarmUp.h"

namespace {

/// The best level with shadows and without multisampling, which in software costs more than the rest of the frame.
int SoftwareQualityLevel() {
    // The last level that fits wins: with 1, 1, 4 and 8 samples it is level 1. If none fits, level
    // 0 is used.
    int best = 0;
    for (int level = 0; level < int(Quality::Levels().size()); ++level)
        if (Quality::Levels()[size_t(level)].Samples <= 1) best = level;
    return best;
}

const std::shared_ptr<RenderTexture>& FitToScreen(std::shared_ptr<RenderTexture>& target, int depthBits, int samples) {
    const auto wanted = std::make_shared<RenderTexture>(Screen::Width(), Screen::Height(), depthBits, samples);
    // Replaces the target after a change of window size or quality. The depth is not compared, so
    // a slot must be requested with the same depth each time.
    if (!target || target->Width() != wanted->Width() || target->Height() != wanted->Height() ||
        target->Samples() != wanted->Samples())
        target = wanted;
    return target;
}

} // namespace

struct RenderWorld::Pipeline {
    explicit Pipeline(RenderWorld& world)
        : Device(world.Globals), Player(Device, world.Globals), Cameras(world, Device, Player) {}

    /// What the cameras draw to in place of the window.
    const std::shared_ptr<RenderTexture>& SceneTarget() { return FitToScreen(_scene, 24, Quality::Current().Samples); }

    /// The cameras' picture, anti-aliased, with one sample a pixel.
    const std::shared_ptr<RenderTexture>& ResolveScene() {
        // The call also refits _scene, which the lines below read directly.
        if (SceneTarget()->Samples() > 1) {
            GpuTextures::CopyColor(*_scene, FitToScreen(_resolved, 0, 1).get());
            return _resolved;
        }
        // Smoothing is only for a scene without multisampling. With neither, the scene itself is
        // returned without a copy.
        if (!Quality::Current().SmoothEdges) return _scene;
        _edgeSmoother->SetMainTexture(_scene);
        Device.SetTarget(*FitToScreen(_resolved, 0, 1));
        Device.DrawFullScreen(*_edgeSmoother);
        return _resolved;
    }

    // Members are built in this order, and the player and camera pass are handed the ones above
    // them, so the order must stay.
    GpuDevice Device;
    CommandPlayer Player;
    CameraPass Cameras;

private:
    std::shared_ptr<RenderTexture> _scene, _resolved;
    std::shared_ptr<Material> _edgeSmoother = Material::Create("Engine/SmoothEdges");
};

RenderWorld::RenderWorld() {
    // A window has its context already, so the default quality can be settled before anybody asks for it.
    if (!Application::IsHeadless()) GetPipeline();
}

RenderWorld::~RenderWorld() = default;

void RenderWorld::Add(Renderer& renderer) {
    // A negative index means not listed, so adding or removing twice does nothing.
    if (renderer._listIndex >= 0) return;
    renderer._listIndex = int(_renderers.size());
    _renderers.push_back(&renderer);
}

void RenderWorld::Remove(Renderer& renderer) {
    if (renderer._listIndex < 0) return;
    // The last renderer fills the gap, which avoids a search but does not keep the order: removing
    // index 1 of four moves index 3 to 1. The removed one may itself be last, so its index is
    // reset only at the end.
    _renderers.back()->_listIndex = renderer._listIndex;
    _renderers[size_t(renderer._listIndex)] = _renderers.back();
    _renderers.pop_back();
    renderer._listIndex = -1;
}

RenderWorld::Pipeline& RenderWorld::GetPipeline() {
    if (!_pipeline) {
        _pipeline = std::make_unique<Pipeline>(*this);
        if (_pipeline->Device.IsSoftware()) Quality::SetDefaultLevel(SoftwareQualityLevel());
    }
    return *_pipeline;
}

GpuDevice& RenderWorld::Device() { return GetPipeline().Device; }

void RenderWorld::DrawCamera(Camera& camera) {
    Pipeline& pipeline = GetPipeline();
    // A hook may draw another camera from within this one, so the outer camera is put back
    // afterwards.
    const Ref<Camera> outer = std::exchange(CurrentCamera, &camera);
    Guarded(&camera, "BeforeRender", [&] {
        BeforeCamera.Raise(camera);
        camera.BeforeRender.Raise();
    });
    // The hooks above may have destroyed the camera.
    if (camera.IsAlive()) {
        // Copied after the hooks, so that a value they set applies to this camera.
        pipeline.Device.InvertCulling = InvertCulling;
        Guarded(&camera, "Render", [&] {
            pipeline.Cameras.Draw(camera,
                                  ::IsAlive(camera.TargetTexture) ? camera.TargetTexture : pipeline.SceneTarget());
        });
    }
    CurrentCamera = outer;
}

void RenderWorld::Execute(const CommandBuffer& buffer, std::shared_ptr<RenderTexture> target) {
    if (::IsAlive(target)) GetPipeline().Player.Play(buffer, RenderView::Pixels(std::move(target)));
}

const RenderTexture& RenderWorld::DrawFrame() {
    Pipeline& pipeline = GetPipeline();
    pipeline.Device.Statistics = {};
    Guarded(this, "BeforeFrame", [&] { BeforeFrame.Raise(); });

    pipeline.Device.SetTarget(*pipeline.SceneTarget());
    pipeline.Device.Clear(ClearFlags::All, Color::Black);
    // Hooks can destroy or disable cameras during the loop, so it walks a copy made of references
    // and tests each when its turn comes. Cameras added meanwhile wait for the next frame.
    const std::vector<Camera*> cameras = Camera::All();
    for (const Ref<Camera>& camera : std::vector<Ref<Camera>>(cameras.begin(), cameras.end()))
        if (camera && camera->IsActiveAndEnabled()) DrawCamera(*camera);

    // After the cameras, so that the shadow map is the one that later frames will use.
    if (std::exchange(ShaderWarmUpWanted, false)) {
        // The cameras may have left another target set.
        pipeline.Device.SetTarget(*pipeline.SceneTarget());
        WarmUpShaders(pipeline.Device, Globals.GetTexture("uShadowMap") != nullptr);
    }

    // Resolved before the overlay is drawn, so that edge smoothing does not blur the overlay.
    const std::shared_ptr<RenderTexture>& picture = pipeline.ResolveScene();
    DrawOverlay(picture);
    pipeline.Player.DropIdleTargets();
    // Read after the overlay, so its draws are counted too.
    LastFrame = pipeline.Device.Statistics;
    return *picture;
}

void RenderWorld::DrawOverlay(const std::shared_ptr<RenderTexture>& target) {
    CommandBuffer commands;
    Guarded(this, "Overlay", [&] { Overlay.Raise(commands); });
    // Cleared after the hook and before the commands play, so overlay draws that take the fog from
    // the globals read zero.
    Globals.SetVector("uFog", {});
    Execute(commands, target);
}

void RenderWorld::Draw() {
    const RenderTexture& picture = DrawFrame();
    // With no window to wait for, frames would queue up and seem to cost nothing.
    if (Application::IsHeadless()) Device().Finish();
    else GpuTextures::CopyColor(picture, nullptr);
    GraphicsContext::Present();
}
