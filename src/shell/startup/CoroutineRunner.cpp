/*
 * Registers the runner's type and keeps its object across scene loads.
 */
#include "shell/startup/CoroutineRunner.h"

#include "engine/core/TypeBuilder.h"

namespace Code::Infrastructure {

DEFINE_TYPE(CoroutineRunner) {}

void CoroutineRunner::OnCreate() { Object().KeepAcrossScenes(); }

} // namespace Code::Infrastructure
