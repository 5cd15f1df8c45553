/*
 * Solves cubic equations and works with Catmull-Rom splines, which Section turns into one cubic
 * polynomial per section, with u running from 0 to 1. GetPointOnSpline evaluates such a
 * polynomial, while GetLineSplineIntersections reduces it to a single cubic equation for
 * SolveCubic. Both measure the place along the spline as (section + u) / sections, so a fraction
 * from one can be passed to the other.
 */
#include "editor/core/geometry/MathHelper.h"

#include <algorithm>
#include <stdexcept>

namespace Quorvex::Vircom::MathHelper {

namespace {

/// One section of a spline: A·u³ + B·u² + C·u + D.
struct Cubic {
    Vec2 A, B, C, D;
};

constexpr int PointsPerSection = 4;

// Neighbouring sections share three points: 4 points make one section and 6 make three. Fewer than
// 4 give zero or less.
int SectionCount(std::span<const Vec2> points) { return int(points.size()) - (PointsPerSection - 1); }

// Gives p[1] at u = 0 and p[2] at u = 1; the outer two points only shape the curve. Four points
// must be left from `index` on.
Cubic Section(std::span<const Vec2> points, int index) {
    const Vec2* p = &points[size_t(index)];
    return {(-p[0] + 3.f * p[1] - 3.f * p[2] + p[3]) * 0.5f, (2.f * p[0] - 5.f * p[1] + 4.f * p[2] - p[3]) * 0.5f,
            (p[2] - p[0]) * 0.5f, p[1]};
}

} // namespace

// The added 0.5 lifts exact powers of ten to the next count: 100 gives 3, where its bare logarithm
// would give 2.
float CountOfDigits(float number) { return number == 0.f ? 1.f : std::ceil(std::log10(std::abs(number) + 0.5f)); }

// A negative base with a fractional exponent gives NaN, so the sign is put back afterwards: -8
// gives -2.
float CubeRoot(float d) { return std::copysign(std::pow(std::abs(d), 1.f / 3.f), d); }

// Needs a nonzero `a`. The sign of the discriminant picks the case, and the roots come unsorted:
// for x³ - 6x² + 11x - 6, Q is -1/3 and R is 0, and the roots are 3, 1 and 2.
void SolveCubic(int& nRoots, float& x1, float& x2, float& x3, float a, float b, float c, float d) {
    const float A = b / a, B = c / a, C = d / a;
    const float Q = (3.f * B - A * A) / 9.f;
    const float R = (9.f * A * B - 27.f * C - 2.f * A * A * A) / 54.f;
    const float discriminant = Q * Q * Q + R * R;
    const float shift = A / 3.f;
    if (discriminant < 0.f) {
        // Rounding can carry the ratio just past ±1, where acos gives NaN.
        const float theta = std::acos(Math::Clamp(R / std::sqrt(-Q * Q * Q), -1.f, 1.f));
        const auto root = [&](float turns) {
            return 2.f * std::sqrt(-Q) * std::cos((theta + turns * 2.f * Math::Pi) / 3.f) - shift;
        };
        nRoots = 3;
        x1 = root(0.f);
        x2 = root(1.f);
        x3 = root(2.f);
    } else if (discriminant > 0.f) {
        nRoots = 1;
        x1 = CubeRoot(R + std::sqrt(discriminant)) + CubeRoot(R - std::sqrt(discriminant)) - shift;
        // NaN fails every range test, so GetLineSplineIntersections can go through all three roots
        // without looking at the count.
        x2 = x3 = std::numeric_limits<float>::quiet_NaN();
    } else {
        nRoots = 3;
        // A repeated root is counted each time: x³ - 3x + 2 gives -2, 1 and 1.
        x1 = 2.f * CubeRoot(R) - shift;
        x2 = x3 = -CubeRoot(R) - shift;
    }
}

Vec2 GetPointOnSpline(float percentage, std::span<const Vec2> cPoints) {
    const int sections = SectionCount(cPoints);
    if (sections < 1) return {};
    // Written as a negation so that NaN is refused too.
    if (!(percentage >= 0.f)) throw std::out_of_range("percentage");
    const float along = percentage * float(sections);
    // A percentage of 1 would name a section past the last, so it becomes the last one with u = 1.
    // With two sections, 0.75 gives section 1 and u = 0.5.
    const int index = std::min(Math::FloorToInt(along), sections - 1);
    const float u = along - float(index);
    const Cubic cubic = Section(cPoints, index);
    return ((cubic.A * u + cubic.B) * u + cubic.C) * u + cubic.D;
}

std::vector<float> GetLineSplineIntersections(std::span<const Vec2> linePoints, std::span<const Vec2> cPoints) {
    if (linePoints.size() < 2) throw std::out_of_range("linePoints");
    // The dot product with this normal, measured from the first line point, is zero just where the
    // spline meets the line.
    const Vec2 normal{linePoints[0].y - linePoints[1].y, linePoints[1].x - linePoints[0].x};
    const int sections = SectionCount(cPoints);
    std::vector<float> fractions;
    for (int i = 0; i < sections; ++i) {
        const Cubic cubic = Section(cPoints, i);
        int count = 0;
        float roots[3];
        SolveCubic(count, roots[0], roots[1], roots[2], Dot(normal, cubic.A), Dot(normal, cubic.B),
                   Dot(normal, cubic.C), Dot(normal, cubic.D - linePoints[0]));
        // Both ends count, so a crossing where two sections join can be listed twice. A root of
        // 0.5 in section 1 of 2 gives 0.75.
        for (float root : roots)
            if (root >= 0.f && root <= 1.f) fractions.push_back((float(i) + root) / float(sections));
    }
    return fractions;
}

} // namespace Quorvex::Vircom::MathHelper
