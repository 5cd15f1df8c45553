/*
 * Lays the car's visible skin over the grid of a CarSurface and sorts the faces into one mesh
 * builder per part. SkinLength covers the body from tail to nose and SkinEnd closes both ends; for
 * each cell a FinishOf method picks part, colour and material slot. Only the half at positive x is
 * described, and On mirrors it for the other side. Plates, mirrors, handles and the wing are added
 * to the same builders, so they move with the panel they sit on.
 */
#include "world/vehicles/cars/CarSkin.h"

#include "world/kit/Palette.h"

using enum CarSurface::Row;

namespace {

constexpr Color Trim = Color::Hex(0x24262A), Underside = Color::Hex(0x1B1C1F), Lining = Color::Hex(0x8A8C90);
constexpr float SideLampLength = 0.2f;
constexpr int Sides[] = {-1, 1};

// Relies on the order of CarPart: doors, side windows and lamps exist left and right, while
// windscreen and rear window, which lie between them, exist once.
bool ComesInPairs(CarPart part) { return part == CarPart::Door || part >= CarPart::DoorWindow; }
// Covers lamps as well as windows, since they follow the windscreen in the enumeration.
bool IsGlazed(CarPart part) { return part >= CarPart::Windscreen; }

// The cross product is twice the triangle's area, so the limit rejects anything below about 5
// square millimetres.
bool HasArea(Vec3 a, Vec3 b, Vec3 c) { return Cross(b - a, c - a).SquaredLength() > 1e-10f; }

// Where grid points coincide, a cell shrinks to a triangle or to nothing; the empty half is
// dropped, as it would have no usable normal.
void AddFace(MeshBuilder& mesh, Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    const bool first = HasArea(a, b, c), second = HasArea(a, c, d);
    if (first && second) mesh.Quad(a, b, c, d);
    else if (first) mesh.Triangle(a, b, c);
    else if (second) mesh.Triangle(a, c, d);
}

} // namespace

CarSkin::CarSkin(const CarDesign& design, const CarSurface& surface)
    : _shape(design.Shape), _look(design.Look), _surface(surface) {
    SkinLength();
    SkinEnd(_shape.Body.Front);
    SkinEnd(_shape.Body.Rear);
    AddDetails();
    if (_look.HasWing) AddWing();
}

// Parts that exist once collect both halves under side 0, paired ones get a builder per side.
// Placement, slot and tint are set anew on every call, because the builder still holds those of
// the face before.
MeshBuilder& CarSkin::On(const Finish& finish, int side) {
    MeshBuilder& mesh = _parts[{finish.Part, ComesInPairs(finish.Part) ? side : 0}];
    return mesh.Place({}, {}, {float(side), 1.f, 1.f}).Slot(finish.Slot).Tint(finish.Tint);
}

void CarSkin::AddCell(const Finish& finish, std::array<Vec3, 4> corners, bool lined) {
    const auto [a, b, c, d] = corners;
    for (int side : Sides) {
        AddFace(On(finish, side), a, b, c, d);
        // The same corners in reverse order face inwards. They belong to the same part, so a panel
        // that comes off takes its lining along.
        if (lined && !IsGlazed(finish.Part)) AddFace(On({finish.Part, Lining, TrimSlot}, side), a, d, c, b);
    }
}

void CarSkin::SkinLength() {
    const std::vector<float>& stations = _surface.Stations();
    for (size_t i = 1; i < stations.size(); ++i) {
        // The finish is chosen at the middle of the cell. Span::Holds excludes its ends, so
        // testing at a station that bounds a door or window would miss it.
        const float rear = stations[i - 1], front = stations[i], z = (rear + front) / 2.f;
        for (int row = FloorMiddle; row < Ridge; ++row) {
            const Finish finish = row < WindowSill ? FinishOfSide(z, row)
                                  : row < Rail     ? FinishOfWindowBand(z, row)
                                                   : FinishOfTop(z, row);
            // The inside shows in the cabin, on a panel that hangs loose, and through the hole that one leaves.
            const bool lined = finish.Part != CarPart::Shell || row < Sill || row >= Shoulder || _shape.Cabin.Holds(z);
            AddCell(finish,
                    {_surface.Point(rear, row), _surface.Point(rear, row + 1), _surface.Point(front, row + 1),
                     _surface.Point(front, row)},
                    lined);
        }
    }
}

