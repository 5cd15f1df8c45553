#pragma once

#include <vector>

#include "engine/core/Ref.h"

class Actor;
class Collider;
class Component;
class Simulation;

/// Finds the colliders that entered or left a trigger in a step, and tells both sides and their bodies.
class TriggerReports {
public:
    void Gather(Simulation& simulation);
    void Deliver();

private:
    /// The collider with the lower identity comes first.
    struct Overlap {
        Ref<Collider> First, Second;

        bool operator<(const Overlap& other) const;
    };
    using Hook = void (Component::*)(Collider&);

    void GatherFrom(const Actor& a, const Actor& b);
    static void Report(const std::vector<Overlap>& these, const std::vector<Overlap>& except, Hook hook,
                       const char* name);

    std::vector<Overlap> _overlaps, _overlapsBefore;
};
