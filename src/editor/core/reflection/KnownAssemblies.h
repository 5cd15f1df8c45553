#pragma once

#include <string>
#include <vector>

#include "engine/scene/Asset.h"

namespace Quorvex::Vircom {

/// The names of the code modules whose types the editor may be asked about.
namespace KnownAssemblies {

inline constexpr const char* Game = "Crumple";
inline constexpr const char* Editor = "Quorvex.Scenecraft";

const std::vector<std::string>& Names();
/// A known name is not added again.
void Add(const std::string& name);

} // namespace KnownAssemblies

/// The editor's own root asset.
class QVRoot : public Asset {
public:
    /// Runs before the first scene loads.
    static void RegisterAssembly() { KnownAssemblies::Add(KnownAssemblies::Editor); }
};

} // namespace Quorvex::Vircom
