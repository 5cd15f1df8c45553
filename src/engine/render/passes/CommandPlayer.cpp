/*
 * Replays recorded commands on the device, each through the Run overload for its type. Play sets
 * the view and scissor that those overloads share. Temporary targets live in a pool: taking one
 * gives it a name and publishes it in the globals, where Resolve looks it up, and releasing it
 * clears both but keeps the target for reuse.
 */
#include "engine/render/passes/CommandPlayer.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/render/gl/GpuTextures.h"

RenderView RenderView::Pixels(std::shared_ptr<RenderTexture> target) {
    constexpr float DepthRange = 10000.f;
    // The size is read here because the return below moves the pointer away.
    const Rect whole{0.f, 0.f, float(target->Width()), float(target->Height())};
    return {
        std::move(target), whole, {}, Mat4::Orthographic(0.f, whole.Width, 0.f, whole.Height, -DepthRange, DepthRange)};
}

void RenderView::Activate(GpuDevice& device) const {
    device.SetTarget(*Target);
    device.SetViewport(Viewport);
    device.SetMatrices(View, Projection);
}

void CommandPlayer::Play(const CommandBuffer& buffer, const RenderView& view) {
    if (buffer.Commands().empty()) return;
    // Points at the caller's view, so the Run overloads that read it must be called from within
    // Play.
    _view = &view;
    // A scissor set by one buffer must not carry over into the next.
    _scissor.reset();
    view.Activate(_device);
    for (const RenderCommands::Any& command : buffer.Commands())
        std::visit([this](const auto& each) { Run(each); }, command);
    view.Activate(_device);
}

void CommandPlayer::DropIdleTargets() {
    // A target used in one frame survives that frame's call, which clears its mark, and is freed
    // by the next call unless asked for in between. Having a name does not save it.
    std::erase_if(_temporaries, [](const Temporary& each) { return !each.Used; });
    for (Temporary& each : _temporaries) each.Used = false;
}

void CommandPlayer::Run(const RenderCommands::Clear& command) {
    _device.Clear(command.Flags, command.Background, command.Depth);
}

void CommandPlayer::Run(const RenderCommands::DrawMesh& command) {
    _device.Draw({command.Mesh.get(), command.SubMesh, command.Material.get(), command.Matrices, command.Pass,
                  &command.Properties});
}

void CommandPlayer::Run(const RenderCommands::DrawRenderer& command) {
    Renderer* renderer = command.Renderer;
    // The culling mask, bounds and ForceRenderingOff are not looked at here; whoever records the
    // command decides on those.
    if (!renderer || !renderer->Object().ActiveInHierarchy() || !_view->Eye) return;
    const Mesh* mesh = renderer->MeshFor(*_view->Eye);
    const Mat4 matrix = renderer->DrawMatrix();
    _device.Draw({mesh,
                  command.SubMesh,
                  command.Material.get(),
                  {&matrix, 1},
                  command.Pass,
                  &renderer->EffectiveBlock(command.SubMesh)});
}

void CommandPlayer::Run(const RenderCommands::SetTarget& command) {
    // An unknown name or a texture that is no render target gives null, and the former target
    // stays in use.
    const auto target = std::dynamic_pointer_cast<RenderTexture>(Resolve(command.Target));
    if (!IsAlive(target)) return;
    const bool isCameraTarget = target == _view->Target;
    // Lets things drawn into another target be hidden by what the camera has drawn; the camera's
    // own target already has that depth.
    if (command.UseCameraDepth && !isCameraTarget) GpuTextures::CopyDepth(*_view->Target, *target);
    _device.SetTarget(*target);
    // The scissor outlasts a change of target, which OutlinePass relies on when it sets one before
    // a Blit.
    _device.SetScissor(_scissor);
    if (isCameraTarget) _device.SetViewport(_view->Viewport);
}

void CommandPlayer::Run(const RenderCommands::SetViewport& command) { _device.SetViewport(command.Pixels); }

void CommandPlayer::Run(const RenderCommands::SetScissor& command) {
    _scissor = command.Pixels;
    _device.SetScissor(_scissor);
}

void CommandPlayer::Run(const RenderCommands::GetTemporary& command) {
    // Frees the name's former target first, so a name never has two and asking again for the same
    // size can reuse it.
    Run(RenderCommands::ReleaseTemporary{command.Name});
    auto found = std::ranges::find_if(_temporaries, [&](const Temporary& each) {
        return each.Name == PropertyId() && each.Target->Width() == command.Width &&
               each.Target->Height() == command.Height && each.Target->DepthBits() == command.DepthBits;
    });
    if (found == _temporaries.end())
        found = _temporaries.insert(
            found, {std::make_shared<RenderTexture>(command.Width, command.Height, command.DepthBits)});
    // The filter is no part of the match, as it can be set on any target. A reused target is not
    // cleared, so its old contents remain.
    found->Name = command.Name;
    found->Used = true;
    found->Target->Filter = command.Filter;
    _globals.SetTexture(command.Name, found->Target);
}

void CommandPlayer::Run(const RenderCommands::ReleaseTemporary& command) {
    for (Temporary& each : _temporaries)
        if (each.Name == command.Name) each.Name = {};
    _globals.SetTexture(command.Name, nullptr);
}

void CommandPlayer::Run(const RenderCommands::Blit& command) {
    PropertyBlock source;
    // Passed as an override, which is looked up before the material and the globals.
    source.SetTexture("_MainTex", Resolve(command.Source));
    Run(RenderCommands::SetTarget{command.Target, false});
    _device.DrawFullScreen(command.Material ? *command.Material : *_copy, command.Pass, &source);
}

void CommandPlayer::Run(const RenderCommands::SetGlobal& command) { _globals.SetVector(command.Name, command.Value); }

std::shared_ptr<Texture> CommandPlayer::Resolve(const RenderTargetId& id) const {
    if (id.Texture) return id.Texture;
    // An id with neither texture nor name means the view's own target.
    return id.Temporary == PropertyId() ? _view->Target : _globals.GetTexture(id.Temporary);
}
