/*
 * Runs cars into walls, drops them, sends them over ramps and repairs them, and measures dents,
 * loose panels, dead parts and wheels. Crashes holds the shared measurements: TakeAndListParts
 * notes the panels, parts and mass of a car while it is whole, and ExpectAsNew compares the
 * repaired car with those notes, so the listing has to come before the damage. NoseWatch samples
 * each physics step for the test that needs the moment of stopping. The last three tests feed
 * chosen forces and contacts straight to a bonnet, the damage queue and a single part.
 */
#include "engine/core/TypeBuilder.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/HingeJoint.h"
#include "engine/render/Renderer.h"
#include "support/CarTest.h"
#include "vehicles/damage/DetachableObject.h"
#include "vehicles/damage/GlassDO.h"
#include "vehicles/damage/VehicleDamageController.h"
#include "vehicles/wheels/Wheel.h"
#include "world/maps/MapGrounds.h"

using namespace testing;
using namespace Zelvan;

namespace {

/// Only the car's right front corner meets the wall.
constexpr float CornerHit = 5.45f;
/// Metres of dent that nobody would call more than a scuff.
constexpr float Scuff = 0.02f;

/// Notes, at every physics step, how far along +z the car has come and how far its dented shell reaches.
class NoseWatch : public Component {
    DECLARE_TYPE(NoseWatch, Component)

public:
    struct Sample {
        float Travel, Speed, Nose;
    };
    std::vector<Sample> Samples;

    void OnPhysicsStep() override {
        const auto& body = *GetComponent<RigidBody>();
        // find returns an iterator and the [0] reads the mesh it points to, so the car must have a
        // damageable mesh on an object called "Shell".
        const DamageMeshData& shell =
            std::ranges::find(GetComponent<VehicleDamageController>()->DamageableMeshes, "Shell",
                              [](auto& mesh) { return mesh.Transform->Object().Name; })[0];
        // At the body's own pose, which drawing does not smooth.
        const Mat4 toWorld = Mat4::TRS(body.Position(), body.Rotation()) * GetTransform().WorldToLocal() *
                             shell.Transform->LocalToWorld();
        // Starting from minus infinity lets the first vertex win whatever its sign; starting from
        // 0 would hide a nose at negative z.
        float nose = -Math::Infinity;
        for (Vec3 vertex : shell.Verts) nose = Math::Max(nose, toWorld.MultiplyPoint(vertex).z);
        Samples.push_back({body.Position().z, body.Velocity().z, nose});
    }
};
DEFINE_TYPE(NoseWatch) {}

class Crashes : public CarTest {
protected:
    VehicleDamageController& Damage() const { return *Car->GetComponent<VehicleDamageController>(); }

    // Call it for each new car and before any damage. The lists then hold parts that may later
    // leave the car's hierarchy, which a search after the crash would miss, and no pointers to the
    // previous car remain in them.
    void TakeAndListParts(std::string_view id) {
        Take(id);
        panels = Car->GetComponentsInChildren<DetachableObject>();
        parts = Car->GetComponentsInChildren<DamageableObject>();
        mass = Car->RB->Mass();
    }
    long LoosePanels() const { return std::ranges::count_if(panels, &DetachableObject::IsLoose); }
    /// Upright, onto the flat, until it has come to rest.
    void DropFrom(float metres) {
        Car->GetTransform().SetPosition(Position() + Vec3::Up * metres);
        // A fall from 10 m takes about 1.4 s, which leaves the rest of the time for the springs to
        // settle.
        RunSeconds(4.f);
    }
    /// Of the most dented vertex, where it was, in the car's space.
    Vec3 DeepestDentPlace() const {
        float deepest = 0.f;
        Vec3 place;
        for (const DamageMeshData& mesh : Damage().DamageableMeshes)
            for (size_t i = 0; i < mesh.Verts.size(); ++i)
                if (const float dent = Distance(mesh.Verts[i], mesh.InitialVerts[i]); dent > deepest) {
                    // Both the record and the place belong to the same vertex. The place is worked
                    // out from the undented position, by way of the world into the car's space, so
                    // it tells where the blow landed and not where the metal ended up.
                    deepest = dent;
                    place =
                        Car->GetTransform().InverseTransformPoint(mesh.Transform->TransformPoint(mesh.InitialVerts[i]));
                }
        return place;
    }
    long DeadParts() const { return std::ranges::count_if(parts, &DamageableObject::IsDead); }

