#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "editor/core/objects/ExposeToEditor.h"
#include "editor/scene/picking/FilteringArgs.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Geometry.h"

class Camera;
class Canvas;
class RectTransform;
class Renderer;
class Shader;
class Texture2D;

namespace Quorvex::Vircom {
class RuntimeWindow;
}

namespace Quorvex::Gripworks {

using Renderers = std::vector<Ref<Renderer>>;

/// What a drawn part stands for in a pick: its nearest editable object, itself included, else the part.
inline SceneObject& EditableAbove(SceneObject& drawn) {
    const auto* exposed = drawn.GetComponentInParent<Vircom::ExposeToEditor>();
    return exposed ? exposed->Object() : drawn;
}

/// Finds the renderers that are really seen in a part of a window, by drawing each in a colour of its own and reading
/// the pixels back. Screen bounds are in pixels, with no depth.
class SelectionPicker {
public:
    using Filter = std::function<void(FilteringArgs&)>;
    /// Nothing stands for `GetRenderers`.
    using Candidates = std::optional<Renderers>;

    explicit SelectionPicker(Vircom::RuntimeWindow* window, Filter filterCallback = {});
    virtual ~SelectionPicker() = default;

    /// At the pointer.
    Renderers Pick(const Candidates& renderers = {}, bool filterObjects = true);
    Renderers Pick(const Candidates& renderers, const Bounds& bounds, bool filterObjects = true);
    /// Draws once, for several `EndPick`s with the same renderers. Those do not filter.
    std::shared_ptr<Texture2D> BeginPick(const Candidates& renderers = {});
    Renderers EndPick(const Texture2D& pixels, const Candidates& renderers = {});
    Renderers EndPick(const Texture2D& pixels, const Candidates& renderers, const Bounds& bounds);

    /// Those without hide flags that some camera sees.
    virtual Renderers GetRenderers();
    virtual Renderers FilterObjects(FilteringArgs& args, const Renderers& renderers);

    /// The result's y runs down from the top of the canvas.
    static Rect SelectionBoundsToSelectionRect(const Camera& camera, const Bounds& bounds, const Canvas& canvas,
                                               const RectTransform& output);
    static Renderers PickRenderersInRect(const Camera& camera, Rect rect, const Renderers& renderers, int width,
                                         int height);
    static Renderers PickRenderersInRect(const Camera& camera, Rect rect, const Renderers& renderers,
                                         const Texture2D& pixels);
    /// A negative size means the camera's own.
    static std::shared_ptr<Texture2D> Render(const Camera& camera, const Renderers& renderers, int width, int height);
    static std::shared_ptr<Texture2D> Render(const Camera& camera, std::shared_ptr<Shader> shader,
                                             const Renderers& renderers, int width, int height);
    static std::shared_ptr<Shader> ObjectSelectionShader();
    static Color32 EncodeRGBA(int id) { return {uint8_t(id >> 16), uint8_t(id >> 8), uint8_t(id)}; }
    static int DecodeRGBA(Color32 color) { return color.r << 16 | color.g << 8 | color.b; }

private:
    Bounds PointerBounds() const;

    Ref<Vircom::RuntimeWindow> m_window;
    Filter m_filterCallback;
};

class BoxSelectionRenderer : public SelectionPicker {
public:
    using SelectionPicker::SelectionPicker;
};

} // namespace Quorvex::Gripworks