void CarSkin::SkinEnd(float z) {
    const bool nose = z > 0.f;
    for (int row = Sill; row < WindowSill; ++row) {
        for (int column = 0; column < CarSurface::EndColumns; ++column) {
            std::array corners{_surface.EndPoint(z, row, column), _surface.EndPoint(z, row + 1, column),
                               _surface.EndPoint(z, row + 1, column + 1), _surface.EndPoint(z, row, column + 1)};
            // The tail looks the other way, so its corners run in the opposite order to face
            // outwards.
            if (!nose) std::swap(corners[1], corners[3]);
            AddCell(nose ? FinishOfNose(row, column) : FinishOfTail(row, column), corners, true);
        }
    }
}

CarSkin::Finish CarSkin::FinishOfSide(float z, int row) const {
    if (row < Sill) return {CarPart::Shell, Underside, TrimSlot};
    // The bumpers wrap around the corners on to the sides. This has to come before the sill test,
    // which would otherwise give their lowest row to the shell.
    if (!_surface.BetweenBumpers().Holds(z) && row < UpperSide) {
        const CarPart bumper = z > 0.f ? CarPart::FrontBumper : CarPart::RearBumper;
        return row == Sill ? Finish{bumper, Trim, TrimSlot} : Finish{bumper, _look.Bumper};
    }
    if (row == Sill) return {CarPart::Shell, Trim, TrimSlot};
    // The indicators also show from the side, for 0.2 m at the front and half of that at the rear.
    // On the hatchback they begin at z = 1.86 and -1.76.
    if (row == UpperSide && z > _shape.Body.Front - SideLampLength) return {CarPart::FrontIndicator};
    if (row == UpperSide && z < _shape.Body.Rear + SideLampLength / 2.f) return {CarPart::RearIndicator};

    const Color paint = row == UpperSide && _look.SideStripe != Color::Clear ? _look.SideStripe : _look.Paint;
    if (_shape.Door.Holds(z)) return {CarPart::Door, paint};
    // The door itself has been dealt with above, so only the narrow strips just outside it darken,
    // which reads as the gap around it.
    const Span opening{_shape.Door.Rear - CarSurface::ShutLine, _shape.Door.Front + CarSurface::ShutLine};
    return {CarPart::Shell, opening.Holds(z) ? paint.Shaded(0.35f) : paint};
}

CarSkin::Finish CarSkin::FinishOfWindowBand(float z, int row) const {
    if (row == WindowTop) return {CarPart::Shell, _look.Paint};
    if (_shape.Door.Holds(z)) return {CarPart::DoorWindow};
    if (_shape.QuarterWindow.Holds(z)) return {CarPart::QuarterWindow};
    // The length has to be checked first. The van's missing quarter window has its rear at 0, so
    // without the check the strip from there to the door at 0.14 would turn into a trim pillar.
    const bool betweenWindows = _shape.QuarterWindow.Length() > 0.f && z > _shape.QuarterWindow.Rear;
    return {CarPart::Shell, betweenWindows || z > _shape.Door.Front ? Trim : _look.Paint};
}

// The tests run from the nose backwards and the first match decides. Glass is returned without a
// paint, so the stripe breaks off at the windows.
CarSkin::Finish CarSkin::FinishOfTop(float z, int row) const {
    const Color ground = _shape.RoofSpan.Holds(z) ? _look.RoofPaint : _look.Paint;
    const Color paint = row == CentreTop && _look.Stripe != Color::Clear ? _look.Stripe : ground;
    if (row == Rail) return {CarPart::Shell, paint};
    if (z > _shape.Cabin.Front) return {CarPart::Bonnet, paint};
    if (z > _surface.Windscreen().Front) return {CarPart::Shell, Trim, TrimSlot};
    if (_surface.Windscreen().Holds(z)) return {CarPart::Windscreen};
    if (_surface.RearWindow().Holds(z)) return {CarPart::RearWindow};
    // Odd and even rows alternate between two shades, which draws ribs along the bed.
    if (_shape.Bed.Holds(z)) return {CarPart::Shell, row % 2 ? Trim.Shaded(1.5f) : Trim.Shaded(1.9f), TrimSlot};
    // On the pickup only the strip behind the bed belongs to the lid; the other cars' lids begin
    // at the foot of the rear window.
    const float lidFront = _shape.Bed.Length() > 0.f ? _shape.Bed.Rear : _shape.Cabin.Rear;
    return {z < lidFront ? CarPart::BootLid : CarPart::Shell, paint};
}

