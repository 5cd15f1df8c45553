/*
 * Checks how the editor draws extra geometry through command buffers beside a camera's own
 * rendering. The fixture sets up a main camera, the editor and its Scene window; the tests then
 * fill a mesh or renderer cache, or subscribe to a camera's refresh event. A refresh records
 * commands into the buffer, and the result is judged by the number of commands or by the middle
 * pixel of a captured screen. The editor's geometry is red, so a red middle pixel means that it
 * was drawn and nothing covered it.
 */
#include "editor/rendering/VireGraphics.h"

#include "editor/core/root/VireBase.h"
#include "editor/core/services/IOC.h"
#include "editor/core/windows/RuntimeCameraWindow.h"
#include "editor/rendering/IVireCommandBuffer.h"
#include "editor/rendering/MeshesCache.h"
#include "editor/rendering/RenderTextureCamera.h"
#include "editor/rendering/RenderersCache.h"
#include "editor/rendering/VireCamera.h"
#include "editor/rendering/VireGraphicsLayer.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/ui/RawImage.h"
#include "support/EngineTest.h"

namespace Quorvex::Vircom {
namespace {

class EditorGraphics : public EngineTest {
protected:
    // The services are looked up after Init, and the cast would leave the window empty if the
    // Scene window were of another type. The camera stands at z = -5 looking along +z, so a cube
    // at the origin covers the middle pixel.
    EditorGraphics() {
        camera = &SceneObject::Create("Camera").AddComponent<Camera>();
        camera->Object().Tag = "MainCamera";
        camera->GetTransform().SetPosition({0, 0, -5});
        VireBase::Init();
        window = dynamic_cast<RuntimeCameraWindow*>(IOC::Resolve<IVire>()->GetWindow(RuntimeWindowType::Scene));
        graphics = IOC::Resolve<IVireGraphics>();
        red->SetMainColor(Color::Red);
    }

    static Transform& AddPlace() { return SceneObject::Create("Place").GetTransform(); }
    static size_t CommandsOf(const IVireCamera& camera) { return camera.CommandBuffer()->Commands().size(); }
    static Color32 MiddlePixel() {
        return Graphics::CaptureScreen()->GetPixel(Screen::Width() / 2, Screen::Height() / 2);
    }

    /// A red cube in the window's overlay, behind a white wall of the scene.
    void DrawBehindAWall() {
        // The wall stands at the origin and the cube 3 units behind it, so the middle pixel turns
        // red only if the overlay ignores the depth of the scene.
        MeshRenderer::AddTo(SceneObject::Create("Wall"), Primitives::Cube(), Material::Default());
        IVireCamera& overlay = *window->GetGraphicsCamera();
        // Subscribed before the refresh below, because the cube is recorded from within that
        // refresh.
        overlay.CommandBufferRefresh.Subscribe(this, [this](IVireCamera& refreshed) {
            refreshed.VireCommandBuffer()->DrawMesh(Primitives::Cube(), Mat4::Translate({0, 0, 3}), red);
        });
        overlay.RefreshCommandBuffer();
        RunFrames();
    }

