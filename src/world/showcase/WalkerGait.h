#pragma once

#include "engine/scene/Component.h"

class Animator;
class CharacterController;

/// Makes a figure's legs keep up with the character controller that carries it.
class WalkerGait : public Component {
    DECLARE_TYPE(WalkerGait, Component)

public:
    Ref<CharacterController> Walker;
    Ref<Animator> Figure;

    void OnFrame() override;
};
