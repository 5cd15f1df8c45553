#pragma once

#include "engine/core/Enum.h"

/// Map files store these by name.
enum class ColorType { None, Red, Blue, Green, Yellow, Purple, Orange };
DESCRIBE_ENUM(ColorType, None, Red, Blue, Green, Yellow, Purple, Orange)
