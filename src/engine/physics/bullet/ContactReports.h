#pragma once

#include <span>

#include "engine/physics/Collision.h"

class btPersistentManifold;
class Component;
class Simulation;

/// Turns Bullet's contact points into one report for each touching pair and side. All is copied out first, since
/// the handlers rebuild colliders and add bodies.
class ContactReports {
public:
    void Gather(Simulation& simulation);
    void Deliver();

private:
    /// The identities of a pair's two actors, the lower first. They outlast a rebuilt shape.
    using PairKey = std::pair<uint64_t, uint64_t>;

    /// Seen from the first of the pair.
    struct Touch {
        PairKey Pair;
        Ref<Component> Sources[2];
        ContactPoint Contact;
        Vec3 RelativeVelocity, Impulse;
        bool Starts;

        Touch Mirrored() const;
    };

    void GatherFrom(const btPersistentManifold& manifold);
    void DeliverToFirst(std::span<const Touch> touches);

    std::vector<Touch> _touches;
    std::vector<PairKey> _touching, _touchedBefore;
    Collision _report;
};
