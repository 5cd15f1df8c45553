/*
 * Measures the editor's scene view in two ways. One puts the selection tools together by hand over
 * a field of 2,000 boxes, and times the frame that ends a drag across the whole screen, once for
 * each of five method values. The other loads the demo editor and times drawn frames with and
 * without a tap on the scene. Both report how many objects are selected, which shows whether the
 * pointer input took effect.
 */
#include <benchmark/benchmark.h>

#include "editor/core/objects/ExposeToEditor.h"
#include "editor/core/root/VireBase.h"
#include "editor/core/services/IOC.h"
#include "editor/handles/move/PositionHandle.h"
#include "editor/scene/boxselection/BoxSelection.h"
#include "editor/scene/outline/OutlineManager.h"
#include "editor/scene/selection/RuntimeSelectionComponent.h"
#include "engine/input/InputFeed.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "support/GameDriver.h"

namespace {

using namespace Quorvex::Gripworks;
using namespace Quorvex::Vircom;

constexpr int Columns = 50, Rows = 40;

void AddFieldOfBoxes() {
    for (int i = 0; i < Columns * Rows; ++i) {
        SceneObject& box = SceneObject::Create("Box");
        // After doubling, x runs from -50 to 48 and y from -40 to 38, all at z = 100.
        box.GetTransform().SetPosition(Vec3(float(i % Columns - Columns / 2), float(i / Columns - Rows / 2), 50.f) *
                                       2.f);
        MeshRenderer::AddTo(box, Primitives::Cube(), Material::Default());
        box.AddComponent<ExposeToEditor>();
    }
}

void AddSceneView(IVire& editor, BoxSelectionMethod method) {
    SceneObject& view = SceneObject::Create("Scene view", &editor.Root());
    // Inactive while it is put together, so that the parts come to life together, with `Method`
    // already set.
    view.SetActive(false);
    view.AddComponent<RuntimeSelectionComponent>();
    view.CreateChild("Box").AddComponent<BoxSelection>().Method = method;
    view.CreateChild("Move").AddComponent<PositionHandle>();
    view.CreateChild("Outline").AddComponent<OutlineManager>();
    view.SetActive(true);
    editor.Tools().SetCurrent(RuntimeTool::Move);
}

/// The whole frame in which the pointer is released: the hit test, the selection with its undo step, the handle's
/// common centre and the outline's commands.
void BoxSelectionOf2000Objects(benchmark::State& state) {
    TestRuntime runtime;
    SceneObject& eye = SceneObject::Create("Camera");
    eye.Tag = "MainCamera";
    eye.AddComponent<Camera>();
    VireBase::Init();
    IVire& editor = *IOC::Resolve<IVire>();
    AddSceneView(editor, BoxSelectionMethod(state.range(0)));
    AddFieldOfBoxes();
    runtime.RunFrames(3);

    // Returns with the button's release fed in but no frame run for it, so the caller's next frame
    // is the one that handles it. The press and the move each get a frame of their own. Clearing
    // the selection first gives every round the same work.
    const auto dragOverEverything = [&] {
        editor.Selection().SetObjects({});
        InputFeed::MouseMove({5.f, 5.f});
        InputFeed::Key(KeyCode::Mouse0, true);
        runtime.RunFrames();
        InputFeed::MouseMove(Screen::Size());
        runtime.RunFrames();
        InputFeed::Key(KeyCode::Mouse0, false);
    };
    // The first pick by colour also starts the graphics driver.
    dragOverEverything();
    // Handles the release of that first drag, outside the timed loop.
    runtime.RunFrames();

    for (auto _ : state) {
        // The two frames of the drag run with the clock stopped, so only the release is timed.
        state.PauseTiming();
        dragOverEverything();
        state.ResumeTiming();
        runtime.RunFrames();
    }
    state.counters["selected"] = double(editor.Selection().objects().size());
}
// The numbers 0 to 4 are cast straight to BoxSelectionMethod, so the range has to follow that
// enum.
BENCHMARK(BoxSelectionOf2000Objects)->ArgName("method")->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

/// A drawn frame of the demo editor, with and without an outlined selection under its handle.
void EditorDemoFrame(benchmark::State& state) {
    GameDriver game;
    game.LoadScene("EditorDemo");
    game.RunFrames(3);
    if (state.range(0)) game.TapAt(Screen::Size() / 2.f - Vec2{0.f, 20.f});
    // An untimed capture, so that any first-time cost falls outside the loop.
    Graphics::CaptureScreen();
    for (auto _ : state) {
        game.RunFrames();
        // The capture belongs to the timed work, and its result is kept from being optimised away.
        benchmark::DoNotOptimize(Graphics::CaptureScreen());
    }
    state.counters["selected"] = double(IOC::Resolve<IVire>()->Selection().objects().size());
}
BENCHMARK(EditorDemoFrame)->ArgName("selection")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
