#pragma once

#include <map>

#include "world/kit/MeshBuilder.h"
#include "world/vehicles/cars/CarSurface.h"

enum class CarPart {
    Shell,
    Bonnet,
    BootLid,
    FrontBumper,
    RearBumper,
    Door,
    Windscreen,
    RearWindow,
    DoorWindow,
    QuarterWindow,
    HeadLamp,
    FrontIndicator,
    BrakeLamp,
    RearIndicator,
    ReverseLamp
};

/// Cuts a car's surface into its parts and colours them. Painted parts have two slots: paint, then matte trim.
class CarSkin {
public:
    /// A part, and its side: -1 for left, +1 for right, 0 for one that spans both.
    using Key = std::pair<CarPart, int>;
    static constexpr int PaintSlot = 0, TrimSlot = 1;

    CarSkin(const CarDesign& design, const CarSurface& surface);

    /// In the car's space.
    const std::map<Key, MeshBuilder>& Parts() const { return _parts; }

private:
    struct Finish {
        CarPart Part;
        Color Tint = Color::White;
        int Slot = PaintSlot;
    };

    void SkinLength();
    void SkinEnd(float z);
    void AddDetails();
    void AddPlate(CarPart bumper, float z);
    void AddWing();
    Finish FinishOfSide(float z, int row) const;
    Finish FinishOfWindowBand(float z, int row) const;
    Finish FinishOfTop(float z, int row) const;
    Finish FinishOfNose(int row, int column) const;
    Finish FinishOfTail(int row, int column) const;
    /// Adds a cell of the right half, and its mirror image.
    void AddCell(const Finish& finish, std::array<Vec3, 4> corners, bool lined);
    /// The part's builder, set up for shapes that are given for the right half.
    MeshBuilder& On(const Finish& finish, int side);

    const CarShape& _shape;
    const CarLook& _look;
    const CarSurface& _surface;
    std::map<Key, MeshBuilder> _parts;
};
