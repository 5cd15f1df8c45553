/*
 * Furnishes the cabin around one point, the driver's eye, from which the seats, fascia, gauges and
 * steering wheel take their places. The fixed furniture becomes a single mesh, while needles and
 * steering wheel are separate parts whose transforms go to the dashboard and the controller to be
 * turned. The root must already carry a VehicleDamageController, because AddCabin enters the
 * turning parts in its ignore list.
 */
#include "world/vehicles/cars/CarCabin.h"

#include "vehicles/car/CarController.h"
#include "vehicles/damage/DashboardInsideCar.h"
#include "vehicles/damage/VehicleDamageController.h"
#include "world/kit/ModelKit.h"

using namespace Zelvan;

namespace {

constexpr Color Fascia = Color::Hex(0x4B4E57), Upholstery = Color::Hex(0x6E6258);
constexpr float DialRadius = 0.062f, DialSpacing = 0.075f;
constexpr float NeedleSweep = 125.f; ///< Degrees to either side of upright.
// Both ends of the scale carry a mark, so nine marks make eight steps of 31.25 degrees.
constexpr int DialMarks = 9;

std::shared_ptr<Mesh> Furniture(const CarShape& shape, Vec3 eye, float fasciaZ) {
    const float belt = shape.Belt.Evaluate(shape.Cabin.Front), width = shape.Width * 0.86f;
    const Span fascia{fasciaZ, shape.Cabin.Front};
    // The seat hangs 0.75 m below the eye but stays at least 0.15 m above the floor. In the coupe,
    // with the eye at 1.12 m, that gives 0.37 m against a minimum of 0.31 m.
    const float cushion = Math::Max(shape.Floor + 0.15f, eye.y - 0.75f);
    MeshBuilder mesh;
    mesh.Tint(Fascia).BevelBox({0.f, belt - 0.13f, fascia.Middle()}, {width, 0.3f, fascia.Length()}, 0.04f);
    mesh.Box({0.f, (shape.Floor + belt) / 2.f, fascia.Front - 0.1f}, {width * 0.6f, belt - shape.Floor - 0.1f, 0.1f});
    mesh.Box({0.f, belt + 0.02f, fascia.Front - 0.06f}, {width * 0.85f, 0.09f, 0.06f});
    mesh.Tint(Upholstery);
    for (float x : {eye.x, -eye.x}) {
        mesh.Box({x, cushion, eye.z + 0.15f}, {0.5f, 0.16f, 0.55f});
        // The backrest fills the height from the cushion to 0.2 m below the eye, so it stretches
        // with the cabin.
        mesh.BevelBox({x, (cushion + eye.y - 0.2f) / 2.f, eye.z - 0.18f}, {0.5f, eye.y - 0.2f - cushion, 0.14f}, 0.05f);
        mesh.Box({x, eye.y - 0.11f, eye.z - 0.22f}, {0.24f, 0.16f, 0.09f});
    }
    return mesh.Build("Furniture");
}

// Adds the disc and marks to the shared mesh, but makes the needle a part of its own, since it has
// to turn. Disc, marks and needle lie at z = -0.004, -0.006 and -0.009, each a little nearer the
// driver, so that none hides or flickers through the next.
Transform& AddDial(SceneObject& cluster, MeshBuilder& faces, float x) {
    faces.Place().Tint(Palette::Rubber).Cylinder({x, 0.f, -0.004f}, {x, 0.f, 0.f}, DialRadius);
    faces.Tint(Palette::White);
    for (int i = 0; i < DialMarks; ++i) {
        const float angle = Math::Lerp(-NeedleSweep, NeedleSweep, float(i) / (DialMarks - 1));
        faces.Place({x, 0.f, -0.006f}, {0.f, 0.f, angle})
            .Quad({-0.002f, 0.044f, 0.f}, {-0.002f, 0.058f, 0.f}, {0.002f, 0.058f, 0.f}, {0.002f, 0.044f, 0.f});
    }
    // Drawn upright around the origin, so that turning the part swings it about the dial's centre.
    const auto needle =
        MeshBuilder().Triangle({-0.004f, -0.008f, 0.f}, {0.f, 0.054f, 0.f}, {0.004f, -0.008f, 0.f}).Build();
    return ModelKit::AddPart(cluster, "Needle", needle, {Materials::Unlit(Palette::Orange)}, {x, 0.f, -0.009f})
        .GetTransform();
}

SceneObject& AddGauges(SceneObject& parent, Vec3 position) {
    SceneObject& cluster = Chassis::AddMarker(parent, "Gauges", position).Object();
    MeshBuilder faces;
    faces.Tint(Fascia).Box({0.f, 0.f, 0.06f}, {0.32f, 0.145f, 0.12f});
    auto& gauges = cluster.AddComponent<DashboardInsideCar>();
    gauges.RPMArrow = &AddDial(cluster, faces, -DialSpacing);
    gauges.SpeedArrow = &AddDial(cluster, faces, DialSpacing);
    gauges.MaxSpeed = 70.f;
    // The needles rest at +125 degrees and pass through upright to -125 at full scale.
    gauges.MinRPMAngle = gauges.MinSpeedAngle = NeedleSweep;
    gauges.MaxRPMAngle = gauges.MaxSpeedAngle = -NeedleSweep;
    gauges.Health = 110.f;
    // Both dials have to be added first, as their faces are part of this mesh.
    ModelKit::Show(cluster, faces.Build("Gauges"));
    return cluster;
}

// Rim, column and spokes are laid out around the origin, so that the returned transform turns the
// wheel about its hub.
Transform& AddSteeringWheel(SceneObject& parent, Vec3 position) {
    constexpr float Radius = 0.17f, Tilt = 20.f;
    MeshBuilder mesh;
    mesh.Tint(Palette::Rubber)
        .Torus({}, Vec3::Forward, Radius, 0.017f, 12)
        .Cylinder({}, Vec3::Forward * 0.15f, 0.04f, 6);
    mesh.Tint(Palette::DarkSteel)
        .Beam(Vec3::Left * Radius, Vec3::Right * Radius, 0.025f)
        .Beam({}, Vec3::Down * Radius, 0.025f);
    return ModelKit::AddPart(parent, "Steering wheel", mesh.Build(), {}, position, {Tilt, 0.f, 0.f}).GetTransform();
}

} // namespace

