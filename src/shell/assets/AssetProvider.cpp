/*
 * Turns resource paths into scene objects by looking up the template and passing it to the
 * engine's Instantiate. Every overload goes through RequireTemplate, so a bad path throws before
 * anything is copied.
 */
#include "shell/assets/AssetProvider.h"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/scene/Resources.h"
#include "shell/logging/LoggerHelper.h"

namespace Code::Infrastructure::AssetManagement {
namespace {

const SceneObject& RequireTemplate(std::string_view path) {
    const SceneObject* found = Resources::LoadTemplate(path);
    if (!found) throw std::invalid_argument(fmt::format("There is no template at \"{}\".", path));
    return *found;
}

} // namespace

SceneObject& AssetProvider::Instantiate(std::string_view path, Vec3 at) {
    // The leading :: picks the engine's free function; without it the name would find this class's
    // own overloads.
    return ::Instantiate(RequireTemplate(path), at, Quat::Identity);
}

SceneObject& AssetProvider::Instantiate(std::string_view path, Vec3 at, Quat rotation) {
    // Only this overload also logs a missing path; RequireTemplate below still throws for it.
    if (!Resources::LoadTemplate(path))
        Helpers::LoggerHelper::Log(fmt::format("[AssetProvider] object with path {} not found", path));
    return ::Instantiate(RequireTemplate(path), at, rotation);
}

SceneObject& AssetProvider::Instantiate(std::string_view path) { return ::Instantiate(RequireTemplate(path)); }

SceneObject& AssetProvider::Instantiate(std::string_view path, Transform* parent) {
    return ::Instantiate(RequireTemplate(path), parent);
}

} // namespace Code::Infrastructure::AssetManagement
