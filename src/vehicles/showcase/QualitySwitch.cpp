#include "vehicles/showcase/QualitySwitch.h"

#include <fmt/core.h>

#include "engine/core/TypeBuilder.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Quality.h"
#include "engine/ui/Text.h"

namespace Zelvan {

namespace {
constexpr const char* QualityKey = "Quality";
int LevelCount() { return int(Quality::Levels().size()); }
} // namespace

DEFINE_TYPE(QualitySwitch) { FIELDS(CurrentFpsText); }

int QualitySwitch::QualityIndex() {
    const int stored = Preferences::GetInt(QualityKey, Quality::Level());
    return stored >= 0 && stored < LevelCount() ? stored : Quality::Level();
}

void QualitySwitch::SetQualityIndex(int index) { Preferences::SetInt(QualityKey, index); }

void QualitySwitch::OnPointerClick(PointerEventData&) {
    SetQualityIndex((QualityIndex() + 1) % LevelCount());
    Apply();
}

void QualitySwitch::Apply() {
    // Choosing the level that is in use would keep the renderer from lowering it on a machine without a GPU.
    if (QualityIndex() != Quality::Level()) Quality::SetLevel(QualityIndex());
    CurrentFpsText->Content = fmt::format("Quality: {}", Quality::Current().Name);
}

} // namespace Zelvan
