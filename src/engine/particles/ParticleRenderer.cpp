/*
 * Turns an emitter's particles into one mesh of squares in world space, built anew on each call
 * for a camera. MeshFor applies the emitter's curves by age, skips what is too faint, and lays out
 * each square from the half-axes that Facing or Streak gives. The emitter is looked up in OnCreate
 * and may be missing, so LocalBounds and MeshFor test it before they call SimulationToWorld, which
 * does not.
 */
#include "engine/particles/ParticleRenderer.h"

#include "engine/core/TypeBuilder.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Transform.h"

namespace {

// Clockwise from the lower left, as the camera sees an unturned square.
constexpr Vec2 Corners[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
constexpr float FaintestAlpha = 0.01f;
// A particle that would fill the view fades out, by its distance in its own sizes: it would blind the player, and
// filling the screen many times over is what makes smoke slow.
constexpr float HiddenWithinSizes = 1.2f, WholeFromSizes = 2.8f;

/// The two half-axes of a particle's square.
struct Spread {
    Vec3 Across, Along;
};

Spread Facing(const Transform& view, float size, float degrees) {
    const float cosine = std::cos(degrees * Math::DegToRad) * size / 2,
                sine = std::sin(degrees * Math::DegToRad) * size / 2;
    return {view.Right() * cosine + view.Up() * sine, view.Up() * cosine - view.Right() * sine};
}

Spread Streak(const Transform& view, float size, Vec3 way) {
    // Motion towards or away from the camera shows no length. What is left can be zero, and then
    // there is no direction to stretch along.
    const Vec3 seen = ProjectOnPlane(way, view.Forward());
    const Vec3 direction = seen.Normalized();
    if (direction == Vec3::Zero) return Facing(view, size, 0.f);
    // Along is half of the way plus the size: a way of 3 at size 1 gives a streak 4 long and 1
    // wide.
    return {Cross(direction, view.Forward()) * (size / 2), (seen + direction * size) / 2};
}

} // namespace

DEFINE_TYPE(ParticleRenderer) { FIELDS(StretchSeconds, Lift); }

void ParticleRenderer::OnCreate() { _emitter = GetComponent<ParticleEmitter>(); }

Mat4 ParticleRenderer::SimulationToWorld() const {
    return _emitter->LocalSpace ? GetTransform().LocalToWorld() : Mat4::Identity;
}

Bounds ParticleRenderer::LocalBounds() const {
    if (!_emitter || _emitter->Particles().empty()) return {GetTransform().Position(), {}};
    float growth = 0.f;
    for (const CurveKey& key : _emitter->SizeOverLife.Keys()) growth = Math::Max(growth, key.Value);
    Vec3 low = _emitter->Particles().front().Position, high = low;
    for (const Particle& particle : _emitter->Particles()) {
        // Takes the whole size rather than half, which covers a turned square, whose corners lie
        // about 0.71 of a size from the centre.
        const Vec3 reach = Vec3::One * (particle.Size * growth) + Abs(particle.Velocity) * StretchSeconds;
        low = Min(low, particle.Position - reach);
        high = Max(high, particle.Position + reach);
    }
    return ::Bounds::FromMinMax(low, high).Transformed(SimulationToWorld());
}

const Mesh* ParticleRenderer::MeshFor(const Camera& camera) {
    if (!_emitter || _emitter->Particles().empty()) return nullptr;
    const Transform& view = camera.GetTransform();
    const Mat4 toWorld = SimulationToWorld();
    std::vector<Vec3> vertices;
    std::vector<Color32> colors;
    std::vector<Vec2> uvs;
    std::vector<int> indices;
    for (const Particle& particle : _emitter->Particles()) {
        const float life = particle.Age / particle.Lifetime;
        const float size = particle.Size * _emitter->SizeOverLife.Evaluate(life);
        const Vec3 center = toWorld.MultiplyPoint(particle.Position) + Vec3::Up * (size * Lift);
        Color color = particle.Tint * Lerp(Color::White, _emitter->EndTint, life);
        // At size 1 the fade runs from 1.2 to 2.8 away, so a distance of 2 gives a factor of 0.5.
        color.a *=
            _emitter->AlphaOverLife.Evaluate(life) *
            Math::InverseLerp(size * HiddenWithinSizes, size * WholeFromSizes, Distance(center, view.Position()));
        if (color.a < FaintestAlpha) continue;

        const Spread spread = StretchSeconds > 0.f
                                  ? Streak(view, size, toWorld.MultiplyVector(particle.Velocity) * StretchSeconds)
                                  : Facing(view, size, particle.Angle);
        // Indices go in before the corners, while `vertices.size()` is still the number of this
        // square's first corner: the second square gets 4, 5, 6, 4, 6, 7.
        for (int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(int(vertices.size()) + corner);
        for (Vec2 uv : Corners) {
            vertices.push_back(center + spread.Across * (uv.x * 2 - 1) + spread.Along * (uv.y * 2 - 1));
            colors.push_back(color);
            uvs.push_back(uv);
        }
    }
    if (indices.empty()) return nullptr;
    // The one mesh is kept and refilled, so the pointer returned for one camera shows other
    // contents after the next call that draws something.
    if (!_mesh) _mesh = std::make_shared<Mesh>();
    _mesh->SetVertices(std::move(vertices));
    _mesh->SetColors(std::move(colors));
    _mesh->SetUvs(std::move(uvs));
    _mesh->SetTriangles(std::move(indices));
    return _mesh.get();
}