    // Goes beyond health and dents to what a repair could leave behind: parents, extra rigid
    // bodies, mass, the kinematic hold and the places of the wheels. It relies on the lists and
    // the mass from TakeAndListParts.
    void ExpectAsNew() {
        EXPECT_EQ(DeepestDent(), 0.f);
        EXPECT_EQ(LoosePanels(), 0);
        for (const DamageableObject* part : parts) EXPECT_EQ(part->Health, part->InitHealth) << part->DebugName();
        for (const DetachableObject* panel : panels) EXPECT_EQ(panel->GetTransform().Parent(), &Car->GetTransform());
        // The car's own body is the one allowed; a part that came back with a body of its own
        // would make it two.
        EXPECT_THAT(Car->GetComponentsInChildren<RigidBody>(), SizeIs(1));
        EXPECT_EQ(Car->RB->Mass(), mass);
        // A smooth repair holds the body kinematic while it runs; a car left that way would no
        // longer answer to forces.
        EXPECT_FALSE(Car->RB->IsKinematic());
        for (const Wheel* wheel : Car->Wheels) {
            EXPECT_EQ(wheel->WheelView->Parent(), &wheel->GetTransform());
            EXPECT_EQ(wheel->GetTransform().LocalPosition(), wheel->LocalPositionOnAwake);
        }
    }

    std::vector<DetachableObject*> panels;
    std::vector<DamageableObject*> parts;
    float mass = 0.f;
};

class EveryCarCrashes : public Crashes, public WithParamInterface<const char*> {};
INSTANTIATE_TEST_SUITE_P(Cars, EveryCarCrashes, Values("hatchback", "coupe", "pickup", "van"),
                         [](const auto& info) { return info.param; });

TEST_P(EveryCarCrashes, TheDamageGrowsWithTheSpeed) {
    TakeAndListParts(GetParam());
    HitWallAt(10.f);
    EXPECT_LT(DeepestDent(), 0.07f);
    // Neither count can be negative, so a sum of zero means that both are zero.
    EXPECT_EQ(LoosePanels() + DeadParts(), 0);

    // Each speed gets a new car, so the dents of one crash do not add to those of the next.
    TakeAndListParts(GetParam());
    HitWallAt(50.f);
    EXPECT_THAT(DeepestDent(), AllOf(Gt(0.2f), Lt(0.6f)));
    EXPECT_FALSE(PartNamed<GlassDO>("Windscreen").IsDead());

    TakeAndListParts(GetParam());
    HitWallAt(120.f);
    EXPECT_THAT(DeepestDent(), AllOf(Gt(0.7f), Lt(1.5f)));
    EXPECT_GE(LoosePanels(), 2);
    EXPECT_FALSE(PartNamed<Renderer>("Windscreen").Enabled());
    EXPECT_LT(Speed(), 10.f);
    // The car must neither have climbed the wall nor sunk into the ground.
    EXPECT_NEAR(Position().y, 0.f, 0.25f);
}

TEST_P(EveryCarCrashes, ItsSpringsTakeAThreeMetreDropAndItsFloorAndSillsWhatATenMetreOneLeaves) {
    TakeAndListParts(GetParam());
    DropFrom(3.f);
    EXPECT_LT(DeepestDent(), Scuff);
    EXPECT_EQ(LoosePanels() + DeadParts(), 0);

    TakeAndListParts(GetParam());
    DropFrom(10.f);
    EXPECT_THAT(DeepestDent(), AllOf(Gt(0.05f), Lt(0.3f)));
    const Wheel& wheel = *Car->Wheels[0];
    // The limit is the top of the tyre: the height of the wheel's centre on the whole car plus its
    // radius. A deepest dent above it would mean that the blow went into the body instead of the
    // floor and sills.
    EXPECT_LT(DeepestDentPlace().y, wheel.LocalPositionOnAwake.y + wheel.Radius()) << "above the tyres' tops";
    EXPECT_EQ(LoosePanels(), 0);
}

/// The Experiments map's four jumps, taken at a steady speed.
class RampLandings : public Crashes, public WithParamInterface<const char*> {
protected:
    static constexpr float DrivingSpeed = 50.f; ///< km/h.

