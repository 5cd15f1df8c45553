#pragma once

#include "content/selection/InteractableCore.h"

class CarPath;

/// The part of a bot that a tap selects. It makes and owns the bot's path.
class NPCCar : public InteractableCore {
    DECLARE_TYPE(NPCCar, InteractableCore)

public:
    Ref<CarPath> MovePath;

    void HidePath();
    void ShowPath();

    void OnCreate() override;
    void OnDestroy() override;
};
