#pragma once

#include "engine/scene/Component.h"
#include "shell/startup/ICoroutineRunner.h"

namespace Code::Logic {
class LoadingCurtain;
}
namespace Code::Services {
class AllServices;
}

namespace Code::Infrastructure {

/// The game's composition root: it registers the persistent services and loads the menu.
class Bootstrap : public Component, public ICoroutineRunner {
    DECLARE_TYPE(Bootstrap, Component)

public:
    Ref<Logic::LoadingCurtain> _loadingCurtain;

    RoutineHandle StartCoroutine(Routine routine) override { return StartRoutine(std::move(routine)); }

    void OnCreate() override;

private:
    void RegisterServices();

    Ref<Services::AllServices> _services;
};

} // namespace Code::Infrastructure
