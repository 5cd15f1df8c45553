#pragma once

#include <memory>
#include <variant>
#include <vector>

#include "engine/math/Vector.h"

class Asset;
class Camera;
class SceneObject;
class Texture2D;

namespace Quorvex::Vircom {

/// A scene object or template, or an asset.
using PreviewedResource = std::variant<SceneObject*, std::shared_ptr<Asset>>;

/// Makes small pictures of objects, materials, textures and sprites. Each is new, and null when there is none to make.
class IResourcePreviewUtility {
public:
    virtual ~IResourcePreviewUtility() = default;

    Vec3 PreviewObjectScale = Vec3::One;
    float PreviewScale = 1.f; ///< Applied after the camera is fitted to the object.

    virtual int PreviewWidth() const = 0;
    virtual void SetPreviewWidth(int pixels) = 0;
    virtual int PreviewHeight() const = 0;
    virtual void SetPreviewHeight(int pixels) = 0;
    virtual ::Camera* Camera() const = 0;

    virtual bool CanCreatePreview(const PreviewedResource& resource) const = 0;
    /// As PNG; empty when there is no picture.
    virtual std::vector<uint8_t> CreatePreviewData(const PreviewedResource& resource, bool instantiate = true) = 0;
    /// Without `instantiate`, an object is photographed itself and then put back.
    virtual std::shared_ptr<Texture2D> CreatePreview(const PreviewedResource& resource, bool instantiate = true) = 0;
    std::shared_ptr<Texture2D> TakeSnapshot(SceneObject& object) { return CreatePreview(&object); }
};

} // namespace Quorvex::Vircom
