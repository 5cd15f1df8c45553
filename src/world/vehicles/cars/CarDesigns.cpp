/*
 * Supplies the complete figures of four cars as plain values; nothing is built here. Each function
 * returns a new CarDesign, and the helpers for engine and steering start from the Chassis defaults
 * and override a few fields. Designated initialisers must follow the order in which the structs
 * declare their members. A member left out takes its default, and a Span left out is empty, which
 * the skin reads as no such window or bed.
 */
#include "world/kit/Palette.h"
#include "world/vehicles/cars/CarDesign.h"

namespace CarDesigns {
namespace {

// The bumper colour of the pickup and the van; the other two cars have bumpers in a body colour.
constexpr Color Plastic = Color::Hex(0x34373D);

Zelvan::EngineConfig TurboSix() {
    Zelvan::EngineConfig engine = Chassis::Engine(400.f, 7600.f);
    // The turbo flag also reaches beyond the engine: BuildCar gives a car that has it a second
    // exhaust pipe.
    engine.EnableTurbo = engine.EnableBoost = true;
    engine.TurboAdditionalTorque = 0.3f;
    engine.BoostAmount = 20.f;
    engine.BoostAdditionalPower = 0.6f;
    engine.ProbabilityBackfire = 0.5f;
    return engine;
}

// Fields not set here keep the values of Chassis::Steering, so a change there reaches this car as
// well.
Zelvan::SteerConfig DriftSteering() {
    Zelvan::SteerConfig steer = Chassis::Steering();
    steer.MaxSteerAngle = 38.f;
    steer.HelpDriftIntensity = 0.8f;
    steer.DriftLimitAngle = 70.f;
    steer.TCS = 0.4f;
    return steer;
}

/// A steady bend stays just short of lifting the inner wheels; braking in it does not.
Zelvan::SteerConfig CautiousSteering() {
    Zelvan::SteerConfig steer = Chassis::Steering();
    // The curve falls steeply at first, from 1 to 0.38 over the first 7 units, then ever more
    // gently to 0.13 at 32. Raising its points uses up the margin before the inner wheels lift.
    // The van steers by it, and its centre of mass, at 0.98 m, is the highest of the four.
    steer.SteerLimitCurve = Curve::Smooth({{3.f, 1.f}, {10.f, 0.38f}, {14.f, 0.26f}, {20.f, 0.19f}, {32.f, 0.13f}});
    return steer;
}

} // namespace

// Front-driven, with 58 percent of the weight in front, because the centre of mass lies 0.2 m
// ahead of the middle of a 2.46 m wheelbase. The axles stand at z = 1.23 and -1.23, which leaves
// overhangs of 0.83 m in front and 0.63 m behind.
CarDesign Hatchback() {
    // In each design the first and last points of Belt share their z with the ends of Body, so
    // move them together. Door, QuarterWindow and RoofSpan lie inside Cabin. The 0.1 m between
    // quarter window and door, from -0.52 to -0.42, becomes the pillar.
    return {.Shape = {.Body = {-1.86f, 2.06f},
                      .Width = 1.76f,
                      .Wheelbase = 2.46f,
                      .Floor = 0.2f,
                      .Belt = Curve::Smooth(
                          {{-1.86f, 0.96f}, {-1.6f, 0.99f}, {0.9f, 0.92f}, {1.7f, 0.82f}, {2.06f, 0.71f}}),
                      .Roof = 1.42f,
                      .RoofWidth = 0.74f,
                      .Cabin = {-1.78f, 0.98f},
                      .RoofSpan = {-1.36f, 0.2f},
                      .Door = {-0.42f, 0.78f},
                      .QuarterWindow = {-1.22f, -0.52f}},
            .Look = {.Paint = Palette::Red,
                     .RoofPaint = Palette::White,
                     .Bumper = Palette::Red,
                     .Stripe = Palette::White,
                     .SideStripe = Color::Clear,
                     .Wheels = {0.315f, 0.21f}},
            .Tuning = {.Mass = 1080.f,
                       .CenterOfMass = {0.f, 0.46f, 0.2f},
                       .Drag = 0.028f,
                       .Drive = Drive::Front,
                       .Axles = {.Travel = 0.2f, .Grip = 1.15f},
                       .RearGrip = 1.3f,
                       .Voice = EngineVoice::SmallFour,
                       .Engine = Chassis::Engine(155.f, 7000.f),
                       .Gearbox = {
                           .GearsRatio = {3.4f, 2.1f, 1.45f, 1.1f, 0.9f}, .MainRatio = 4.1f, .ReversGearRatio = 3.6f}}};
}

// Rear-driven and almost evenly balanced: a centre of mass 0.03 m behind the middle puts about 660
// of 1350 kg on the front axle. Rear grip is only slightly above the front's, 1.3 to 1.25, so the
// tail gives way more readily than on the hatchback with 1.3 to 1.15. The raised brake factor lets
// the hand brake hold the rear wheels against the engine.
CarDesign Coupe() {
    return {
        .Shape = {.Body = {-2.2f, 2.24f},
                  .Width = 1.9f,
                  .Wheelbase = 2.66f,
                  .Floor = 0.16f,
                  .Belt = Curve::Smooth({{-2.2f, 0.88f}, {-1.5f, 0.93f}, {0.6f, 0.86f}, {1.5f, 0.81f}, {2.24f, 0.6f}}),
                  .Roof = 1.25f,
                  .RoofWidth = 0.68f,
                  .Cabin = {-1.72f, 0.72f},
                  .RoofSpan = {-0.8f, -0.08f},
                  .Door = {-0.62f, 0.6f},
                  .QuarterWindow = {-1.2f, -0.7f}},
        .Look = {.Paint = Palette::Blue,
                 .RoofPaint = Palette::Blue,
                 .Bumper = Palette::Blue,
                 .Stripe = Palette::White,
                 .SideStripe = Color::Clear,
                 .HasWing = true,
                 .Wheels = {0.335f, 0.27f, 0.74f, 7, Color::Hex(0xE6BC5A)}},
        .Tuning = {.Mass = 1350.f,
                   .CenterOfMass = {0.f, 0.42f, -0.03f},
                   .Drag = 0.033f,
                   .Drive = Drive::Rear,
                   .Axles = {.Travel = 0.15f, .Grip = 1.25f},
                   .RearGrip = 1.3f,
                   .RearBrakeFactor = 1.9f,
                   .Voice = EngineVoice::TurboSix,
                   .Engine = TurboSix(),
                   .Gearbox = {.ChangeUpGearTime = 0.18f,
                               .GearsRatio = {2.7f, 1.95f, 1.5f, 1.2f, 1.f, 0.85f},
                               .MainRatio = 3.7f,
                               .ReversGearRatio = 3.2f},
                   .Steer = DriftSteering()}};
}

// The only design with a bed, and that changes more than the shape. The boot lid shrinks to the
// strip behind the bed, from z = -2.62 to -2.54, and is hinged at its lower edge as a tailgate.
// Between bed and cabin, 0.08 m of bodywork remains. The anti-roll value of 0.7 holds for the
// front axle; AddAxles cuts the rear's to 0.42.
CarDesign Pickup() {
    return {
        .Shape = {.Body = {-2.62f, 2.46f},
                  .Width = 2.f,
                  .Wheelbase = 3.16f,
                  .Floor = 0.42f,
                  .Belt = Curve::Smooth({{-2.62f, 1.27f}, {1.1f, 1.27f}, {2.2f, 1.2f}, {2.46f, 1.12f}}),
                  .Roof = 1.86f,
                  .RoofWidth = 0.78f,
                  .Cabin = {-0.74f, 1.14f},
                  .RoofSpan = {-0.6f, 0.56f},
                  .Door = {-0.14f, 0.98f},
                  .QuarterWindow = {-0.52f, -0.22f},
                  .Bed = {-2.54f, -0.82f}},
        .Look = {.Paint = Palette::Orange,
                 .RoofPaint = Palette::Orange,
                 .Bumper = Plastic,
                 .Stripe = Color::Clear,
                 .SideStripe = Palette::White,
                 .Wheels = {0.42f, 0.3f, 0.55f, 6}},
        .Tuning = {
            .Mass = 2000.f,
            .CenterOfMass = {0.f, 0.62f, 0.15f},
            .Drag = 0.045f,
            .Drive = Drive::All,
            .Axles = {.Travel = 0.36f, .Grip = 1.1f, .AntiRoll = 0.7f, .RollCenter = 0.18f},
            .RearGrip = 1.22f,
            .Voice = EngineVoice::BigEight,
            .Engine = Chassis::Engine(440.f, 5800.f),
            .Gearbox = {.GearsRatio = {3.6f, 2.2f, 1.5f, 1.12f, 0.88f}, .MainRatio = 4.3f, .ReversGearRatio = 3.8f}}};
}

// Has no quarter window, so the side behind the door is painted all the way up. The cabin ends
// 0.04 m before the tail, which leaves a boot lid only that deep on top; the rest of it is on the
// upright tail. The load is nearly even, about 1187 of 2300 kg in front.
CarDesign Van() {
    return {.Shape = {.Body = {-2.5f, 2.38f},
                      .Width = 1.96f,
                      .Wheelbase = 3.1f,
                      .Floor = 0.28f,
                      .Belt = Curve::Smooth({{-2.5f, 1.32f}, {1.6f, 1.26f}, {2.15f, 1.1f}, {2.38f, 0.95f}}),
                      .Roof = 2.2f,
                      .RoofWidth = 0.84f,
                      .Cabin = {-2.46f, 1.66f},
                      .RoofSpan = {-2.34f, 0.82f},
                      .Door = {0.14f, 1.1f}},
            .Look = {.Paint = Palette::Yellow,
                     .RoofPaint = Palette::White,
                     .Bumper = Plastic,
                     .Stripe = Color::Clear,
                     .SideStripe = Color::Hex(0x1F4E8C),
                     .Wheels = {0.355f, 0.23f, 0.6f, 8}},
            .Tuning = {
                .Mass = 2300.f,
                .CenterOfMass = {0.f, 0.98f, 0.05f},
                .Drag = 0.04f,
                .Drive = Drive::Rear,
                .Axles = {.Travel = 0.22f, .Grip = 1.15f, .AntiRoll = 0.6f, .RollCenter = 0.f},
                .RearGrip = 1.3f,
                .Voice = EngineVoice::Diesel,
                .Engine = Chassis::Engine(360.f, 4800.f),
                .Gearbox = {.GearsRatio = {3.8f, 2.3f, 1.5f, 1.08f, 0.82f}, .MainRatio = 3.9f, .ReversGearRatio = 4.f},
                .Steer = CautiousSteering()}};
}

} // namespace CarDesigns
