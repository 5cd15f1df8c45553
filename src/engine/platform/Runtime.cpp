/*
 * Builds the engine, runs its frames and takes it down again. RunFrame waits for its turn, takes
 * in input, runs the physics steps that are due, then the frame hooks and drawing, and last clears
 * away destroyed objects. Subsystems, component hooks and routines each have fixed places in that
 * order, and later stages build on earlier ones. The clock from the options replaces the real one
 * for both waiting and telling the time.
 */
#include "engine/platform/Runtime.h"

#include <chrono>
#include <thread>

#include "engine/core/HookGuard.h"
#include "engine/core/Random.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/input/InputFeed.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Application.h"
#include "engine/platform/Devices.h"
#include "engine/platform/NativeWindow.h"
#include "engine/scene/Catalogue.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/SubsystemList.h"

namespace {

using Moment = RoutineScheduler::Moment;

class RealClock : public Clock {
public:
    double Seconds() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
    }

    void AwaitFrame(double frameSeconds) override {
        // Frames are due at even distances, but lost time is not made up. With 0.02 s frames and
        // the last due at 1.00, a call at 1.01 waits until 1.02; a call at 1.50 goes on at once
        // and counts from there.
        _frameDue = Math::Max(_frameDue + frameSeconds, Seconds());
        std::this_thread::sleep_until(_start + std::chrono::duration<double>(_frameDue));
    }

private:
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
    double _frameDue = 0.0;
};

} // namespace

Runtime::Runtime(const RuntimeOptions& options)
    : _window(std::make_unique<NativeWindow>(options)), _realClock(std::make_unique<RealClock>()),
      _clock(options.Clock ? options.Clock : _realClock.get()) {
    Application::Reset(options);
    Time::Reset(_clock);
    InputFeed::Reset(options.Mobile);
    // A run with a clock of its own gets a fixed seed, so that it can be repeated.
    Random::Seed(options.Clock ? 1 : uint64_t(std::chrono::system_clock::now().time_since_epoch().count()));
    if (!options.Headless) Devices::Open();
    // Otherwise the first frame of the first scene with colliders would wait for the physics world.
    Physics::Prepare();
}

// The order matters: quit hooks run while the scene is still whole, and objects go before the
// assets and subsystems they may use. The window is a member, so its graphics context lasts until
// after this body.
Runtime::~Runtime() {
    SceneGraph& graph = SceneGraph::Get();
    Application::Quit();
    graph.Broadcast("OnApplicationQuit", &Component::OnApplicationQuit);
    Guarded(nullptr, "the end of a scene", [] { Scenes::Ending().Raise(); });
    graph.DestroyScene(true);
    RoutineScheduler::Clear();
    graph.DestroyTemplates();
    graph.FreeDestroyed();
    Scenes::ForgetAll();
    Resources::ForgetAll();
    SubsystemList::FreeAll();
    // A subsystem may have kept objects or assets of its own.
    graph.DestroyScene(true);
    graph.FreeDestroyed();
    Resources::ForgetAll();
    // Time must let go of the clock, because _realClock is destroyed right after this.
    Time::Reset(nullptr);
}

void Runtime::Run() {
    while (!Application::IsQuitting()) RunFrame();
}

void Runtime::RunFrame() {
    SceneGraph& graph = SceneGraph::Get();
    // Waits before BeginFrame reads the time, so that the frame does not start with an old one. At
    // 60 frames per second the distance is about 16.7 ms.
    _clock->AwaitFrame(1.0 / Application::TargetFrameRate());
    Time::BeginFrame();
    if (_window->Shown()) Devices::Poll();
    InputFeed::BeginFrame();
    // Scenes change here, before any hook of the frame, and not in the middle of one.
    Scenes::LoadPending();
    SubsystemList::Run(&Subsystem::BeginFrame);

    RunPhysicsSteps();
    SubsystemList::Run(&Subsystem::ProcessUiEvents);
    graph.Schedule.Run(Component::EveryFrameHook);
    RoutineScheduler::Resume(Moment::Frame);
    SubsystemList::Run(&Subsystem::Animate);
    graph.Schedule.Run(Component::LateFrameHook);
    SubsystemList::Run(&Subsystem::AfterLateFrame);
    // Only drawing is skipped; the rest of the frame runs as usual.
    if (Drawing && !_window->Minimized) SubsystemList::Run(&Subsystem::Draw);

    graph.DestroyDue();
    RoutineScheduler::Resume(Moment::EndOfFrame);
    // Repeated for what the routines just resumed have destroyed.
    graph.DestroyDue();
    SubsystemList::Run(&Subsystem::EndFrame);
    graph.FreeDestroyed();
}

void Runtime::RunPhysicsSteps() {
    // What was enabled since the last frame starts before anything else happens to it, step or no step.
    SceneGraph::Get().Schedule.Admit();
    // May run no step, one or several in a frame, as Time decides; AfterPhysics follows once in
    // each case.
    while (Time::BeginStep()) {
        SubsystemList::Run(&Subsystem::BeforePhysicsStep);
        SceneGraph::Get().Schedule.Run(Component::PhysicsStepHook);
        SubsystemList::Run(&Subsystem::StepPhysics);
        RoutineScheduler::Resume(Moment::PhysicsStep);
        Time::EndStep();
    }
    SubsystemList::Run(&Subsystem::AfterPhysics);
}
