#pragma once

#include <cmath>
#include <cstdint>
#include <string>

class ScrollView;
class Transform;

namespace Ostrel::UI::Tools::UITools {

/// Whether any element, on whatever layer, lies under the pointer.
bool IsPointerOverUI();
/// A short form for money: 1234 gives "1.23K".
std::string ShrinkWorker(int64_t value);
template <class Number> std::string ToMoneyFormat(Number value) {
    if constexpr (std::is_floating_point_v<Number>) return ShrinkWorker(std::llrint(value));
    else return ShrinkWorker(int64_t(value));
}

} // namespace Ostrel::UI::Tools::UITools

namespace Quillon::Tools::UI::UITools {

void ScrollToTop(ScrollView& view);
void ScrollToBottom(ScrollView& view);
void ScrollToLeft(ScrollView& view);
void ScrollToItem(ScrollView& view, const Transform& target);
void ForceRebuild(Transform& root);
/// "HH:MM:SS" or "MM:SS", to the nearest second.
std::string ToTimeFormat(float seconds, bool withoutHours);
inline std::string ToTimeFormat(int64_t seconds, bool withoutHours) {
    return ToTimeFormat(float(seconds), withoutHours);
}

} // namespace Quillon::Tools::UI::UITools
