#pragma once

#include <fmt/core.h>

#include "engine/scene/Component.h"

namespace PopupParts {

/// Destroys a module or a block. It is hidden at once, or it would share a frame with its successor.
inline void Discard(Component& part) {
    part.Object().SetActive(false);
    Destroy(&part.Object());
}

/// A value as it stands out in a title.
inline std::string Emphasized(std::string_view value) {
    return fmt::format("<size=25><color=#FFEC13><b>{}</b></color></size>", value);
}

} // namespace PopupParts
