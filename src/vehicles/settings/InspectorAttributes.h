#pragma once

#include <string>
#include <utility>

namespace Zelvan {

// Hints for a tool that lays out a component's fields; the game never reads them.
// Attached in `DEFINE_TYPE`: `type.Attribute("Intensity", ShowInInspectorIf("IsSoftSwitch"))`.

/// Puts a field under a heading that folds.
struct FoldoutAttribute {
    std::string Name;
    bool Foldout = false;
};

/// Hides a field while a bool field of the same object has the value `HideInInspector`.
struct HideInInspectorIf {
    std::string PropertyToCheck;
    bool HideInInspector = true;
};

/// Shows a field only while a bool field of the same object is set.
struct ShowInInspectorIf : HideInInspectorIf {
    explicit ShowInInspectorIf(std::string propertyToCheck) : HideInInspectorIf{std::move(propertyToCheck), false} {}
};

} // namespace Zelvan
