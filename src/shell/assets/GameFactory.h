/*
 * Declares a factory for objects made during play, which gets its copies from an asset provider
 * passed in at construction.
 */
#pragma once

#include "shell/assets/AssetProvider.h"

namespace Code::Infrastructure::Factory {

class IGameFactory : public Services::IService {
public:
    virtual Transform& CreateGGunTargetTransform(Vec3 position) = 0;
    virtual void Cleanup() = 0;
};

class GameFactory : public Tracked, public IGameFactory {
public:
    explicit GameFactory(AssetManagement::IAssetProvider& assets) : _assets(&assets) {}

    Transform& CreateGGunTargetTransform(Vec3 position) override;
    // There is nothing to release, as the factory keeps no record of what it creates.
    void Cleanup() override {}

private:
    Ref<AssetManagement::IAssetProvider> _assets;
};

} // namespace Code::Infrastructure::Factory
