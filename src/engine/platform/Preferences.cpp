/*
 * Keeps whole-number settings in a map and mirrors them to Preferences.json. The file is read
 * once, when the store is made; after that, lookups use the map alone and a change writes the
 * whole map back. Failures of either kind end as warnings, so the game goes on with the values in
 * memory.
 */
#include "engine/platform/Preferences.h"

#include <map>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/scene/Subsystem.h"

namespace {

class PreferenceStore : public Subsystem {
public:
    std::map<std::string, int> Values;

    PreferenceStore() {
        try {
            // A missing file is normal on a first run and gives no warning.
            if (std::filesystem::exists(_path)) Parse(Files::Read(_path));
        } catch (const std::exception& failure) {
            Log::Warning("The preferences in {} cannot be read, so the defaults are used: {}", _path.string(),
                         failure.what());
        }
    }

    void Save() const {
        try {
            Files::WriteAtomically(_path, nlohmann::json(Values).dump(2) + '\n');
        } catch (const std::exception& failure) {
            Log::Warning("The preferences were not saved: {}", failure.what());
        }
    }

private:
    void Parse(const std::string& text) {
        const nlohmann::json document = nlohmann::json::parse(text);
        if (!document.is_object()) throw std::runtime_error("the file holds no JSON object");
        // The comparison drops numbers that do not fit an int: 3000000000 would come back as
        // -1294967296, which differs.
        for (const auto& [key, value] : document.items())
            if (value.is_number_integer() && value == value.get<int>()) Values[key] = value;
    }

    std::filesystem::path _path = Application::DataFolder() / "Preferences.json";
};

PreferenceStore& Store() { return Subsystem::Get<PreferenceStore>(); }

} // namespace

bool Preferences::HasKey(const std::string& key) { return Store().Values.contains(key); }

int Preferences::GetInt(const std::string& key, int fallback) { return HasKey(key) ? Store().Values[key] : fallback; }

void Preferences::SetInt(const std::string& key, int value) {
    // Saves a disk write when nothing changes. HasKey is needed too, since GetInt gives 0 for a
    // missing key and a first value of 0 would otherwise never be stored.
    if (HasKey(key) && GetInt(key) == value) return;
    Store().Values[key] = value;
    Store().Save();
}