    RampLandings() {
        // The flat ground goes at once, before the map's own ground is built, so the two do not
        // lie on top of each other.
        DestroyImmediate(Ground.Get());
        SceneObject& map = SceneObject::Create("Experiments");
        BuildExperimentsGround(map);
        // Takes the pieces called "Ramp" that stand at height 0 and keeps their boxes by value; a
        // piece of that name placed higher is passed over.
        for (Transform* child : map.GetTransform().Children())
            if (child->Object().Name == "Ramp" && child->Position().y == 0.f)
                jumps.push_back(child->GetComponentInChildren<Collider>()->Bounds());
    }

    void Jump(const Bounds& ramp) {
        constexpr float RunUp = 40.f;
        TakeAndListParts(GetParam());
        Car->GetTransform().SetPosition({ramp.Center.x, 0.f, ramp.Min().z - RunUp});
        // A simple on-off control: full throttle below 50 km/h, none from there on, until the car
        // has passed the far edge of the ramp. The speed so hovers around 50 at the lip.
        while (Position().z < ramp.Max().z) {
            Driver->Throttle = Speed() < DrivingSpeed ? 1.f : 0.f;
            RunFrames();
        }
        Driver->Throttle = 0.f;
        RunSeconds(3.f);
    }

    std::vector<Bounds> jumps;
};
INSTANTIATE_TEST_SUITE_P(Cars, RampLandings, Values("hatchback", "coupe", "pickup", "van"),
                         [](const auto& info) { return info.param; });

// Off the lip the nose drops first, and may scrape the front; the rear wheels come down on their springs alone.
TEST_P(RampLandings, AtDrivingSpeedLeaveTheRearWheelsWhole) {
    // Without this count, a renamed or moved ramp would empty the list and the loop would pass
    // without testing anything.
    ASSERT_THAT(jumps, SizeIs(4));
    for (const Bounds& ramp : jumps) {
        // Adds the ramp's height to each failure message, which tells the four jumps apart.
        SCOPED_TRACE(ramp.Size().y);
        Jump(ramp);
        ASSERT_GT(Position().z, ramp.Max().z + 5.f) << "it did not make the jump";
        for (const Wheel* wheel : Car->Wheels) {
            // Front wheels have a positive z in the car's space and are left out, since the nose
            // may touch down first.
            if (wheel->GetTransform().LocalPosition().z > 0.f) continue;
            EXPECT_EQ(wheel->Health, wheel->InitHealth) << wheel->DebugName();
            EXPECT_EQ(wheel->GetTransform().LocalPosition(), wheel->LocalPositionOnAwake) << wheel->DebugName();
        }
    }
}

class WallHits : public Crashes, public WithParamInterface<float> {};
INSTANTIATE_TEST_SUITE_P(Speeds, WallHits, Values(50.f, 120.f),
                         [](const auto& info) { return "At" + std::to_string(int(info.param)); });

TEST_P(WallHits, TheCrushedNoseRestsAgainstTheWallAndRepairsWhole) {
    Take("hatchback");
    // Where the front collision piece stops a ray that comes at the car head on.
    const auto hullNose = [&, &hull = PartNamed<Collider>("Front hull")] {
        const Transform& car = Car->GetTransform();
        // The ray starts 5 m ahead of the car's origin and runs back, so a hull that ends at z = 2
        // reads 3, and a crushed one reads more. If the ray misses, value() throws and the test
        // fails.
        return hull.Raycast({car.TransformPoint({0.f, 0.6f, 5.f}), -car.Forward()}).value().Distance;
    };
    const float wholeNose = hullNose();
    SceneObject& wall = PutWallAhead();
    // The wall's position is its middle, so half its depth is taken off to get the side that the
    // car meets.
    const float face = wall.GetTransform().Position().z - wall.GetComponent<BoxCollider>()->Size().z / 2.f;
    // The watch must be added before the launch to see the whole approach. samples is a reference
    // to its list, which goes on growing while the simulation runs.
    const auto& samples = Car->Object().AddComponent<NoseWatch>().Samples;
    Launch(GetParam());
    RunSeconds(1.f);

    constexpr int StepsAfterStopping = 5;
    const auto stop = std::ranges::find_if(samples, [](auto& sample) { return sample.Speed <= 0.f; });
    // Keeps the iterators in range: with more than five samples from stop onwards, stop + 5 is a
    // real sample and measured + 1 is at most the end.
    ASSERT_GT(samples.end() - stop, StepsAfterStopping);
    const auto measured = stop + StepsAfterStopping;
    const float furthest =
        std::max_element(samples.begin(), measured + 1, [](auto& a, auto& b) { return a.Travel < b.Travel; })->Travel;
    const float rebound = furthest - measured->Travel;
    EXPECT_GT(DeepestDent(), 0.3f);
    // Adding the rebound puts the nose back where it was at the car's furthest point, which should
    // be the wall. With the face at 12.00, the nose now at 11.93, and a furthest travel of 9.50
    // against 9.45 now, the rebound is 0.05 and 12.00 - 11.93 - 0.05 = 0.02, within the tolerance.
    EXPECT_NEAR(face - measured->Nose - rebound, 0.f, 0.05f) << "short of the wall; rebound " << rebound;

    // Whole again, the nose must not stand inside the wall.
    Car->RestoreVehicle(false);
    const DamageMeshData& frontHull = *std::ranges::find(Damage().DamageableMeshes, "Front hull",
                                                         [](auto& mesh) { return mesh.Transform->Object().Name; });
    // The wall still stands, and a whole nose is longer than a crushed one, so the repair has to
    // set the car back as well as smooth out its dents.
    for (Vec3 vertex : frontHull.Verts) EXPECT_LT(frontHull.Transform->TransformPoint(vertex).z, face);
    DestroyImmediate(&wall);
    RunFrames();
    // The collision hull must regain its length too, to within a millimetre, and not just the
    // visible mesh.
    EXPECT_NEAR(hullNose(), wholeNose, 1e-3f);
}

TEST_F(Crashes, ACornerHitTakesAWheelOffAndEitherRepairGivesEverythingBack) {
    for (bool smooth : {false, true}) {
        TakeAndListParts("hatchback");
        HitWallAt(120.f, CornerHit);
        const Wheel& wheel = PartNamed<Wheel>("Right wheel");
        ASSERT_TRUE(wheel.IsDead());
        // A wheel that has come off has its view taken out of the car's hierarchy; ExpectAsNew
        // later checks that it is back under the wheel.
        EXPECT_EQ(wheel.WheelView->Parent(), nullptr);
        // The result is not checked, as this wait just gives the wreck time to settle before the
        // repair.
        RunUntil([&] { return Speed() < 1.f; });

        Car->RestoreVehicle(smooth);
        RunSeconds(3.f);
        ExpectAsNew();
        EXPECT_LT(AccelerateTo(50.f), 5.f);
    }
}

TEST_F(Crashes, AnInstantRepairThatCancelsASmoothOneLetsGoOfTheBody) {
    TakeAndListParts("hatchback");
    HitWallAt(120.f);
    Car->RestoreVehicle(true);
    RunSeconds(0.1f);
    // Proves that the smooth repair is still under way, so the next call really interrupts it.
    ASSERT_TRUE(Car->RB->IsKinematic());
    Car->RestoreVehicle(false);
    // No time passes after the instant repair: everything, the release of the body included, must
    // be done when the call returns.
    ExpectAsNew();
}

TEST_F(Crashes, ARepairCopesWithAnUnstartedCarAndWithPartsThatAreGone) {
    PutCar("hatchback");
    // Comes before any time has run, so the repair cannot count on values that the car notes when
    // it starts; the mass must still be the hatchback's 1080 kg.
    Car->RestoreVehicle(false);
    EXPECT_EQ(Car->RB->Mass(), 1080.f);

    // The two parts are destroyed before the car starts, so the crash and the repair both have to
    // do without them.
    for (const char* part : {"Bonnet", "Windscreen"}) DestroyImmediate(&Car->GetTransform().Find(part)->Object());
    RunSeconds(1.f);
    HitWallAt(80.f);
    Car->RestoreVehicle(true);
    RunSeconds(3.f);
    EXPECT_EQ(DeepestDent(), 0.f);
}

TEST_F(Crashes, ALooseBonnetSpringsUpAndTheWindTearsItOff) {
    Take("hatchback");
    auto& bonnet = PartNamed<DetachableObject>("Bonnet");
    bonnet.Joints.resize(1);
    // Force adds up over hits: 0.6 of the limit leaves the bonnet shut, and a second 0.6 makes 1.2
    // and frees it.
    bonnet.SetDamageForce(bonnet.LooseForce * 0.6f);
    EXPECT_FALSE(bonnet.IsLoose);
    bonnet.SetDamageForce(bonnet.LooseForce * 0.6f);
    RunSeconds(1.f);
    // A forward axis with y above 0.3 means that the bonnet stands open by more than about 17
    // degrees.
    EXPECT_GT(bonnet.GetTransform().Forward().y, 0.3f);

    AccelerateTo(70.f);
    EXPECT_FALSE(bonnet.IsDetached);
    AccelerateTo(100.f);
    EXPECT_TRUE(bonnet.IsDetached);
}

TEST_F(Crashes, ContactsBecomeRecordsByStrengthMassAndRoomInTheQueue) {
    Take("hatchback");
    RigidBody& other = SceneObject::Create("Crate").AddComponent<RigidBody>();
    Collision scrape{.Body = &other, .RelativeVelocity = Vec3::Back * 0.3f};
    scrape.Contacts.assign(4, {{0.f, 0.5f, 2.f}, Vec3::Back});
    Damage().MaxContactPoints = 3;
    auto& queue = Damage().DamageQueue;
    // At 0.3 m/s the contact is too weak to leave a record, even though it has four contact
    // points.
    Damage().OnCollision(scrape, true);
    EXPECT_THAT(queue, IsEmpty());

    scrape.RelativeVelocity = Vec3::Back * 5.f;
    // The factor jumps somewhere between 9 and 11 percent of the car's mass: a lighter body counts
    // for 0.3 of the damage, a heavier one in full.
    for (auto [massShare, factor] : {std::pair{0.09f, 0.3f}, {0.11f, 1.f}}) {
        other.SetMass(Car->RB->Mass() * massShare);
        Damage().OnCollision(scrape, true);
        EXPECT_NEAR(queue.back().MassFactor, factor, 1e-4f);
    }
    // Each of the two collisions has four contacts but is cut to MaxContactPoints, so 2 × 3 = 6
    // records.
    EXPECT_THAT(queue, SizeIs(6));
    // One check works off three of the six records and leaves the others for later.
    Damage().ChecDamageQueue();
    EXPECT_THAT(queue, SizeIs(3));

    // The room is checked before a collision is added, not for each record: at 200 the first one
    // still gets in with all three records, and at 203 the second is refused.
    queue.resize(200);
    Damage().OnCollision(scrape, true);
    Damage().OnCollision(scrape, true);
    EXPECT_THAT(queue, SizeIs(203));
}

TEST_F(Crashes, APartTakesClampedDamageDiesOnceAndReportsItsRepair) {
    auto& part = SceneObject::Create("Part").AddComponent<DamageableObject>();
    part.MaxDamage = 60.f;
    std::vector<float> changes;
    int deaths = 0;
    part.OnChangeHealthAction.Subscribe(this, [&](float change) { changes.push_back(change); });
    part.OnDeathAction.Subscribe(this, [&] { ++deaths; });

    part.RestoreObject();
    for (float damage : {-5.f, 500.f, 50.f, 50.f}) part.SetDamage(damage);
    EXPECT_EQ(part.HealthPercent, 0.f);
    part.RestoreObject();
    // Traced: repairing a whole part reports 0; -5 does no harm and reports nothing; 500 is cut to
    // MaxDamage, 60; the first 50 takes the last of the 110 health; the second 50 meets a dead
    // part and is ignored; the repair gives back 110.
    EXPECT_THAT(changes, ElementsAre(0.f, -60.f, -50.f, 110.f));
    EXPECT_EQ(deaths, 1);
}

} // namespace
