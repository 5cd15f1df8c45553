/*
 * Compares the engine's wheel rigs with Bullet's stock ray vehicle at the same mass, steering
 * angle, wheel torque, start speed and step. Each vehicle starts in its own grid cell and circles
 * there, which keeps the load even while steps are timed. The rigs run through TestRuntime and so
 * include the engine's frame, while the yardstick steps a bare Bullet world. A further run sets
 * blocks among the rigs.
 */
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include "engine/core/Time.h"
#include "support/TestRuntime.h"
#include "support/WheelRig.h"

namespace {

constexpr float SteerDegrees = 20.f, WheelTorque = 40.f, StartSpeed = 6.f;
constexpr int WarmUpSteps = 100, TimedSteps = 1000;

/// Far enough apart that the circles never meet.
Vec3 GridPlace(int index) {
    constexpr int Columns = 20;
    constexpr float Spacing = 60.f;
    // Rows of 20 around the origin: index 0 gives (-600, 0, -600) and index 21 gives (-540, 0,
    // -540).
    return Vec3(float(index % Columns - Columns / 2), 0.f, float(index / Columns - Columns / 2)) * Spacing;
}

/// The yardstick: Bullet's own ray vehicle on a box body, with no engine around it.
class RayVehicle {
public:
    // The world, the shape and the raycaster are borrowed, and must outlive the vehicle.
    RayVehicle(btDynamicsWorld& world, btCollisionShape& box, btVehicleRaycaster& rays, Vec3 place)
        : _world(world), _body(WheelRig::Mass, nullptr, &box, InertiaOf(box)), _vehicle(_tuning, &_body, &rays) {
        _body.setWorldTransform(btTransform(btQuaternion::getIdentity(), {place.x, WheelRig::Height, place.z}));
        _body.setLinearVelocity({0.f, 0.f, StartSpeed});
        // Bullet puts slow bodies to sleep, which would take them out of the measured work.
        _body.setActivationState(DISABLE_DEACTIVATION);
        // Right, up and forward are the x, y and z axes.
        _vehicle.setCoordinateSystem(0, 1, 2);
        for (int i = 0; i < 4; ++i) {
            // Wheels 0 and 1 are the front pair, and odd ones sit at +x. The halving below turns
            // track and wheelbase into offsets from the centre.
            const btVector3 mount(i % 2 ? WheelRig::Track : -WheelRig::Track, 0.f,
                                  i < 2 ? WheelRig::Wheelbase : -WheelRig::Wheelbase);
            _vehicle.addWheel(mount * 0.5f, {0, -1, 0}, {-1, 0, 0}, 0.2f, 0.35f, _tuning, i < 2);
            _vehicle.setSteeringValue(i < 2 ? SteerDegrees * Math::DegToRad : 0.f, i);
            // Bullet takes a force, so the torque is divided by the wheel's radius: 40 / 0.35 is
            // about 114.
            _vehicle.applyEngineForce(WheelTorque / 0.35f, i);
        }
        _world.addRigidBody(&_body);
        _world.addAction(&_vehicle);
    }
    ~RayVehicle() {
        // The world keeps plain pointers to both, so they must leave it before the members are
        // destroyed.
        _world.removeAction(&_vehicle);
        _world.removeRigidBody(&_body);
    }

private:
    static btVector3 InertiaOf(const btCollisionShape& shape) {
        btVector3 inertia;
        shape.calculateLocalInertia(WheelRig::Mass, inertia);
        return inertia;
    }
    static btRaycastVehicle::btVehicleTuning Tuning() {
        btRaycastVehicle::btVehicleTuning tuning;
        // Bullet multiplies its suspension force by the chassis mass, so spring and damper are
        // divided by it first.
        tuning.m_suspensionStiffness = Suspension().Spring / WheelRig::Mass;
        tuning.m_suspensionCompression = tuning.m_suspensionDamping = Suspension().Damper / WheelRig::Mass;
        tuning.m_frictionSlip = 1.f;
        return tuning;
    }

    btDynamicsWorld& _world;
    // Must stay above `_vehicle`, whose constructor reads it.
    btRaycastVehicle::btVehicleTuning _tuning = Tuning();
    btRigidBody _body;
    btRaycastVehicle _vehicle;
};

void BareRayVehicles(benchmark::State& state) {
    btBoxShape slab({2000.f, 1.f, 2000.f}), box(btVector3(WheelRig::Size.x, WheelRig::Size.y, WheelRig::Size.z) * 0.5f);
    btRigidBody floor(0.f, nullptr, &slab);
    // The slab is 1 in half-height, so its upper face ends up at y = 0.
    floor.getWorldTransform().setOrigin({0.f, -1.f, 0.f});

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &configuration);
    btDefaultVehicleRaycaster rays(&world);
    world.addRigidBody(&floor);

    // Declared after the world, so that the vehicles are destroyed first and can still leave it.
    std::vector<std::unique_ptr<RayVehicle>> vehicles;
    for (int i = 0; i < state.range(0); ++i)
        vehicles.push_back(std::make_unique<RayVehicle>(world, box, rays, GridPlace(i)));
    // With zero substeps Bullet advances by exactly the time given, rather than in fixed steps of
    // its own.
    for (int step = 0; step < WarmUpSteps; ++step) world.stepSimulation(Time::Step, 0);
    for (auto _ : state) world.stepSimulation(Time::Step, 0);
}

void DriveRigs(benchmark::State& state, int rigs, int blocks) {
    TestRuntime runtime;
    runtime.Clock.FrameSeconds = Time::Step;
    AddFloor();
    // Blocks go round 400 cells and then start again 2 further along z, so 2000 of them stand five
    // in a row, 20 to the side of each cell's centre.
    for (int i = 0; i < blocks; ++i) AddBlock(GridPlace(i % 400) + Vec3(-20.f, 0.5f, float(i / 400) * 2.f), Vec3::One);
    for (int i = 0; i < rigs; ++i) {
        const WheelRig rig(GridPlace(i));
        rig.Steer(SteerDegrees);
        rig.Drive(WheelTorque);
        rig.Launch(StartSpeed);
    }
    runtime.RunFrames(WarmUpSteps);
    for (auto _ : state) runtime.RunFrames();
}

void WheelRigs(benchmark::State& state) { DriveRigs(state, int(state.range(0)), 0); }

/// To be compared with `WheelRigs/100`.
void WheelRigsAmongBlocks(benchmark::State& state) { DriveRigs(state, 100, int(state.range(0))); }

BENCHMARK(BareRayVehicles)->Arg(100)->Iterations(TimedSteps)->Unit(benchmark::kMillisecond);
BENCHMARK(WheelRigs)->Arg(100)->Arg(200)->Arg(400)->Iterations(TimedSteps)->Unit(benchmark::kMillisecond);
BENCHMARK(WheelRigsAmongBlocks)->Arg(2000)->Iterations(TimedSteps)->Unit(benchmark::kMillisecond);

} // namespace
