/*
 * Builds a car's instruments from images and labels: a main dial with revolutions, speed, gear and
 * warnings, and smaller dials beside it. The helpers at the top make the dials, arcs and marks.
 * Each later function adds one group and writes pointers to its parts, with their end angles, fill
 * limits and colours, into the one state component. That component therefore has to exist before
 * any group is added.
 */
#include "world/player/Dashboard.h"

#include "vehicles/dashboard/CarStateUI.h"

using namespace UiKit;
using Zelvan::CarStateUI;

namespace {

constexpr float DialSize = 216.f, SideDialSize = 88.f;
// The radii, 108 and 44, add up to 152, so a side dial stays at least 8 units clear of the main
// one at any height.
constexpr float SideDialOffset = 160.f; ///< From the middle of the main dial.
// The open 90 degrees lie at the bottom, so needles run from 135 on the lower left through 0 at
// the top to -135.
constexpr float Sweep = 270.f;          ///< Degrees.
constexpr Color Track = Color::Hex(0xFFFFFF, 0.14f), BoostBlue = Color::Hex(0x4CC3FF);

Place Around(Vec2 center, float size) { return At(Center, center, {size, size}); }

Image& AddDial(Component& parent, std::string name, Vec2 center, float size) {
    return AddImage(parent, std::move(name), CircleSprite(), Around(center, size), Colors::Glass);
}

/// An arc that opens downwards and fills clockwise.
Image& AddArc(Component& dial, std::string name, float size, float thickness, Color color) {
    Image& arc = AddImage(dial, std::move(name), RingSprite(thickness), Around({}, size), color);
    arc.Type = ImageType::Filled;
    arc.FillMethod = FillMethod::Radial360;
    arc.FillStartAngle = -Sweep / 2;
    // 270 of 360 degrees is 0.75, which shows the whole arc. Arcs that act as gauges get the same
    // number as their limit, so a full gauge ends where its track does.
    arc.FillAmount = Sweep / 360.f;
    return arc;
}

/// A mark that points outwards from `radius`, on a pivot in the middle of the dial.
Image& AddMark(Component& dial, std::string name, float radius, Vec2 size, Color color, float angle) {
    // The pivot has no size and sits in the dial's middle, so turning it carries the mark round
    // the dial while it keeps pointing outwards.
    RectTransform& pivot = AddRect(dial, std::move(name), Around({}, 0.f));
    pivot.SetLocalEulerAngles({0.f, 0.f, angle});
    // The inner end lies at the radius: the main needle, 34 long from 70, is centred at 87 and
    // ends at 104.
    Image& mark = AddPanel(pivot, "Mark", At(Center, {0.f, radius + size.y / 2}, size), color, size.x / 2);
    mark.RaycastTarget = false;
    return mark;
}

void AddTachometer(CarStateUI& dashboard, Image& dial) {
    constexpr int marks = 9, redMarks = 2;
    constexpr float arcSize = DialSize - 16.f;
    AddArc(dial, "Track", arcSize, 0.1f, Track);
    dashboard.FillTachometrImage = &AddArc(dial, "Revolutions", arcSize, 0.1f, Colors::Accent);
    dashboard.MaxRpmFill = Sweep / 360.f;
    // Nine ticks leave eight steps of 33.75 degrees, from 135 down to -135. The last two, 7 and 8,
    // are red.
    for (int i = 0; i < marks; ++i)
        AddMark(dial, "Tick", 77.f, {3.f, 9.f}, i >= marks - redMarks ? Colors::Danger : Colors::Muted,
                Sweep / 2 - Sweep * float(i) / (marks - 1));
    dashboard.ArrowImage = &AddMark(dial, "Needle", 70.f, {6.f, 34.f}, Colors::Ink, Sweep / 2);
    // The pivot is what has to turn. Turning the mark itself would spin it about its own middle.
    dashboard.ArrowRotateTransform = dashboard.ArrowImage->GetTransform().Parent();
    dashboard.ZeroRpmArrowAngle = Sweep / 2;
    dashboard.MaxRpmArrowAnle = -Sweep / 2;
}

void AddSpeedAndGear(CarStateUI& dashboard, Image& dial) {
    dashboard.UpdateSpeedTime = 0.08f;
    dashboard.CurrentSpeedText =
        &AddLabel(dial, "Speed", "0", At(Center, {0.f, 12.f}, {130.f, 64.f}), {.Size = 56.f, .Bold = true});
    dashboard.MeasurementUnits =
        &AddLabel(dial, "Unit", "", At(Center, {0.f, -27.f}, {80.f, 24.f}), {.Size = 18.f, .Color = Colors::Muted});
    dashboard.GearCircleImage = &AddImage(dial, "GearRing", RingSprite(0.13f), Around({0.f, -71.f}, 50.f));
    // The label is a child of the ring and fills it, which keeps the letter centred wherever the
    // ring is put.
    dashboard.CurrentGearText =
        &AddLabel(*dashboard.GearCircleImage, "Gear", "N", Fill(), {.Size = 27.f, .Bold = true});
    dashboard.LowRpmColor = Colors::Ink;
    dashboard.MediumRpmColor = Colors::Accent;
    dashboard.HighRpmColor = Colors::Danger;
}

void AddWarnings(CarStateUI& dashboard, Image& dial) {
    // The outer two sit 5 units lower than the middle one, so that all three lie about equally far
    // from the dial's centre, at 58 to 60.
    dashboard.ABSIcon = &AddIcon(dial, "album", Around({-27.f, 53.f}, 20.f), Colors::Accent);
    dashboard.HandbrakeIcon = &AddIcon(dial, "local_parking", Around({0.f, 58.f}, 22.f), Colors::Danger);
    dashboard.TCSIcon = &AddIcon(dial, "waves", Around({27.f, 53.f}, 20.f), Colors::Accent);
}

void AddTurboAndBoost(CarStateUI& dashboard) {
    const LabelStyle caption{.Size = 13.f, .Color = Colors::Muted, .Bold = true};
    // At 64 below the middle, a side dial's lower edge is level with the main dial's, as 64 + 44 =
    // 108. The turbo dial is 96 higher, which leaves 8 between the two.
    Image& boost = AddDial(dashboard, "Boost", {SideDialOffset, -64.f}, SideDialSize);
    AddArc(boost, "Track", SideDialSize - 12.f, 0.18f, Track);
    dashboard.BoostFillImage = &AddArc(boost, "Reserve", SideDialSize - 12.f, 0.18f, BoostBlue);
    dashboard.MaxBoostFillAmount = Sweep / 360.f;
    AddLabel(boost, "Caption", "BOOST", Fill(), caption);
    // The track, the reserve and the caption are children of this object, so switching it takes
    // the whole dial along.
    dashboard.BoostStateGO = &boost.Object();

    Image& turbo = AddDial(dashboard, "Turbo", {SideDialOffset, 32.f}, SideDialSize);
    AddArc(turbo, "Track", SideDialSize - 12.f, 0.18f, Track);
    // As with the main needle, the pivot is handed over and not the mark.
    dashboard.TurboArrowTransform =
        AddMark(turbo, "Needle", 26.f, {5.f, 15.f}, Colors::Accent, Sweep / 2).GetTransform().Parent();
    dashboard.ZeroTurboAngle = Sweep / 2;
    dashboard.MaxTurboAngle = -Sweep / 2;
    AddLabel(turbo, "Caption", "TURBO", Fill(), caption);
    dashboard.TurboStateGO = &turbo.Object();
}

void AddHealthPlan(CarStateUI& dashboard) {
    Image& plan = AddDial(dashboard, "Health", {-SideDialOffset, -64.f}, SideDialSize);
    AddPanel(plan, "Body", Sized(22.f, 60.f), Track, 8.f);
    // The engine lies in the upper half of the body, from 10 to 24 of its 30 units above the
    // middle. The body is added first, so that the parts come on top of it.
    dashboard.EngineImage = &AddPanel(plan, "Engine", At(Center, {0.f, 17.f}, {12.f, 14.f}), Colors::Ink, 3.f);
    dashboard.WheelImageRef = &AddPanel(plan, "Wheel", Sized(7.f, 15.f), Colors::Ink, 3.f);
    dashboard.MaxLocalDistanceBetweenWheels = 27.f;
    dashboard.FullHPPartColor = Colors::Success;
    dashboard.HightHPPartColor = Color::Hex(0xE8D44D);
    dashboard.LowHPPartColor = Colors::Danger;
    dashboard.DeadPartColor = Color::Hex(0x5A2226);
}

} // namespace

CarStateUI& AddDashboard(Canvas& canvas, Place place, float scale) {
    // Replaces any size the caller's place brings. The width, 2 * 160 + 88 = 408, reaches just to
    // the outer edges of the side dials, so anchoring to a screen edge cuts nothing off.
    place.SizeDelta = {2 * SideDialOffset + SideDialSize, DialSize};
    RectTransform& root = AddRect(canvas, "Dashboard", place);
    // Scaling the root leaves all sizes and offsets inside in their own units.
    root.SetLocalScale(Vec3::One * scale);
    CarStateUI& dashboard = root.Object().AddComponent<CarStateUI>();
    Image& dial = AddDial(dashboard, "Dial", {}, DialSize);
    AddTachometer(dashboard, dial);
    AddSpeedAndGear(dashboard, dial);
    AddWarnings(dashboard, dial);
    AddTurboAndBoost(dashboard);
    AddHealthPlan(dashboard);
    // This has to come after every group, since it only reaches graphics that exist by now. It
    // lets pointer input pass through the instruments.
    for (Graphic* graphic : root.GetComponentsInChildren<Graphic>()) graphic->RaycastTarget = false;
    return dashboard;
}
