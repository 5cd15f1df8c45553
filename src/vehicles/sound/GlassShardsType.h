#pragma once

namespace Zelvan {

/// How much glass is heard breaking.
enum class GlassShardsType { None, Easy, Medium, Hard };

} // namespace Zelvan
