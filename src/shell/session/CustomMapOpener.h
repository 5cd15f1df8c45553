#pragma once

#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "shell/saving/SavedMapData.h"

namespace Code::Logic::Maps {

/// Opens the custom maps that the player chooses, from their files. A file is read once, when its map is chosen, and
/// its name, base map and objects are what opens: a file edited since the menu listed it opens as it is now. A file
/// that no longer reads opens nothing in its place, since the empty map would then be saved over it.
class CustomMapOpener {
public:
    /// Reads "<file>.json" and loads its base map's scene behind the curtain, which is to place its objects. False when
    /// the file does not read: nothing opens, the file is left as it is, and the map is refused (`Refused`).
    static bool Open(const std::string& name, const std::string& file);
    /// The same read, for a map scene that was loaded without `Open`. `name` is what the map is known by.
    static std::optional<SavedMapData> Read(const std::string& name, const std::string& file);
    /// The map that `Open` read from that file, once.
    static std::optional<SavedMapData> TakeOpened(const std::string& file);
    /// The name of the map last refused, once; for the menu, which tells the player.
    static std::optional<std::string> TakeRefused();

    /// Raised with the name of the map whose file did not read, after `TakeRefused` has it.
    static inline Event<const std::string&> Refused;

private:
    static inline std::optional<SavedMapData> _opened;
    static inline std::string _openedFile;
    static inline std::optional<std::string> _refused;
};

} // namespace Code::Logic::Maps
