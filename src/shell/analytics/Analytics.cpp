/*
 * The first component to run OnCreate claims Instance; a later one destroys its whole object and
 * returns before claiming it.
 */
#include "shell/analytics/Analytics.h"

#include "engine/core/TypeBuilder.h"

namespace Pellar::Analytics {

DEFINE_TYPE(Analytics) {}

void Analytics::OnCreate() {
    if (Instance) {
        Destroy(&Object());
        return;
    }
    Instance = this;
    Object().KeepAcrossScenes();
}

} // namespace Pellar::Analytics
