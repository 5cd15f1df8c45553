/*
 * Builds a driving scene from a box and a vehicle template, without loading a game scene. The
 * constructor registers the vehicles and the player and lays the ground. `PutCar` must follow
 * before the other helpers are used, since they work on its car.
 */
#include "support/ProvingGround.h"

#include "engine/core/TypeBuilder.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Resources.h"
#include "vehicles/damage/VehicleDamageController.h"
#include "vehicles/wheels/Wheel.h"
#include "world/player/Player.h"
#include "world/vehicles/Vehicles.h"

using namespace Zelvan;

namespace {

SceneObject& PutBox(const char* name, Vec3 center, Vec3 size) {
    SceneObject& object = SceneObject::Create(name);
    object.GetTransform().SetPosition(center);
    object.AddComponent<BoxCollider>().SetSize(size);
    return object;
}

} // namespace

DEFINE_TYPE(ScriptedDriver) {}

ProvingGround::ProvingGround() {
    RegisterVehicles();
    RegisterPlayer();
    // The box is 2 m thick with its centre at y = -1, so its top lies at y = 0.
    Ground = &PutBox("Ground", Vec3::Down, {2000.f, 2.f, 8000.f});
}

void ProvingGround::PutCar(std::string_view id) {
    // Destroyed at once, so that the old car does not stand in the new one's place.
    if (Car) DestroyImmediate(&Car->Object());
    Car = &Instantiate(*Resources::LoadTemplate<CarController>(VehicleTemplatePath(id)));
    Driver = &Car->Object().AddComponent<ScriptedDriver>();
    // The driver and this flag are set before the start-up calls, so that these find them.
    Car->StartEngineInAwake = true;
    Car->Initialize();
    Car->Activate();
}

void ProvingGround::Launch(float kilometresPerHour) {
    const float speed = kilometresPerHour / 3.6f;
    Car->RB->SetVelocity(Car->GetTransform().Forward() * speed);
    // The wheels get the matching spin, or the tyres would start by skidding. At 36 km/h, 10 m/s,
    // a radius of 0.3 m gives about 318 rpm.
    for (Wheel* wheel : Car->Wheels) wheel->WheelCollider->SetRpm(speed / (2.f * Math::Pi * wheel->Radius()) * 60.f);
}

SceneObject& ProvingGround::PutWallAhead() {
    // The offset is along the world's z, so the wall is ahead only while the car still faces that
    // way. Half the wall's thickness comes off the 1.5 m, leaving 1 m.
    return PutBox("Wall", Position() + Vec3(0.f, 1.f, Car->Size / 2.f + 1.5f), {10.f, 4.f, 1.f});
}

float ProvingGround::DeepestDent() const {
    float deepest = 0.f;
    for (const DamageMeshData& mesh : Car->GetComponent<VehicleDamageController>()->DamageableMeshes)
        for (size_t i = 0; i < mesh.Verts.size(); ++i)
            deepest = Math::Max(deepest, Distance(mesh.Verts[i], mesh.InitialVerts[i]));
    return deepest;
}
