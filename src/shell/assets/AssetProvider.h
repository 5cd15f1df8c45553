/*
 * Declares the service that copies templates by path, as an interface and its one implementation
 * here. Callers hold the interface, and the overloads differ only in how the copy is placed.
 */
#pragma once

#include <string_view>

#include "engine/math/Quat.h"
#include "engine/scene/SceneObject.h"
#include "shell/services/IService.h"

namespace Code::Infrastructure::AssetManagement {

/// Copies templates by resource path. An unknown path throws.
class IAssetProvider : public Services::IService {
public:
    virtual SceneObject& Instantiate(std::string_view path, Vec3 at) = 0;
    virtual SceneObject& Instantiate(std::string_view path, Vec3 at, Quat rotation) = 0;
    // Gives no position or parent, so the placement is left to the engine.
    virtual SceneObject& Instantiate(std::string_view path) = 0;
    virtual SceneObject& Instantiate(std::string_view path, Transform* parent) = 0;
};

// Keeps no state of its own, so each call looks its template up afresh.
class AssetProvider : public Tracked, public IAssetProvider {
public:
    SceneObject& Instantiate(std::string_view path, Vec3 at) override;
    SceneObject& Instantiate(std::string_view path, Vec3 at, Quat rotation) override;
    SceneObject& Instantiate(std::string_view path) override;
    SceneObject& Instantiate(std::string_view path, Transform* parent) override;
};

} // namespace Code::Infrastructure::AssetManagement
