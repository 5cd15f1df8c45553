#pragma once

#include "engine/core/Routine.h"
#include "shell/services/IService.h"

namespace Code::Infrastructure {

/// Hosts routines for classes that are not components. The registered runner survives scene loads.
class ICoroutineRunner : public Services::IService {
public:
    virtual RoutineHandle StartCoroutine(Routine routine) = 0;
    virtual void StopCoroutine(const RoutineHandle& routine) { routine.Stop(); }
};

} // namespace Code::Infrastructure
