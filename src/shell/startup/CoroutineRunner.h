#pragma once

#include "engine/scene/Component.h"
#include "shell/startup/ICoroutineRunner.h"

namespace Code::Infrastructure {

/// A runner that keeps itself alive across scene loads.
class CoroutineRunner : public Component, public ICoroutineRunner {
    DECLARE_TYPE(CoroutineRunner, Component)

public:
    RoutineHandle StartCoroutine(Routine routine) override { return StartRoutine(std::move(routine)); }
    void OnCreate() override;
};

} // namespace Code::Infrastructure
