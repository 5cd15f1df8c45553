#pragma once

#include <span>
#include <string_view>

struct QualityLevel {
    std::string_view Name;
    int ShadowMapSize;        ///< Pixels; 0 for no shadows.
    float ShadowDistance;     ///< Metres.
    int Samples;              ///< Anti-aliasing samples per pixel.
    int WheelSubSteps;        ///< The most that the wheel solver may use.
    bool SmoothEdges = false; ///< Cheap anti-aliasing of the finished picture.
};

/// The quality levels, from the cheapest up.
namespace Quality {

std::span<const QualityLevel> Levels();
int Level();
/// An index out of range is ignored.
void SetLevel(int index);
/// The level to use until somebody calls `SetLevel`; the renderer lowers it where it draws in software.
void SetDefaultLevel(int index);
inline const QualityLevel& Current() { return Levels()[size_t(Level())]; }

} // namespace Quality
