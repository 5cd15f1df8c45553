#include "vehicles/settings/Settings.h"

#include <stdexcept>

#include "engine/platform/Application.h"
#include "engine/scene/Resources.h"

namespace Zelvan {

bool GameSettings::IsMobilePlatform() const { return Application::IsMobile(); }

Settings& B::Settings() {
    // Weak, since the resources own the asset and drop it with the runtime.
    static std::weak_ptr<Zelvan::Settings> cache;
    auto settings = cache.lock();
    if (!IsAlive(settings)) cache = settings = Resources::Load<Zelvan::Settings>(Zelvan::Settings::ResourcePath);
    if (!settings) throw std::runtime_error("The vehicle settings asset is not among the resources");
    return *settings;
}

} // namespace Zelvan
