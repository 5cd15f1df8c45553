/*
 * Maps each path to a maker and to what it made. Registering runs nothing; the first load calls
 * the maker, and later loads hand out the same result. A template is held by `Ref`, so a destroyed
 * one is built anew, while an asset is kept alive by its entry.
 */
#include "engine/scene/Resources.h"

#include <map>

#include "engine/scene/Catalogue.h"
#include "engine/scene/SceneGraph.h"

namespace Resources {
namespace {

struct TemplateEntry {
    TemplateBuilder Build;
    const TypeInfo* TransformType;
    Ref<SceneObject> Root;
};

struct AssetEntry {
    AssetFactory Make;
    std::shared_ptr<Asset> Made;
};

std::map<std::string, TemplateEntry, std::less<>> templates;
std::map<std::string, AssetEntry, std::less<>> assets;

} // namespace

void RegisterTemplate(std::string path, TemplateBuilder builder, const TypeInfo* transformType) {
    templates[std::move(path)] = {std::move(builder), transformType ? transformType : &Transform::StaticType()};
}

void RegisterAsset(std::string path, AssetFactory factory) { assets[std::move(path)] = {std::move(factory)}; }

SceneObject* LoadTemplate(std::string_view path) {
    const auto found = templates.find(path);
    if (found == templates.end()) return nullptr;
    // References into a `std::map` survive insertions, so the builder may register further paths.
    TemplateEntry& entry = found->second;
    if (entry.Root) return entry.Root;
    SceneGraph::Get().BuildTemplate([&] {
        // Stored before the builder runs, so loading the same path from inside it gives this root
        // instead of recursing. The path "props/lamp" names it "lamp"; without a slash, `npos + 1`
        // is 0 and the whole path is the name.
        entry.Root = &SceneObject::Create(std::string(path.substr(path.rfind('/') + 1)), nullptr, *entry.TransformType);
        entry.Build(*entry.Root);
    });
    return entry.Root;
}

std::shared_ptr<Asset> LoadAsset(std::string_view path) {
    const auto found = assets.find(path);
    if (found == assets.end()) return nullptr;
    AssetEntry& entry = found->second;
    if (!entry.Made) entry.Made = entry.Make();
    return entry.Made;
}

void ForgetAll() {
    templates.clear();
    assets.clear();
}

} // namespace Resources
