#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/Layers.h"

namespace Zelvan {

/// Speeds are in m/s, distances in metres along the path, times in seconds.
struct BaseAIConfig {
    float MaxSpeed = 80.f;
    float MinSpeed = 6.f;
    float SetSteerAngleMultiplayer = 2.f;
    float OffsetToTargetPoint = 5.f;
    float SpeedFactorToTargetPoint = 0.5f; ///< Extra look-ahead per m/s.
    float OffsetTurnPrediction = 11.f;
    float SpeedFactorToTurnPrediction = 0.6f;
    float LookAngleSppedFactor = 30.f; ///< The degrees of bend at which the driver is slowest.
    float ReverseWaitTime = 2.f;       ///< Stuck for this long, it reverses.
    float ReverseTime = 2.f;
    float BetweenReverseTimeForReset = 6.f; ///< Stuck again sooner than this, the car is reset.
};

struct DriftAIConfig {
    float ObstacleHitDistance = 15.f;
    float HitPointHeight = 0.5f;
    float HitDellayTime = 0.5f;
};

struct RaceAIConfig {
    float Aggressiveness = 0.5f; ///< At 0 it matches the speed of the car ahead, at 1 it ignores it.
    float ObstacleHitDistance = 15.f;
    float HitPointHeight = 0.5f;
    float ChangeHorizontalOffsetSpeed = 3.f;
    float OffsetForMainHitPoints = 0.7f;
    float OffsetForMainHitDirections = 0.8f;
    float OffsetForAdditionalHitPoints = 1.2f;
    float MainHitDellayTime = 0.4f;
    float AdditionalHitDellayTime = 0.6f;
};

struct PursuitAIConfig {
    LayerMask ObstacleHitMask = 0x2BD01;
    float HitPointHeight = 0.5f;
    float VisibilityArea = 150.f;
    float VisibilityAreaIgnoreObstacle = 30.f; ///< This near, a target is noticed even behind a wall.
    float HitDellayTime = 5.f;
};

struct BaseAIConfigAsset : Asset {
    BaseAIConfig AIConfig;
};

struct DriftAIConfigAsset : BaseAIConfigAsset {
    Zelvan::DriftAIConfig DriftAIConfig;
};

struct RaceAIConfigAsset : BaseAIConfigAsset {
    Zelvan::RaceAIConfig RaceAIConfig;
};

struct PursuitAIConfigAsset : BaseAIConfigAsset {
    Zelvan::PursuitAIConfig PursuitAIConfig;
};

} // namespace Zelvan
