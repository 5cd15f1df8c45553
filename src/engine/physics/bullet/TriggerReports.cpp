/*
 * Reports trigger changes by comparing the overlaps of two successive steps. Gather sets the last
 * list aside and builds a new sorted one from the broadphase pairs; Deliver then tells what stands
 * in one list but not in the other. Each Deliver needs a Gather before it, or the same changes
 * would be told again.
 */
#include "engine/physics/bullet/TriggerReports.h"

#include <algorithm>

#include "engine/physics/bullet/BodyActor.h"
#include "engine/physics/bullet/Fixture.h"
#include "engine/physics/bullet/Notify.h"
#include "engine/physics/bullet/Simulation.h"

namespace {

void Tell(const Ref<Collider>& receiver, const Ref<Collider>& other, void (Component::*hook)(Collider&),
          const char* name) {
    if (!receiver || !other) return;
    const auto call = [&](Component& component) {
        if (other) (component.*hook)(*other);
    };
    const Ref<RigidBody> body = receiver->AttachedBody();
    const SceneObject& object = receiver->Object();
    Notify(object, name, call);
    // A body on the collider's own object was reached by the first call and would hear the event
    // twice.
    if (body && &body->Object() != &object) Notify(body->Object(), name, call);
}

} // namespace

bool TriggerReports::Overlap::operator<(const Overlap& other) const {
    return std::pair(First.Identity().Bits(), Second.Identity().Bits()) <
           std::pair(other.First.Identity().Bits(), other.Second.Identity().Bits());
}

void TriggerReports::Gather(Simulation& simulation) {
    std::swap(_overlaps, _overlapsBefore);
    _overlaps.clear();
    simulation.ForEachPair([this](const Actor& a, const Actor& b) {
        if (a.IsTrigger() || b.IsTrigger()) GatherFrom(a, b);
    });
    // Report searches both lists by bisection; the older one was sorted here a step ago.
    std::sort(_overlaps.begin(), _overlaps.end());
}

void TriggerReports::GatherFrom(const Actor& a, const Actor& b) {
    for (const Fixture* ofA : a.Fixtures()) {
        for (const Fixture* ofB : b.Fixtures()) {
            if (ofA->Body() && ofA->Body() == ofB->Body()) return;
            // A pair only means that the bounds are or were close, so the shapes decide.
            if (!ShapeTests::Overlap(ofA->Placed(), ofB->Placed())) continue;
            Overlap overlap{&ofA->Owner, &ofB->Owner};
            // The actors of a pair may come in either order. Identities 9 and 4 are stored as 4, 9
            // both times, so the overlap is recognised in the next step.
            if (overlap.Second.Identity().Bits() < overlap.First.Identity().Bits())
                std::swap(overlap.First, overlap.Second);
            _overlaps.push_back(overlap);
        }
    }
}

void TriggerReports::Deliver() {
    Report(_overlapsBefore, _overlaps, &Component::OnTriggerExit, "OnTriggerExit");
    Report(_overlaps, _overlapsBefore, &Component::OnTriggerEnter, "OnTriggerEnter");
}

void TriggerReports::Report(const std::vector<Overlap>& these, const std::vector<Overlap>& except, Hook hook,
                            const char* name) {
    for (const Overlap& overlap : these) {
        if (std::binary_search(except.begin(), except.end(), overlap)) continue;
        Tell(overlap.First, overlap.Second, hook, name);
        Tell(overlap.Second, overlap.First, hook, name);
    }
}
