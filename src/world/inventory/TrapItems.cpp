/*
 * Builds three machines, each with a still frame on the root and one moving child. A builder calls
 * `MakeTrap`, shapes the frame through a `MachinePart`, adds the mover, shapes that through a
 * second `MachinePart`, and ends with an activator on the root that points at the mover. Shapes of
 * the moving part are given relative to the mover's own origin. Colliders appear as soon as a
 * block is added, but the mesh appears at `Show`, so `Show` has to follow the last shape.
 */
#include "content/activators/ObjectMoveActivator.h"
#include "content/activators/ObjectRotateActivator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Transform.h"
#include "world/inventory/Inventory.h"
#include "world/inventory/ItemKit.h"
#include "world/kit/Materials.h"
#include "world/kit/MeshBuilder.h"
#include "world/kit/ModelKit.h"
#include "world/kit/Palette.h"

using namespace ItemKit;

namespace {

constexpr float LongestDelay = 10.f, DefaultDelay = 1.f; ///< Seconds.
constexpr float Bevel = 0.07f;

/// One rigid piece of a machine: painted steel and hazard stripes, solid where it has blocks.
class MachinePart {
public:
    // Public so that builders can add details straight to the mesh. Such details get no collider.
    MeshBuilder Model;

    explicit MachinePart(SceneObject& object) : _object(object) {}

    // Slot and tint stay in force for later calls on `Model`, so one call can colour a whole run
    // of shapes.
    MeshBuilder& Painted(Color color) { return Model.Slot(0).Tint(color); }
    // White, because the tint multiplies the stripes' own colours.
    MeshBuilder& Striped() { return Model.Slot(1).Tint(Color::White); }