    Ref<Camera> camera;
    Ref<RuntimeCameraWindow> window;
    Ref<IVireGraphics> graphics;
    std::shared_ptr<Material> red = Material::Create("Unlit/Color");
};

TEST_F(EditorGraphics, AMeshesCacheCutsBatchesAndRefreshesOnlyWhenSomethingMoved) {
    auto& cache = SceneObject::Create("Cache").AddComponent<MeshesCache>();
    Transform &first = AddPlace(), &second = AddPlace(), &third = AddPlace();
    // Adding a place builds no batch yet, so the cache counts as empty until it is refreshed.
    for (Transform* place : {&first, &second, &third}) cache.Add(Primitives::Cube(), place);
    EXPECT_TRUE(cache.IsEmpty());
    // Three places with at most two to a batch make two batches: first and second, then third.
    cache.Refresh(false, 2);
    ASSERT_EQ(cache.Batches().size(), 2u);

    cache.SetRefreshMode(CacheRefreshMode::OnTransformChange);
    RunFrames(5);
    int refreshes = 0;
    // Counting starts after five quiet frames. The destroyed and the moved place then have to
    // share a single refresh.
    cache.Refreshing.Subscribe(this, [&] { ++refreshes; });
    DestroyImmediate(&first.Object());
    second.SetPosition({1, 2, 3});
    RunFrames(5);
    EXPECT_EQ(refreshes, 1);
    // The first batch still stands for the first two places. With one of them destroyed it holds
    // one matrix, and the third place does not move up to fill the gap.
    EXPECT_EQ(cache.Batches()[0]->Matrices(), std::vector{second.LocalToWorld()});
}

TEST_F(EditorGraphics, ARenderersCacheTakesARendererOutOfTheScenePassUntilItIsRemoved) {
    auto& cache = SceneObject::Create("Cache").AddComponent<RenderersCache>();
    Renderer& renderer = MeshRenderer::AddTo(SceneObject::Create("Cube"), Primitives::Cube(), red);
    // Without forceRender the cache disables the renderer, which takes it out of the normal scene
    // pass; with it the renderer stays enabled. Removal has to leave it enabled in both cases.
    for (bool forceRender : {false, true}) {
        cache.Add(renderer, forceRender);
        EXPECT_EQ(renderer.Enabled(), forceRender);
        cache.Remove(renderer);
        EXPECT_TRUE(renderer.Enabled());
    }
    // A renderer that is already forced off is refused, so the cache stays empty.
    renderer.ForceRenderingOff = true;
    cache.Add(renderer, false);
    EXPECT_TRUE(cache.IsEmpty());
}

TEST_F(EditorGraphics, ARecordingDrawsBatchesThenRenderersThenListenersAndSkipsTheDead) {
    IVireCamera& overlay = *graphics->GetOrCreateCamera(*camera, CameraEvent::AfterOpaqueAndSky);
    // The same camera and event give back the existing overlay, even with both flags false.
    EXPECT_EQ(graphics->GetOrCreateCamera(*camera, CameraEvent::AfterOpaqueAndSky, false, false), &overlay);
    EXPECT_EQ(CommandsOf(overlay), 1u) << "the depth clear";

    // A clone, because the mesh is destroyed further down and the renderer goes on using the
    // shared cube.
    const std::shared_ptr<Mesh> mesh = Primitives::Cube()->Clone();
    overlay.MeshesCache()->AddBatch(mesh, red, {Mat4{}, Mat4{}});
    overlay.RenderersCache()->Add(MeshRenderer::AddTo(SceneObject::Create("Cube"), Primitives::Cube(), red));
    size_t beforeListener = 0;
    overlay.CommandBufferRefresh.Subscribe(this, [&] { beforeListener = CommandsOf(overlay); });
    overlay.MeshesCache()->Refresh();
    // One depth clear, two draws for the two matrices and one for the renderer make 4. The
    // listener already sees them, so it runs last.
    EXPECT_EQ(beforeListener, 4u);

    // Instancing joins the two matrices into one draw: 1 + 1 + 1 = 3.
    red->EnableInstancing = true;
    overlay.RefreshCommandBuffer();
    EXPECT_EQ(CommandsOf(overlay), 3u);
    // The batch of a destroyed mesh is skipped, which leaves the clear and the renderer.
    mesh->Destroy();
    overlay.RefreshCommandBuffer();
    EXPECT_EQ(CommandsOf(overlay), 2u);

    // Two refreshes add one renderer draw each to the override, without a depth clear. The
    // camera's own buffer for this event is gone by then.
    overlay.SetCommandBufferOverride(std::make_shared<CommandBuffer>());
    overlay.RefreshCommandBuffer();
    overlay.RefreshCommandBuffer();
    EXPECT_EQ(CommandsOf(overlay), 2u) << "an override is never cleared";
    EXPECT_TRUE(camera->CommandBuffers(CameraEvent::AfterOpaqueAndSky).empty());
}

TEST_F(EditorGraphics, ASharedCacheShowsOnEveryCameraForAsLongAsThatIsRegistered) {
    IMeshesCache& cache = *graphics->CreateSharedMeshesCache(CameraEvent::BeforeImageEffects);
    cache.AddBatch(Primitives::Cube(), red, {Mat4{}});
    cache.Refresh();
    // The test asks for no overlay on this camera: the shared cache reaches it by itself.
    EXPECT_EQ(MiddlePixel(), Color32(Color::Red));

    graphics->UnregisterCamera(*camera);
    RunFrames();
    EXPECT_NE(MiddlePixel(), Color32(Color::Red));
    EXPECT_EQ(graphics->GetOrCreateCamera(*camera, CameraEvent::BeforeImageEffects), nullptr);

    // The cache outlived the unregistering, so registering the camera again is enough to show it.
    graphics->RegisterCamera(*camera);
    EXPECT_EQ(MiddlePixel(), Color32(Color::Red));
    graphics->DestroySharedMeshesCache(&cache);
    RunFrames();
    EXPECT_EQ(camera->GetComponent<VireCamera>(), nullptr);
}

TEST_F(EditorGraphics, TheGraphicsLayerDrawsOverTheSceneAndMirrorsTheWindowsCamera) {
    // An unusual angle, so that equal projections prove mirroring and not merely equal defaults.
    camera->FieldOfView = 30.f;
    DrawBehindAWall();
    const Ref<Camera> layer = window->GetGraphicsCamera()->Camera();
    EXPECT_EQ(layer->Object().Name, "GraphicsLayerCamera");
    EXPECT_EQ(layer->ProjectionMatrix(), camera->ProjectionMatrix());
    EXPECT_EQ(MiddlePixel(), Color32(Color::Red));

    Destroy(&window->Object());
    RunFrames();
    EXPECT_FALSE(layer);
}

TEST_F(EditorGraphics, ALayerThatWantsATextureShowsItThroughAnImageOfTheScreensSize) {
    // The setting is changed between removing the old layer and adding the new one, so that the
    // new layer starts with it.
    DestroyImmediate(window->GetComponent<VireGraphicsLayer>());
    window->RenderTextureUsage = RenderTextureUsage::On;
    window->Object().AddComponent<VireGraphicsLayer>();
    DrawBehindAWall();
    EXPECT_EQ(MiddlePixel(), Color32(Color::Red));
    // Away from the cube the image has to let the scene through instead of covering it with black.
    EXPECT_NE(Graphics::CaptureScreen()->GetPixel(5, 5), Color32(Color::Black));

    const Ref<RawImage> output = window->GetGraphicsCamera()->Camera()->GetComponent<RenderTextureCamera>()->Output;
    // The texture has to follow the new screen size, and the image has to go when its layer does.
    Screen::SetSize(640, 400);
    RunFrames(2);
    EXPECT_EQ(output->Texture->Width(), 640);
    Destroy(window->GetComponent<VireGraphicsLayer>());
    RunFrames();
    EXPECT_FALSE(output);
}

} // namespace
} // namespace Quorvex::Vircom
