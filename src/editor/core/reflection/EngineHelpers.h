#pragma once

#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"

namespace Quorvex::Vircom {

// The few engine facilities that the editor reaches under names of its own.

namespace CameraExt {
using Buffer = std::shared_ptr<CommandBuffer>;
inline void AddCmdBuffer(Camera& camera, CameraEvent event, Buffer buffer) {
    camera.AddCommandBuffer(event, std::move(buffer));
}
inline void RemoveCmdBuffer(Camera& camera, CameraEvent event, const Buffer& buffer) {
    camera.RemoveCommandBuffer(event, buffer);
}
inline void RemoveAllCmdBuffers(Camera& camera) { camera.RemoveAllCommandBuffers(); }
inline std::vector<Buffer> GetCmdBuffers(const Camera& camera, CameraEvent event) {
    return camera.CommandBuffers(event);
}
bool HasCmdBuffers(const Camera& camera);
} // namespace CameraExt

/// These see active objects only.
namespace EngineObjectExt {
Component* FindAnyObjectByType(const TypeInfo& type);
template <class T> T* FindAnyObjectByType() { return Scenes::Find<T>(); }
template <class T> std::vector<T*> FindObjectsByType() { return Scenes::FindAll<T>(); }
} // namespace EngineObjectExt

namespace ParticleSystemExt {
inline int GetColliderCount(const ParticleTriggerModule& module) { return int(module.Colliders.size()); }
inline int GetPlaneCount(const ParticleCollisionModule& module) { return int(module.Planes.size()); }
} // namespace ParticleSystemExt

namespace SceneObjectExtensions {
inline bool IsTemplate(const SceneObject* object) { return object && object->IsTemplate(); }
} // namespace SceneObjectExtensions

/// For controls that a scene may leave out: `AddListener(m_undo, &Button::OnClick, this, &Toolbar::OnUndo)`.
namespace EngineEventHelper {
template <class Control, class Selector, class Owner, class Handler>
void AddListener(const Ref<Control>& control, Selector event, Owner* owner, Handler handler) {
    if (control) std::invoke(event, *control).Subscribe(owner, handler);
}
template <class Control, class Selector, class Owner, class Method>
void RemoveListener(const Ref<Control>& control, Selector event, Owner* owner, Method method) {
    if (control) std::invoke(event, *control).Unsubscribe(owner, method);
}
} // namespace EngineEventHelper

} // namespace Quorvex::Vircom
