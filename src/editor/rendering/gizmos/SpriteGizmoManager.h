#pragma once

#include <optional>

#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"

class Material;
class Mesh;

namespace Quorvex::Vircom {

class ExposeToEditor;
class IMeshesCache;
class IVire;
class IVireGraphics;
class SpriteGizmo;

class ISpriteGizmoManager {
public:
    virtual ~ISpriteGizmoManager() = default;

    /// Takes effect at the next `Refresh`. The material must allow instancing.
    virtual void Register(const TypeInfo& type, std::shared_ptr<Material> material) = 0;
    /// Gives the material back; null for a type that is not registered.
    virtual std::shared_ptr<Material> Unregister(const TypeInfo& type) = 0;
    virtual void Refresh() = 0;
};

/// While the editor is open, draws an icon at every editable object with a light, a camera or a sound source.
class SpriteGizmoManager : public Component, public ISpriteGizmoManager {
    DECLARE_TYPE(SpriteGizmoManager, Component)

public:
    /// The resource paths of the built-in icons' materials.
    static constexpr const char* LightGizmo = "QuorvexLightGizmo";
    static constexpr const char* CameraGizmo = "QuorvexCameraGizmo";
    static constexpr const char* AudioSourceGizmo = "QuorvexAudioSourceGizmo";

    float GizmoScale = 1.f; ///< Only recorded.

    void Register(const TypeInfo& type, std::shared_ptr<Material> material) override;
    std::shared_ptr<Material> Unregister(const TypeInfo& type) override;
    void Refresh() override;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

protected:
    using Types = std::vector<const TypeInfo*>;

    virtual void AwakeOverride() {}
    virtual void StartOverride() {}
    virtual void OnDestroyOverride() {}
    virtual Types GetTypes(Types types) { return types; }
    virtual void GreateGizmo(SceneObject& object, Component& component, const TypeInfo& type);
    virtual void DestroyGizmo(SceneObject& object);

private:
    struct Icon {
        std::shared_ptr<Mesh> Quad;
        std::shared_ptr<::Material> Material;
    };

    void Initialize();
    void Cleanup();
    void SubscribeAndCreate();
    void UnsubscribeAndDestroy();
    /// True when the object has a component of any kind.
    bool CreateGizmos(SceneObject& object);

    void OnIsOpenedChanged();
    void OnObjectEnabled(ExposeToEditor* object);
    void OnObjectDisabled(ExposeToEditor* object);
    void OnComponentAdded(ExposeToEditor* object, Component* component);
    void OnComponentDestroyed(SpriteGizmo* gizmo);

    OrderedMap<const TypeInfo*, Icon> m_registered;
    OrderedMap<const TypeInfo*, Icon> m_typeToMeshAndMaterial; ///< The kinds in force.
    std::optional<Types> m_types;
    Ref<IVire> m_editor;
    Ref<IVireGraphics> m_graphics;
    Ref<IMeshesCache> m_meshesCache;
};

} // namespace Quorvex::Vircom
