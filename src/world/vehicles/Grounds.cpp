/*
 * Says what the ground is made of and how each kind behaves under a wheel. Colliders and terrain
 * layers are marked with a GroundType, and the table built here gives the particles and the grip
 * for a type. A type that is in neither the paved pair nor LooseGrounds gets no entry in the
 * table.
 */
#include "world/vehicles/Grounds.h"

#include "engine/particles/ParticleEmitter.h"
#include "vehicles/ground/ObjectGroundEntity.h"
#include "vehicles/ground/TerrainGroundEntity.h"
#include "world/effects/Effects.h"
#include "world/kit/Palette.h"

using namespace Zelvan;

namespace {

struct LooseGround {
    GroundType Type;
    float Grip;
    Color Dust;
};

// Grip becomes WheelStiffness, where paved ground has 1: sand at 0.5 has half of that.
constexpr LooseGround LooseGrounds[] = {{GroundType::Ground, 0.75f, Color::Hex(0x8C8A5C)},
                                        {GroundType::Sand, 0.5f, Palette::Sand},
                                        {GroundType::Gravel, 0.68f, Palette::Gravel},
                                        {GroundType::Dirt, 0.6f, Palette::Dirt},
                                        {GroundType::Desert, 0.62f, Color::Hex(0xD9AE72)}};
constexpr float RollingDust = 0.2f, SlippingDust = 1.f;

} // namespace

void MarkGround(SceneObject& ground, GroundType type) {
    // Marking an object again replaces its type instead of adding a second component.
    ground.GetOrAddComponent<ObjectGroundEntity>().GroundType = type;
}

void MarkTerrain(SceneObject& terrain, std::initializer_list<GroundType> layers) {
    auto& entity = terrain.AddComponent<TerrainGroundEntity>();
    // The index is the size of the list before the push, so the layers are numbered 0, 1, 2 in the
    // order given. That order must match the terrain's, and the index must fit in eight bits.
    for (GroundType type : layers)
        entity.GroundConfigs.push_back({EnumName(type), uint8_t(entity.GroundConfigs.size()), type});
    entity.CacheDominantTextures();
}

void BuildGroundTable(SceneObject& root) {
    auto& table = root.AddComponent<GroundDetection>();
    // Both paved types share this one emitter and have no idle particles, whereas each loose
    // ground gets two emitters of its own.
    ParticleEmitter* smoke = &Effects::AddTyreSmoke(root);
    for (GroundType paved : {GroundType::Default, GroundType::Asphalt})
        table.Configs.push_back({.Caption = EnumName(paved),
                                 .GroundType = paved,
                                 .SlipParticles = smoke,
                                 .SpeedDependent = true,
                                 .WheelStiffness = 1.f});
    for (const LooseGround& ground : LooseGrounds)
        table.Configs.push_back({.Caption = EnumName(ground.Type),
                                 .GroundType = ground.Type,
                                 .IdleParticles = &Effects::AddDust(root, ground.Dust, RollingDust),
                                 .SlipParticles = &Effects::AddDust(root, ground.Dust, SlippingDust),
                                 .SpeedDependent = true,
                                 .WheelStiffness = ground.Grip});
}
