/*
 * Sets up small physics scenes, runs them for a while and checks where the bodies end and which
 * events they got. AddHull makes bodies with a mesh collider, and Watch attaches a Witness that
 * stores contacts, triggers and joint breaks in order of arrival. A Witness can also run a
 * callback during a contact, which lets a test change the scene from inside one. Expected values
 * come from plain mechanics, with tolerances around them.
 */
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/Primitives.h"
#include "support/EngineTest.h"
#include "support/WheelRig.h"

using namespace testing;

namespace {

class Witness : public Component {
    DECLARE_TYPE(Witness, Component)

public:
    std::vector<Collision> Starts, Stays;
    std::vector<std::string> Events;
    // Starts as an empty lambda, since calling an unset std::function would throw.
    std::function<void()> OnContact = [] {};

    void OnContactStart(const Collision& collision) override { Starts.push_back(collision), OnContact(); }
    void OnContactStay(const Collision& collision) override { Stays.push_back(collision), OnContact(); }
    void OnTriggerEnter(Collider& other) override { Events.push_back("enter " + other.Object().Name); }
    void OnTriggerExit(Collider& other) override { Events.push_back("exit " + other.Object().Name); }
    void OnJointBreak(float) override { Events.push_back("break"); }
};
DEFINE_TYPE(Witness) {}

// Adds a new Witness on each call, so watching a body twice gives it two.
Witness& Watch(const Component& component) { return component.Object().AddComponent<Witness>(); }

RigidBody& AddHull(Vec3 center, Vec3 size, float mass) {
    SceneObject& object = SceneObject::Create("Hull");
    object.GetTransform().SetPosition(center);
    object.GetTransform().SetLocalScale(size);
    object.AddComponent<MeshCollider>().SetSharedMesh(Primitives::Cube());
    RigidBody& body = object.AddComponent<RigidBody>();
    body.SetMass(mass);
    return body;
}

using Bodies = EngineTest;

TEST_F(Bodies, AHeadOnHitIsReportedToBothSidesWithItsFullSpeed) {
    RigidBody &a = AddHull({0, 0, -5}, {1.7f, 1, 4}, 1500.f), &b = AddHull({0, 0, 5.1f}, {1.8f, 1.2f, 4}, 1500.f);
    const Witness &ofA = Watch(a), &ofB = Watch(b);
    // This second witness is disabled and still has to hear of the contact; it is the one at index
    // 1 below.
    Watch(a).SetEnabled(false);
    a.SetVelocity({0, 0, 10});
    b.SetVelocity({0, 0, -10});
    RunSeconds(0.5f);

    ASSERT_THAT(ofA.Starts, SizeIs(1));
    ASSERT_THAT(ofB.Starts, SizeIs(1));
    EXPECT_THAT(a.GetComponents<Witness>()[1]->Starts, SizeIs(1));
    // RelativeVelocity is the other body's velocity minus one's own: -10 - 10 = -20 for a. The
    // normal points towards the side that is told. Stopping 1500 kg from 10 m/s takes an impulse
    // of 15000.
    EXPECT_THAT(ofA.Starts[0].RelativeVelocity, IsNear(Vec3(0, 0, -20), 0.1f));
    EXPECT_THAT(ofB.Starts[0].RelativeVelocity, IsNear(Vec3(0, 0, 20), 0.1f));
    EXPECT_THAT(ofA.Starts[0].Contacts[0].Normal, IsNear(Vec3::Back, 0.03f));
    EXPECT_THAT(ofB.Starts[0].Contacts[0].Normal, IsNear(Vec3::Forward, 0.03f));
    EXPECT_THAT(ofA.Starts[0].Impulse, IsNear(Vec3(0, 0, -15000), 1500.f));
    EXPECT_EQ(ofA.Starts[0].Body, &b);
    EXPECT_LT(a.AngularVelocity().Length(), 0.5f);
}

TEST_F(Bodies, NothingPassesAThinWallAt250) {
    AddBlock({0, 0, 30}, {100, 100, 0.2f});
    SceneObject& sheet = SceneObject::Create("Sheet");
    sheet.GetTransform().SetPosition({0, 0, -30});
    sheet.GetTransform().SetLocalScale({100, 100, -1});
    sheet.AddComponent<MeshCollider>().SetSharedMesh(Primitives::Quad());

    std::vector<RigidBody*> shots;
    for (int i = 0; i < 8; ++i) {
        // The z offsets differ, so the shots do not all reach a wall at the same point of a
        // physics step.
        const Vec3 start{4.f * float(i) - 14.f, 0.f, 0.17f * float(i)};
        shots.push_back(i < 4 ? &AddCrate(start, Vec3::One * 0.3f) : &AddHull(start, {1.7f, 1, 4}, 1500.f));
        // 250 km/h is 69.4 m/s, over a metre per 1/60 s and far more than the wall is thick. Odd
        // shots fly at the block and even ones at the sheet, so crates and hulls both try both
        // walls.
        shots.back()->SetVelocity(Vec3::Forward * (i % 2 ? 250.f : -250.f) / 3.6f);
        Watch(*shots.back());
    }
    RunSeconds(1.f);
    for (const RigidBody* shot : shots) {
        EXPECT_LT(std::abs(shot->Position().z), 30.f);
        EXPECT_NEAR(std::abs(shot->GetComponent<Witness>()->Starts.at(0).RelativeVelocity.z), 250.f / 3.6f, 0.1f);
    }
}

TEST_F(Bodies, RebuildingAColliderNeitherRestartsThePairNorMovesTheCentreOfMass) {
    AddFloor();
    RigidBody& body = AddHull({900.f, 0.6f, 900.f}, Vec3::One, 100.f);
    Witness& witness = Watch(body);
    const auto dented = Primitives::Cube()->Clone();
    std::vector<Vec3> vertices = dented->Vertices();
    for (Vec3& vertex : vertices) vertex.y = Math::Min(vertex.y, 0.2f);
    dented->SetVertices(vertices);
    // Swaps the mesh from inside the contact callbacks. The pair must go on as one contact, and
    // the body must keep its centre at zero although the flattened shape's own centre is at y =
    // -0.15.
    witness.OnContact = [&] { body.GetComponent<MeshCollider>()->SetSharedMesh(dented); };
    RunSeconds(1.f);

    EXPECT_THAT(witness.Starts, SizeIs(1));
    EXPECT_THAT(witness.Stays, SizeIs(Gt(30)));
    EXPECT_THAT(body.CenterOfMass(), IsNear(Vec3::Zero));
    EXPECT_THAT(body.Position(), IsNear(Vec3(900.f, 0.5f, 900.f), 0.03f));
}

TEST_F(Bodies, SleepAtRestAndWakeWhenTheirSupportGoes) {
    BoxCollider& floor = AddFloor();
    RigidBody &lower = AddHull({0, 0.5f, 0}, Vec3::One, 10.f), &upper = AddCrate({0.1f, 1.6f, 0});
    ASSERT_TRUE(RunUntil([&] { return lower.IsSleeping() && upper.IsSleeping(); }, 4.f));
    // The lower hull's top is at y = 1, so the unit crate rests with its centre at 1.5.
    EXPECT_THAT(upper.Position(), IsNear(Vec3(0.1f, 1.5f, 0), 0.04f));
    floor.SetEnabled(false);
    // A second of free fall is about 4.9 units; a body left asleep would still be at 1.5.
    RunSeconds(1.f);
    EXPECT_LT(upper.Position().y, -2.f);
}

TEST_F(Bodies, CollidersGoToTheNearestBody) {
    AddFloor();
    RigidBody& car = AddCrate({0, 0.5f, 0});
    BoxCollider& door = AddBlock({2, 0.5f, 0}, Vec3::One);
    door.GetTransform().SetParent(&car.GetTransform());
    // Two equal boxes 2 apart balance halfway, at x = 1.
    EXPECT_THAT(car.CenterOfMass(), IsNear(Vec3(1, 0, 0)));

    // With a body of its own the door no longer counts towards the car and stays behind when the
    // car moves off, though still its child. Without that body it belongs to the car again, now
    // further away, so the centre lies beyond 1.
    RigidBody& loose = door.Object().AddComponent<RigidBody>();
    EXPECT_EQ(door.AttachedBody(), &loose);
    EXPECT_THAT(car.CenterOfMass(), IsNear(Vec3::Zero));
    car.SetVelocity({-5, 0, 0});
    RunSeconds(1.f);
    EXPECT_THAT(door.GetTransform().Position(), IsNear(Vec3(2, 0.5f, 0), 0.02f));

    DestroyImmediate(&loose);
    EXPECT_EQ(door.AttachedBody(), &car);
    EXPECT_GT(car.CenterOfMass().x, 1.f);
}

TEST_F(Bodies, AreDrawnSmoothlyBetweenStepsAndTeleportWhenWritten) {
    RigidBody& body = AddCrate({});
    body.SetUseGravity(false);
    body.SetVelocity({6, 0, 0});
    RunFrames(5);
    for (int frame = 0; frame < 20; ++frame) {
        const float before = body.GetTransform().Position().x;
        // Turning the transform must not disturb the drawn motion: 6 units per second remain 0.1
        // per frame.
        body.GetTransform().Rotate({0, 1, 0});
        RunFrames();
        ASSERT_NEAR(body.GetTransform().Position().x - before, 0.1f, 1e-3f);
    }
    body.GetTransform().SetPosition({0, 50, 0});
    EXPECT_THAT(body.Position(), IsNear(Vec3(0, 50, 0)));
}

TEST_F(Bodies, AMovedKinematicBodyPushesOthers) {
    AddFloor();
    RigidBody &crate = AddCrate({0, 0.5f, 2}, Vec3::One, 1500.f), &ram = AddCrate({0, 0.6f, 0});
    ram.SetIsKinematic(true);
    RunSeconds(3.f);
    for (int frame = 1; frame <= 12; ++frame) {
        // 0.2 per frame is 12 units per second, about the speed the crate should pick up despite
        // its 1500 kg.
        ram.GetTransform().SetPosition({0, 0.6f, 0.2f * float(frame)});
        RunFrames();
    }
    EXPECT_NEAR(crate.Velocity().z, 12.f, 5.f);
    EXPECT_GT(crate.Position().z, ram.Position().z + 0.7f);
}

TEST_F(Bodies, TriggersTellBothSidesAndStopNothing) {
    BoxCollider& gate = AddBlock({0, -3, 0}, Vec3::One);
    gate.SetIsTrigger(true);
    RigidBody& crate = AddCrate({});
    SceneObject& feeler = crate.Object().CreateChild("Feeler");
    // High enough to reach the gate after the crate has left it, which fixes the order of events.
    // The witness on the body also gets the child's trigger events, hence Block twice.
    feeler.GetTransform().SetLocalPosition({0, 4, 0});
    feeler.AddComponent<SphereCollider>().SetIsTrigger(true);
    const Witness &ofGate = Watch(gate), &ofCrate = Watch(crate);
    RunSeconds(2.f);
    EXPECT_THAT(ofGate.Events, ElementsAre("enter Crate", "exit Crate", "enter Feeler", "exit Feeler"));
    EXPECT_THAT(ofCrate.Events, ElementsAre("enter Block", "exit Block", "enter Block", "exit Block"));
    EXPECT_THAT(ofCrate.Starts, IsEmpty());
}

TEST_F(Bodies, RefuseWhatIsNotFiniteAndSurviveDegenerateShapes) {
    AddFloor();
    RigidBody& crate = AddCrate({0, 1, 0}, Vec3::Zero);
    crate.Object().AddComponent<SphereCollider>().SetRadius(0.f);
    // No vertices although the triangle names three, three equal points, and a single flat
    // triangle. Each goes on the moving crate and on scenery without a body.
    for (const auto& vertices : std::vector<std::vector<Vec3>>{{}, {{}, {}, {}}, {{}, Vec3::Up, Vec3::Right}}) {
        const auto mesh = std::make_shared<Mesh>();
        mesh->SetVertices(vertices);
        mesh->SetTriangles({0, 1, 2});
        crate.Object().AddComponent<MeshCollider>().SetSharedMesh(mesh);
        SceneObject::Create("Scenery").AddComponent<MeshCollider>().SetSharedMesh(mesh);
    }
    crate.AddForce({NAN, 0, 0});
    crate.AddTorque({0, INFINITY, 0});
    crate.MovePosition({0, 0, NAN});
    // One error for each of the three refused calls, so the degenerate shapes report none. A NaN
    // position would fail the last check too, as it compares false.
    EXPECT_THAT(TakeErrors(), AllOf(SizeIs(3), Each(HasSubstr("Crate"))));
    RunSeconds(1.f);
    EXPECT_LT(crate.Position().Length(), 2.f);
}

using Joints = EngineTest;

TEST_F(Joints, ALightPanelSwingsOnAHeavyCarWithinItsLimitsUntilItBreaks) {
    AddFloor();
    const WheelRig car;
    RigidBody& panel = AddCrate({0.9f, WheelRig::Height, 0.f}, {0.05f, 0.4f, 1.f}, 0.1f);
    panel.GetTransform().SetParent(&car.Body->GetTransform());
    const Witness& witness = Watch(panel);
    // Qualified because the testing namespace has a Ref too. It turns false once the joint is
    // gone, which the end of the test relies on.
    const ::Ref<HingeJoint> hinge = &panel.Object().AddComponent<HingeJoint>();
    hinge->SetConnectedBody(car.Body);
    hinge->Anchor = {0, 0, 0.5f};
    hinge->Axis = Vec3::Up;
    hinge->UseLimits = hinge->UseSpring = true;
    hinge->Limits = {-60.f, 0.f};
    hinge->Spring = {1.f, 0.2f, -30.f};
    hinge->BreakForce = 25.f;
    // Euler angles read back between 0 and 360, so 333 becomes -27 here.
    const auto angle = [&] { return Math::DeltaAngle(0.f, panel.GetTransform().LocalEulerAngles().y); };

    car.Drive(500.f);
    RunSeconds(3.f);
    EXPECT_NEAR(angle(), -27.f, 4.f);
    // The target now lies beyond the limits, so the panel has to stop at -60.
    hinge->Spring.TargetPosition = -120.f;
    RunSeconds(2.f);
    EXPECT_NEAR(angle(), -60.f, 2.f);
    EXPECT_THAT(panel.GetTransform().TransformPoint(hinge->Anchor),
                IsNear(car.Body->GetTransform().TransformPoint({0.9f, 0.f, 0.5f}), 0.01f));

    // Four times the BreakForce, on a panel of 0.1 kg.
    panel.AddForce({0, 100, 0});
    RunFrames(3);
    EXPECT_FALSE(hinge);
    EXPECT_THAT(witness.Events, ElementsAre("break"));
}

TEST_F(Joints, HoldToAKinematicBodyOrToTheWorld) {
    RigidBody &ferry = AddCrate({}), &passenger = AddCrate({0, 1, 0}), &weight = AddCrate({9, 0, 0});
    ferry.SetIsKinematic(true);
    ferry.Object().AddComponent<FixedJoint>().SetConnectedBody(&passenger);
    ConfigurableJoint& rope = weight.Object().AddComponent<ConfigurableJoint>();
    // Without a connected body the joint holds to the world, so the weight drops until the limit
    // of 2 stops it at y = -2.
    rope.YMotion = JointMotion::Limited;
    rope.LinearLimit = 2.f;
    RunSeconds(3.f);
    for (int frame = 1; frame <= 60; ++frame) {
        ferry.GetTransform().SetPosition({0, 0, 0.05f * float(frame)});
        RunFrames();
    }
    RunFrames(5);
    EXPECT_THAT(passenger.Position(), IsNear(Vec3(0, 1, 3), 0.02f));
    EXPECT_THAT(weight.Position(), IsNear(Vec3(9, -2, 0), 0.02f));

    // The joint goes with the ferry, so the passenger falls about 4.9 units from y = 1.
    Destroy(&ferry.Object());
    RunSeconds(1.f);
    EXPECT_LT(passenger.Position().y, -2.f);
}

} // namespace
