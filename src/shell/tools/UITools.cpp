/*
 * Helpers for the interface: a pointer test, text forms for large numbers and times, and scrolling
 * and layout shortcuts. ShrinkWorker picks the path for a number: Shortened rounds it to a unit
 * with a suffix, and Grouped writes the rest out in full with commas. None of the functions keeps
 * state between calls.
 */
#include "shell/tools/UITools.h"

#include <fmt/core.h>

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

namespace Ostrel::UI::Tools::UITools {
namespace {

struct Magnitude {
    int64_t Unit;
    int OneDecimalFrom; ///< Units; below it there are two decimals.
    const char* Suffix;
};

// Must run from the largest unit down, since ShrinkWorker takes the first that fits.
constexpr Magnitude Magnitudes[] = {
    {1'000'000'000'000'000'000, 10, "Qi"},
    {1'000'000'000'000'000, 10, "Qa"},
    {1'000'000'000'000, 10, "T"},
    {1'000'000'000, 10, "B"},
    {1'000'000, 100, "M"},
    {1'000, 100, "K"},
};

// Rounds in whole numbers, half up, so no digits are lost to floating point. 1234 has two decimals
// and a step of 10, giving 123 steps and "1.23K"; 150000 reaches the 100 of its unit and has one
// decimal, "150K".
std::string Shortened(int64_t value, const Magnitude& magnitude) {
    const int decimals = value / magnitude.Unit >= magnitude.OneDecimalFrom ? 1 : 2;
    const int64_t stepsPerUnit = decimals == 1 ? 10 : 100, step = magnitude.Unit / stepsPerUnit;
    const int64_t steps = value / step + (value % step * 2 >= step);
    std::string text = fmt::format("{}.{:0{}}", steps / stepsPerUnit, steps % stepsPerUnit, decimals);
    // Stops at the point at the latest, so the zeros of "100.0" before it stay.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text + magnitude.Suffix;
}

std::string Grouped(int64_t value) {
    std::string text = std::to_string(value);
    // Skips the minus sign, so that -123 does not become "-,123".
    const int firstDigit = value < 0;
    for (int at = int(text.size()) - 3; at > firstDigit; at -= 3) text.insert(size_t(at), ",");
    return text;
}

} // namespace

bool IsPointerOverUI() {
    const EventSystem* events = EventSystem::Current();
    return events && !events->RaycastAll(Input::MousePosition()).empty();
}

std::string ShrinkWorker(int64_t value) {
    for (const Magnitude& magnitude : Magnitudes)
        if (value >= magnitude.Unit) return Shortened(value, magnitude);
    // Values under 1000 end here, and so do all negative ones: -1234567 gives "-1,234,567".
    return Grouped(value);
}

} // namespace Ostrel::UI::Tools::UITools

namespace Quillon::Tools::UI::UITools {

void ScrollToTop(ScrollView& view) { view.SetNormalizedPosition({0.f, 1.f}); }

void ScrollToBottom(ScrollView& view) { view.SetNormalizedPosition({0.f, 0.f}); }

void ScrollToLeft(ScrollView& view) { view.SetHorizontalNormalizedPosition(0.f); }

void ScrollToItem(ScrollView& view, const Transform& target) {
    // Moves the content by the negated position of the target, which brings the target to the
    // viewport's origin.
    view.Content->SetLocalPosition((-(view.Viewport->LocalPosition() + target.LocalPosition())).WithZ(0.f));
}

void ForceRebuild(Transform& root) {
    LayoutGroup::ForceRebuild(root);
    Canvas::ForceUpdateCanvases();
}

std::string ToTimeFormat(float seconds, bool withoutHours) {
    // Rounded before it is split, so that 59.5 carries into the minutes instead of reading "00:60".
    const int64_t whole = std::llround(seconds);
    const std::string minutesAndSeconds = fmt::format("{:02}:{:02}", whole / 60 % 60, whole % 60);
    return withoutHours ? minutesAndSeconds : fmt::format("{:02}:{}", whole / 3600, minutesAndSeconds);
}

} // namespace Quillon::Tools::UI::UITools
