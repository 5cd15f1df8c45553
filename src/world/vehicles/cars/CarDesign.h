#pragma once

#include <span>
#include <string_view>

#include "world/vehicles/Chassis.h"
#include "world/vehicles/VehicleRig.h"

/// A stretch along the car.
struct Span {
    float Rear = 0.f, Front = 0.f;

    bool Holds(float z) const { return z > Rear && z < Front; }
    float Middle() const { return (Rear + Front) / 2.f; }
    float Length() const { return Front - Rear; }
};

/// A car's proportions, in metres. The origin lies on the ground, midway between the axles.
struct CarShape {
    Span Body;
    float Width, Wheelbase;
    float Floor;     ///< The ground clearance.
    Curve Belt;      ///< The height of the bonnet, the window sills and the boot, over z.
    float Roof;      ///< Its height.
    float RoofWidth; ///< As a share of the width.
    Span Cabin;      ///< From the foot of the rear window to the foot of the windscreen.
    Span RoofSpan;
    Span Door;
    Span QuarterWindow; ///< Behind the door; may be empty.
    Span Bed;           ///< An open load bed; may be empty.
};

struct CarLook {
    Color Paint, RoofPaint, Bumper;
    Color Stripe;     ///< Along the middle of bonnet, roof and boot; clear for none.
    Color SideStripe; ///< Clear for none.
    bool HasWing = false;
    WheelStyle Wheels;
};

enum class Drive { Front, Rear, All };

struct CarTuning {
    float Mass; ///< kg.
    Vec3 CenterOfMass;
    float Drag; ///< Share of the speed lost per second.
    ::Drive Drive;
    AxleSetup Axles;             ///< What both axles share.
    float RearGrip;              ///< Above the front's, a car runs wide rather than spinning.
    float RearBrakeFactor = 1.f; ///< Above 1 where the hand brake has to lock wheels under full throttle.
    EngineVoice Voice;
    Zelvan::EngineConfig Engine;
    Zelvan::GearboxConfig Gearbox;
    Zelvan::SteerConfig Steer = Chassis::Steering();
};

/// All that differs between two cars.
struct CarDesign {
    CarShape Shape;
    CarLook Look;
    CarTuning Tuning;
};

namespace CarDesigns {

CarDesign Hatchback();
CarDesign Coupe();
CarDesign Pickup();
CarDesign Van();

} // namespace CarDesigns

void BuildCar(SceneObject& root, const CarDesign& design);
