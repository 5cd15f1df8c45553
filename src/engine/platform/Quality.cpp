/*
 * Holds the fixed table of quality levels and the index in use. A level set by SetLevel is kept
 * apart from the default, so a later SetDefaultLevel does not override it.
 */
#include "engine/platform/Quality.h"

#include <optional>

#include "engine/scene/Subsystem.h"

namespace {

// The position is the level's index, so reordering changes what an index means: 2 is High, the
// initial default.
constexpr QualityLevel AllLevels[] = {
    {"Low", 0, 0.f, 1, 4},
    {"Medium", 1536, 70.f, 1, 8, true},
    {"High", 2048, 90.f, 4, 12},
    {"Ultra", 4096, 130.f, 4, 20},
};

struct QualityChoice : Subsystem {
    int Default = 2;
    std::optional<int> Chosen;
};

bool IsLevel(int index) { return index >= 0 && index < int(std::size(AllLevels)); }

} // namespace

std::span<const QualityLevel> Quality::Levels() { return AllLevels; }

int Quality::Level() {
    const QualityChoice& choice = Subsystem::Get<QualityChoice>();
    return choice.Chosen.value_or(choice.Default);
}

void Quality::SetLevel(int index) {
    if (IsLevel(index)) Subsystem::Get<QualityChoice>().Chosen = index;
}

void Quality::SetDefaultLevel(int index) {
    if (IsLevel(index)) Subsystem::Get<QualityChoice>().Default = index;
}
