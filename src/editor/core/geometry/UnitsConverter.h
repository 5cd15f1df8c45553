#pragma once

#include <string>

#include "engine/math/Vector.h"

namespace Quorvex::Vircom::UnitsConverter {

// For a float or a Vec3.
template <class Length> Length MetersToFeet(Length meters) { return meters * 3.2808f; }
template <class Length> Length FeetToMeters(Length feet) { return feet * 0.3048f; }
template <class Length> Length MetersToInches(Length meters) { return meters * 39.37008f; }
template <class Length> Length InchesToMeters(Length inches) { return inches * 0.0254f; }

/// Both drop the sign. One metre reads 3′ 03″.
void MetersToFeetInches(float meters, int& feet, int& inches);
std::string MetersToFeetInches(float meters);

} // namespace Quorvex::Vircom::UnitsConverter
