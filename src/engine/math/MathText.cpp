/*
 * Prints vectors with two decimals, colours with three and quaternions with five, so smaller
 * differences vanish: 0.004 in a vector reads as 0.00.
 */
#include "engine/math/MathText.h"

std::string ToText(Vec2 v) { return fmt::format("({:.2f}, {:.2f})", v.x, v.y); }
std::string ToText(Vec3 v) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z); }
std::string ToText(Vec4 v) { return fmt::format("({:.2f}, {:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z, v.w); }
std::string ToText(Quat q) { return fmt::format("({:.5f}, {:.5f}, {:.5f}, {:.5f})", q.x, q.y, q.z, q.w); }
std::string ToText(Color c) { return fmt::format("RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", c.r, c.g, c.b, c.a); }