// Column 0 is the outer corner and the count rises towards the middle. The lamps take columns 0 to
// 2 of the upper row, and the air intake opens from column 2 inwards.
CarSkin::Finish CarSkin::FinishOfNose(int row, int column) const {
    const bool airIntake = row == LowerSide && column >= 2;
    if (row == Sill || airIntake) return {CarPart::FrontBumper, Trim, TrimSlot};
    if (row < UpperSide) return {CarPart::FrontBumper, _look.Bumper};
    if (row == Shoulder) return {column == 0 ? CarPart::Shell : CarPart::Bonnet, _look.Paint};
    return column <= 2 ? Finish{CarPart::HeadLamp} : Finish{CarPart::Shell, Trim, TrimSlot};
}

CarSkin::Finish CarSkin::FinishOfTail(int row, int column) const {
    if (row == Sill) return {CarPart::RearBumper, Trim, TrimSlot};
    if (row == LowerSide && column == 1) return {CarPart::ReverseLamp};
    if (row == LowerSide && column > 1) return {CarPart::RearBumper, Trim, TrimSlot};
    if (row < UpperSide) return {CarPart::RearBumper, _look.Bumper};
    if (row == UpperSide && column == 0) return {CarPart::RearIndicator};
    // Column 0 went to the indicator above, so the brake lamp fills columns 1 and 2.
    if (row == UpperSide) return column <= 2 ? Finish{CarPart::BrakeLamp} : Finish{CarPart::BootLid, Trim, TrimSlot};
    return {column == 0 ? CarPart::Shell : CarPart::BootLid, _look.Paint};
}

void CarSkin::AddDetails() {
    const Vec3 mirror = _surface.Point(_shape.Door.Front - 0.1f, WindowSill) + Vec3(0.11f, 0.06f, 0.f);
    const Vec3 handle = _surface.Point(_shape.Door.Rear + 0.18f, Shoulder) + Vec3(0.008f, -0.04f, 0.f);
    for (int side : Sides) {
        // Mirror and handle are part of the door's mesh and therefore count towards the bounds
        // from which AddPanel derives its hinge and collider.
        On({CarPart::Door, _look.RoofPaint}, side).BevelBox(mirror, {0.19f, 0.11f, 0.08f}, 0.025f);
        On({CarPart::Door, Trim, TrimSlot}, side)
            .Box(mirror - Vec3(0.08f, 0.05f, 0.f), {0.12f, 0.03f, 0.05f})
            .Box(handle, {0.03f, 0.03f, 0.16f});
    }
    AddPlate(CarPart::RearBumper, _shape.Body.Rear);
    AddPlate(CarPart::FrontBumper, _shape.Body.Front);
}

void CarSkin::AddPlate(CarPart bumper, float z) {
    constexpr Vec3 Size{0.46f, 0.11f, 0.02f};
    // Lies on the centre line, 45 percent of the way up from MiddleSide to UpperSide.
    const Vec3 center = Lerp(_surface.EndPoint(z, MiddleSide, CarSurface::EndColumns),
                             _surface.EndPoint(z, UpperSide, CarSurface::EndColumns), 0.45f);
    // Added for one side only, since a mirrored second pass would double the plate and reverse its
    // lettering.
    MeshBuilder& mesh = On({bumper, Palette::White, TrimSlot}, 1).Box(center, Size);
    if (z < 0.f) mesh.Tint(Trim).Lettering("CR 01", center + Vec3::Back * Size.z, Size.y * 0.65f);
}

void CarSkin::AddWing() {
    constexpr float Height = 0.17f;
    // The boot lid carries the wing, so losing the lid means losing the wing.
    const Vec3 foot = _surface.Point(_shape.Body.Rear + 0.22f, MiddleTop);
    const float halfSpan = _shape.Width * 0.44f;
    // Each pass builds one strut, half the blade and one end plate. The half blade runs from x = 0
    // to halfSpan, 0.836 m on the coupe, so the two halves meet in the middle.
    for (int side : Sides) {
        On({CarPart::BootLid, Trim}, side)
            .Box(foot + Vec3::Up * (Height / 2.f), {0.03f, Height, 0.12f})
            .Box({halfSpan / 2.f, foot.y + Height, foot.z - 0.04f}, {halfSpan, 0.025f, 0.28f})
            .Tint(_look.Paint)
            .Box({halfSpan, foot.y + Height, foot.z - 0.04f}, {0.02f, 0.1f, 0.32f});
    }
}
