#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

/// Templates and assets by path. Each is made when it is first asked for, and kept until the runtime ends.
namespace Resources {

/// Fills a root that is named after the path's last part. A template sleeps outside any scene: no hook ever runs on it.
using TemplateBuilder = std::function<void(SceneObject& root)>;
using AssetFactory = std::function<std::shared_ptr<Asset>()>;

/// A second registration of a path replaces the first. `transformType` is the class of the root's transform.
void RegisterTemplate(std::string path, TemplateBuilder builder, const TypeInfo* transformType = nullptr);
void RegisterAsset(std::string path, AssetFactory factory);

/// These give null for an unknown path, and log nothing.
SceneObject* LoadTemplate(std::string_view path);
std::shared_ptr<Asset> LoadAsset(std::string_view path);
template <class T> std::shared_ptr<T> Load(std::string_view path) {
    return std::dynamic_pointer_cast<T>(LoadAsset(path));
}
/// The component on a template's root.
template <class T> T* LoadTemplate(std::string_view path) {
    SceneObject* root = LoadTemplate(path);
    return root ? root->GetComponent<T>() : nullptr;
}

/// The asset at that path, made by `factory` the first time. This is how generated assets are shared, since a static
/// variable would outlive the graphics context.
template <class Factory> auto Shared(std::string_view path, Factory factory) {
    using T = typename std::invoke_result_t<Factory>::element_type;
    if (auto found = Load<T>(path)) return found;
    RegisterAsset(std::string(path), [made = factory()] { return made; });
    return Load<T>(path);
}

} // namespace Resources
