/*
 * Writes text as flat bars. Lettering looks up the strokes of a character, scales their grid
 * points to the wanted height and hands a bar for each stroke to Polygon, so tint, slot and
 * placement apply as for other shapes. A character without an entry, such as a space or a small
 * letter, leaves a gap.
 */
#include <map>

#include "world/kit/MeshBuilder.h"

namespace {

/// Strokes through points of a grid 4 wide and 6 high: pairs of digits, with a space between two strokes.
const std::map<char, std::string_view> Strokes{
    {'0', "100105163645413010"},
    {'1', "152620"},
    {'2', "0516364544010040"},
    {'3', "05163645443323 334241301001"},
    {'4', "30360242"},
    {'5', "460604344341301001"},
    {'6', "36160501103041423303"},
    {'7', "064610"},
    {'8', "13040516364544331302011030414233"},
    {'9', "10304145361605041343"},
    {'A', "002640 1232"},
    {'B', "00063645443303 3342413000"},
    {'C', "4536160501103041"},
    {'D', "00063645413000"},
    {'E', "46060040 0333"},
    {'F', "460600 0333"},
    {'G', "45361605011030414323"},
    {'H', "0006 4046 0343"},
    {'I', "2026 1030 1636"},
    {'J', "4641301001"},
    {'K', "0006 461340 0313"},
    {'L', "060040"},
    {'M', "0006234640"},
    {'N', "00064046"},
    {'O', "100105163645413010"},
    {'P', "00063645443303"},
    {'Q', "100105163645413010 2240"},
    {'R', "00063645443303 2340"},
    {'S', "453616050413334241301001"},
    {'T', "0646 2026"},
    {'U', "060110304146"},
    {'V', "062046"},
    {'W', "0610233046"},
    {'X', "0046 0640"},
    {'Y', "062346 2320"},
    {'Z', "06460040"},
    {'-', "1333"},
    {'/', "1036"},
    {'.', "2020"},
};

constexpr float GridWidth = 4.f, GridHeight = 6.f, Advance = 6.f, StrokeWidth = 1.1f;

Vec3 GridPoint(std::string_view pair) { return {float(pair[0] - '0'), float(pair[1] - '0'), 0.f}; }

/// A bar with blunted ends, which round the corners where two of them meet.
MeshBuilder::Ring Bar(Vec3 from, Vec3 to, float width) {
    // A stroke of no length, such as the full stop's, has no direction of its own and is given
    // one, which makes it a dot.
    const Vec3 along = (from == to ? Vec3::Right : (to - from).Normalized()) * (width * 0.5f);
    const Vec3 left{-along.y, along.x, 0.f};
    const Vec3 tip = along * 0.87f, half = left * 0.5f;
    return {from + left, to + left,   to + tip + half,   to + tip - half,
            to - left,   from - left, from - tip - half, from - tip + half};
}

} // namespace

MeshBuilder& MeshBuilder::Lettering(std::string_view text, Vec3 center, float height) {
    const float unit = height / (GridHeight + StrokeWidth);
    // The pen starts at the lower left of the first letter's grid. Two letters are 6 + 4 = 10
    // units wide, so it starts 5 units left of the centre and 3 below it.
    Vec3 pen = center - Vec3{(float(text.size()) - 1.f) * Advance + GridWidth, GridHeight, 0.f} * (unit * 0.5f);
    for (char letter : text) {
        const auto found = Strokes.find(letter);
        for (std::string_view rest = found == Strokes.end() ? "" : found->second; rest.size() >= 4;) {
            Polygon(Bar(pen + GridPoint(rest) * unit, pen + GridPoint(rest.substr(2)) * unit, StrokeWidth * unit));
            // Dropping one pair keeps the end of this stroke as the start of the next; at a space
            // the end goes too. "0646 2026" draws 06 to 46, then 20 to 26, and stops at the single
            // pair left.
            rest.remove_prefix(rest.size() > 4 && rest[4] == ' ' ? 5 : 2);
        }
        pen.x += Advance * unit;
    }
    return *this;
}
