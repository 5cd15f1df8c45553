/*
 * Splits metres into whole feet and inches, discarding the rest.
 */
#include "editor/core/geometry/UnitsConverter.h"

#include <fmt/core.h>

namespace Quorvex::Vircom::UnitsConverter {

void MetersToFeetInches(float meters, int& feet, int& inches) {
    constexpr double metersPerFoot = 0.3048, feetPerInch = 0.08333f, mostFeet = 1e9;
    constexpr int inchesPerFoot = 12;
    // The cap keeps the conversion to int in range, and fmin also replaces NaN with it.
    const double exactFeet = std::fmin(std::abs(meters) / metersPerFoot, mostFeet);
    feet = int(exactFeet);
    inches = int((exactFeet - feet) / feetPerInch);
    // The divisor is slightly below a twelfth, so 0.99999 feet yields 12 inches, which carry over.
    feet += inches / inchesPerFoot;
    inches %= inchesPerFoot;
}

std::string MetersToFeetInches(float meters) {
    int feet = 0, inches = 0;
    MetersToFeetInches(meters, feet, inches);
    return fmt::format("{}′ {:02}″", feet, inches);
}

} // namespace Quorvex::Vircom::UnitsConverter
