#include "engine/scene/Subsystem.h"

#include <vector>

#include "engine/core/HookGuard.h"
#include "engine/scene/SubsystemList.h"

namespace {

struct Entry {
    std::unique_ptr<Subsystem> Instance;
    void (*Forget)();
};

std::vector<Entry> subsystems;

} // namespace

void Subsystem::Adopt(std::unique_ptr<Subsystem> subsystem, void (*forget)()) {
    subsystems.push_back({std::move(subsystem), forget});
}

void SubsystemList::Run(void (Subsystem::*turn)()) {
    // A turn may make another subsystem.
    for (size_t i = 0; i < subsystems.size(); ++i) {
        Subsystem& subsystem = *subsystems[i].Instance;
        Guarded(&subsystem, "its turn", [&] { (subsystem.*turn)(); });
    }
}

void SubsystemList::FreeAll() {
    while (!subsystems.empty()) {
        const Entry last = std::move(subsystems.back());
        subsystems.pop_back();
        last.Forget();
    }
}