void AddCabin(CarController& car, const CarShape& shape) {
    SceneObject& root = car.Object();
    const float belt = shape.Belt.Evaluate(shape.Cabin.Front);
    // The lower of two heights wins, which keeps the eye under a low roof: the coupe's 1.25 m roof
    // puts it at 1.12 m.
    const Vec3 eye{-shape.Width * 0.2f, Math::Min(shape.Roof - 0.13f, belt + 0.36f), shape.Door.Rear + 0.14f};
    // Has to stay behind the foot of the windscreen, or the fascia would get a negative length.
    // The coupe's comes to 0.27 against 0.72.
    const float fasciaZ = eye.z + 0.75f;
    car.FirstPersonCameraPos = &Chassis::AddMarker(root, "Driver's eyes", eye);
    ModelKit::AddPart(root, "Furniture", Furniture(shape, eye, fasciaZ)).GetComponent<Renderer>()->CastShadows = false;

    // Parts that turn are left out of the denting, which would bend them about their pivots.
    SceneObject& controls = root.CreateChild("Controls");
    root.GetComponent<VehicleDamageController>()->IgnoreFindInChildsMeshesAndColliders.push_back(
        &controls.GetTransform());
    // The housing reaches from 0.02 m in front of the fascia to 0.10 m inside it, so no gap shows
    // behind it.
    AddGauges(controls, {eye.x, eye.y - 0.29f, fasciaZ - 0.02f});
    car.SteerWheel = &AddSteeringWheel(controls, {eye.x, eye.y - 0.3f, fasciaZ - 0.18f});
    car.SteerWheelMaxAngle = 200.f;
    // Runs after gauges and wheel are added, since it only reaches renderers that already hang
    // below the controls.
    for (Renderer* renderer : controls.GetComponentsInChildren<Renderer>(Inactive::Include)) {
        renderer->CastShadows = false;
        renderer->DrawDistance = 15.f;
    }
}
