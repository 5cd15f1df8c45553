#pragma once

#include <memory>
#include <string>

/// Data that objects share: a mesh, a material, a texture, a sound, a configuration record. It is held by
/// `shared_ptr` and goes with its last holder; a clone shares it with its original.
class Asset {
public:
    std::string Name;

    virtual ~Asset() = default;

    /// Ends the asset for all its holders at once: it frees what it holds and is skipped from then on.
    void Destroy() {
        if (!_destroyed) OnDestroy();
        _destroyed = true;
    }
    bool IsDestroyed() const { return _destroyed; }

protected:
    virtual void OnDestroy() {}

private:
    bool _destroyed = false;
};

template <class T> bool IsAlive(const std::shared_ptr<T>& asset) { return asset && !asset->IsDestroyed(); }