    void Block(Vec3 center, Vec3 size, Color color) {
        // The collider is a plain box of the full size, so it also fills the corners that the
        // bevel cuts off the mesh.
        Painted(color).BevelBox(center, size, Bevel);
        AddBox(_object, center, size);
    }
    void StripedBlock(Vec3 center, Vec3 size) {
        Striped().BevelBox(center, size, Bevel);
        AddBox(_object, center, size);
    }
    void Show() {
        const std::shared_ptr<Mesh> mesh = Model.Build(_object.Name);
        // The order follows the slots: 0 is paint, 1 is hazard. Cutting the list to the submesh
        // count drops the hazard material from a mesh with one submesh. A third slot would need a
        // material of its own here.
        ModelKit::MaterialList materials{Materials::Paint(), Materials::Hazard()};
        materials.resize(size_t(mesh->SubMeshCount()));
        ModelKit::Show(_object, mesh, materials);
    }

private:
    SceneObject& _object;
};

void MakeTrap(SceneObject& root, Vec3 footprint) {
    MakeCustomizable(root, footprint);
    AddSliderProperty(root, ObjectPropertyType::ActivationDelay, 0.f, LongestDelay, DefaultDelay);
}

// The position is in the root's space and becomes the rest position. A kinematic body is moved by
// code and pushes others without being pushed back.
SceneObject& AddMover(SceneObject& root, std::string name, Vec3 position) {
    SceneObject& mover = root.CreateChild(std::move(name));
    mover.GetTransform().SetLocalPosition(position);
    mover.AddComponent<RigidBody>().SetIsKinematic(true);
    return mover;
}

void Slide(SceneObject& root, SceneObject& mover, Vec3 stroke, float seconds, Ease ease) {
    auto& activator = root.AddComponent<ObjectMoveActivator>();
    activator._target = &mover.GetTransform();
    // The start is read from the mover now, so the mover must be in place before this call. The
    // stroke is added in the same local space.
    activator._from = mover.GetTransform().LocalPosition();
    activator._to = activator._from + stroke;
    activator._duration = seconds;
    activator.ease = ease;
}

/// Two legs on striped feet under a beam. Cars drive through it along z.
void AddPortal(MachinePart& frame, float halfSpan, float height, Color color) {
    constexpr float leg = 0.7f;
    constexpr Vec3 foot{1.2f, 0.9f, 2.6f};
    for (const float x : {-halfSpan, halfSpan}) {
        frame.StripedBlock({x, foot.y / 2.f, 0.f}, foot);
        frame.Block({x, height / 2.f, 0.f}, {leg, height - Bevel, leg}, color);
        // Set again on each pass, since the blocks above change the slot and the tint.
        frame.Painted(Palette::DarkSteel);
        // Braces start 0.1 below the foot's top, so no gap shows, and meet the leg at 55% of its
        // height: 2.64 on the press.
        for (const float z : {-1.05f, 1.05f}) frame.Model.Beam({x, foot.y - 0.1f, z}, {x, 0.55f * height, 0.f}, 0.22f);
    }
    // As wide as the span plus one foot, so the beam ends above the feet's outer faces: 5.8 + 1.2
    // = 7 on the press.
    frame.Block(Vec3::Up * height, {2.f * halfSpan + foot.x, 0.8f, 1.f}, color);
}

/// Four legs under a frame of beams. Cars drive through it along z, and are thrown out of it along x.
void AddTrestle(MachinePart& frame, float halfSpan, float height, Color color) {
    constexpr float beam = 0.55f;
    constexpr Vec3 foot{1.1f, 0.9f, 1.1f};
    // Reaches one bevel past the legs' outer faces at each end: 9.2 + 0.55 + 0.14 = 9.89 for the
    // hammer.
    const float length = 2.f * halfSpan + beam + 2.f * Bevel;
    // `across` serves twice: as x for a pair of legs and, after the inner loop, as z for the beam
    // that runs along x.
    for (const float across : {-halfSpan, halfSpan}) {
        for (const float z : {-halfSpan, halfSpan}) {
            frame.StripedBlock({across, foot.y / 2.f, z}, foot);
            frame.Block({across, height / 2.f, z}, {beam, height, beam}, color);
            // A brace rises from 2 below the top of the leg to the beam, leaning inwards to 55% of
            // the half span.
            frame.Painted(Palette::DarkSteel).Beam({across, height - 2.f, z}, {across * 0.55f, height, z}, 0.22f);
        }
        frame.Block({0.f, height, across}, {length, beam + Bevel, beam + Bevel}, color);
    }
    for (const float x : {-0.6f, 0.6f}) frame.Block({x, height + beam / 2.f, 0.f}, {0.4f, beam, length + Bevel}, color);
}

void BuildPress(SceneObject& root) {
    constexpr float halfSpan = 2.9f, height = 4.8f, stroke = 2.7f, cylinderLength = stroke - 0.2f;
    constexpr Vec3 plateSize{4.2f, 0.6f, 5.f};
    // Counted up from the lowest point: 0.9 + 2.7 + 0.3 = 3.9. At the end of the stroke the
    // plate's centre is at 1.2 and its underside at 0.9.
    constexpr float lowestGap = 0.9f, restHeight = lowestGap + stroke + plateSize.y / 2.f;
    MakeTrap(root, {2.f * halfSpan + 1.2f, height + cylinderLength, plateSize.z});

    MachinePart frame(root);
    AddPortal(frame, halfSpan, height, Palette::Blue);
    frame.Painted(Palette::DarkSteel).Cylinder(Vec3::Up * height, Vec3::Up * (height + cylinderLength), 0.46f);
    frame.Painted(Palette::Steel);
    for (const float y : {height + 0.4f, height + cylinderLength - 0.1f})
        frame.Model.Cylinder(Vec3::Up * y, Vec3::Up * (y + 0.2f), 0.56f);
    frame.Show();

    SceneObject& mover = AddMover(root, "Plate", Vec3::Up * restHeight);
    MachinePart plate(mover);
    plate.StripedBlock({}, plateSize);
    plate.Painted(Palette::DarkSteel).BevelBox(Vec3::Up * 0.3f, {plateSize.x - 0.5f, 0.2f, plateSize.z - 0.5f}, Bevel);
    // Long enough for the full stroke: 4.8 - 3.9 + 2.7 = 3.6. With the plate down at 1.2 the rod
    // still ends at 4.8, inside the beam.
    plate.Painted(Palette::Steel).Cylinder({}, Vec3::Up * (height - restHeight + stroke), 0.3f);
    plate.Show();
    // The ease starts slowly, so the plate is fastest at the bottom.
    Slide(root, mover, Vec3::Down * stroke, 0.5f, Ease::InQuad);
}

void BuildRam(SceneObject& root) {
    constexpr float stroke = 4.f;
    constexpr Vec3 housing{2.2f, 1.5f, 4.4f}, head{3.4f, 1.3f, 0.7f};
    constexpr float axis = 0.8f, length = housing.z + head.z + 0.1f;
    // Moved back so that housing, gap and head together are centred on the pivot. With a length of
    // 5.2 the housing spans z from -2.6 to 1.8, and the head from 1.9 to 2.6.
    constexpr Vec3 housingCenter{0.f, housing.y / 2.f, (housing.z - length) / 2.f};
    MakeTrap(root, {head.x, housing.y, length});

    MachinePart frame(root);
    frame.Block(housingCenter, housing, Palette::Orange);
    frame.Painted(Palette::DarkSteel);
    for (const float z : {-1.7f, 0.f, 1.7f})
        frame.Model.BevelBox(housingCenter + Vec3(0.f, 0.04f, z), {housing.x + 0.3f, housing.y + 0.08f, 0.35f}, Bevel);
    frame.Painted(Palette::Steel);
    for (const float x : {-0.5f, 0.5f})
        frame.Model.Cylinder({x, housing.y + 0.2f, -2.3f}, {x, housing.y + 0.2f, 1.5f}, 0.22f, 8);
    frame.Show();

    SceneObject& mover = AddMover(root, "Head", {0.f, axis, (length - head.z) / 2.f});
    MachinePart piston(mover);
    piston.StripedBlock({}, head);
    piston.Painted(Palette::Steel);
    // The rods reach 4.7 back from the head's centre. After the stroke that centre is at 6.25 and
    // the rods end at 1.55, still inside the housing.
    for (const float x : {-0.55f, 0.55f}) piston.Model.Cylinder({x, 0.f, 0.f}, {x, 0.f, -stroke - head.z}, 0.24f);
    piston.Show();
    // The ease starts at full speed, so the head hits hardest as it leaves the housing.
    Slide(root, mover, Vec3::Forward * stroke, 0.4f, Ease::OutQuad);
}

void BuildHammer(SceneObject& root) {
    // Hanging straight down, the head's centre is at 6.5 - 5.3 = 1.2 and its underside at 0.4.
    constexpr float halfSpan = 4.6f, height = 7.2f, pivotHeight = height - 0.7f, armLength = 5.3f;
    constexpr Vec3 head{2.4f, 1.6f, 1.8f}, headCenter = Vec3::Down * armLength;
    constexpr float fastestSwing = 2.f, defaultSwing = 0.7f; ///< Swings per second.
    MakeTrap(root, {2.f * halfSpan + 1.2f, height + 0.4f, 2.f * halfSpan + 1.2f});
    AddSliderProperty(root, ObjectPropertyType::RotationSpeed, 0.f, fastestSwing, defaultSwing);

    MachinePart frame(root);
    AddTrestle(frame, halfSpan, height, Palette::Red);
    frame.Painted(Palette::DarkSteel);
    for (const float z : {-0.4f, 0.4f}) frame.Model.BevelBox({0.f, pivotHeight + 0.3f, z}, {1.3f, 1.3f, 0.16f}, Bevel);
    frame.Painted(Palette::Steel).Cylinder({0.f, pivotHeight, -0.6f}, {0.f, pivotHeight, 0.6f}, 0.22f);
    frame.Show();

    SceneObject& mover = AddMover(root, "Hammer", Vec3::Up * pivotHeight);
    MachinePart hammer(mover);
    // The mover's origin is the pivot, so the arm is centred halfway down to hang from it, and
    // turning the mover swings the whole hammer.
    hammer.Block(headCenter / 2.f, {0.4f, armLength, 0.4f}, Palette::Steel);
    hammer.StripedBlock(headCenter, head);
    hammer.Painted(Palette::DarkSteel);
    for (const float side : {-1.f, 1.f})
        hammer.Model.BevelBox(headCenter + Vec3::Right * (side * (head.x / 2.f - 0.12f)),
                              {0.3f, head.y + 0.12f, head.z + 0.12f}, Bevel);
    hammer.Show();

    auto& activator = root.AddComponent<ObjectRotateActivator>();
    activator._model = &mover.GetTransform();
    activator._rigidbody = mover.GetComponent<RigidBody>();
    // The axle drawn above lies along z too, so the head swings along x, across the path of the
    // cars.
    activator._rotationAxis = Vec3::Forward;
}

} // namespace

InventoryItems TrapItems() { return {{"press", BuildPress}, {"ram", BuildRam}, {"hammer", BuildHammer}}; }
