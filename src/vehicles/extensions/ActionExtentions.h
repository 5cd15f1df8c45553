#pragma once

#include <utility>

#include "engine/core/Event.h"

namespace Zelvan::ActionExtentions {

/// Raises the event if it has listeners. A listener that throws stops the raise.
template <class... Args, class... Given> void SafeInvoke(const Event<Args...>& event, Given&&... arguments) {
    event.Raise(std::forward<Given>(arguments)...);
}

} // namespace Zelvan::ActionExtentions
