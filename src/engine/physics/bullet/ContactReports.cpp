/*
 * Copies the contact points of a finished step out of Bullet, and later hands them to the
 * components on both sides. Gather sorts the points into runs of one pair, hardest first; Deliver
 * walks these runs and reports each twice, the second time mirrored. The sorted list of touching
 * pairs is kept for the next Gather, which tells a start from a stay by it. Deliver mirrors the
 * touches in place, so each Gather should be delivered once, and no handler may call Gather
 * meanwhile.
 */
#include "engine/physics/bullet/ContactReports.h"

#include <algorithm>

#include "engine/physics/bullet/BodyActor.h"
#include "engine/physics/bullet/Fixture.h"
#include "engine/physics/bullet/Notify.h"
#include "engine/physics/bullet/Simulation.h"

namespace {

/// Bullet also keeps points that are a few centimetres apart; those count once they carry load.
constexpr float TouchingGap = 0.005f;

// An actor that is no body counts as standing still.
btVector3 VelocityBeforeStep(Actor& actor, const btVector3& point) {
    const BodyActor* body = actor.AsBody();
    return body ? body->VelocityBeforeStepAt(point) : btVector3(0, 0, 0);
}

// The normal on B points towards A, so the sum is what A receives. Without a normal load, friction
// is left out.
btVector3 ImpulseOnFirst(const btManifoldPoint& point) {
    const btVector3 push = point.m_normalWorldOnB * point.m_appliedImpulse;
    if (point.m_appliedImpulse <= 0.f) return push;
    return push + point.m_lateralFrictionDir1 * point.m_appliedImpulseLateral1 +
           point.m_lateralFrictionDir2 * point.m_appliedImpulseLateral2;
}

} // namespace

void ContactReports::Gather(Simulation& simulation) {
    // The last step's list, already sorted, becomes the reference, and the older one is emptied
    // for reuse.
    std::swap(_touching, _touchedBefore);
    _touching.clear();
    _touches.clear();
    for (int i = 0; i < simulation.Dispatcher.getNumManifolds(); ++i)
        GatherFrom(*simulation.Dispatcher.getManifoldByIndexInternal(i));

    // The binary search of the next Gather needs this order. A pair may be listed several times,
    // which does no harm there.
    std::ranges::sort(_touching);
    // Impulses of 2, 5 and 0 within one pair come out as 5, 2, 0, so the front of a run is its
    // hardest touch.
    std::ranges::stable_sort(_touches, [](const Touch& a, const Touch& b) {
        return a.Pair != b.Pair ? a.Pair < b.Pair : a.Impulse.SquaredLength() > b.Impulse.SquaredLength();
    });
}

void ContactReports::GatherFrom(const btPersistentManifold& manifold) {
    if (manifold.getNumContacts() == 0) return;
    Actor &a = Actor::Of(*manifold.getBody0()), &b = Actor::Of(*manifold.getBody1());
    const uint64_t idA = a.Source().Identity().Bits(), idB = b.Source().Identity().Bits();
    const PairKey pair = std::minmax(idA, idB);
    const bool starts = !std::ranges::binary_search(_touchedBefore, pair);
    // A known pair stays listed as long as its manifold has points, even if it sleeps or gets no
    // report, so that it does not start again. A new pair is listed further down, once a point
    // really touches: a gap of 0.02 without load leaves its start still to come.
    if (!starts) _touching.push_back(pair);
    if (!a.Object().isActive() && !b.Object().isActive()) return;

    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const btManifoldPoint& point = manifold.getContactPoint(i);
        if (point.getDistance() > TouchingGap && point.m_appliedImpulse <= 0.f) continue;
        const btVector3 where = (point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f;
        // Velocities are those from before the step, since the solver has changed the current ones
        // by now.
        Touch touch{pair,
                    {&a.Source(), &b.Source()},
                    {FromBullet(where), FromBullet(point.m_normalWorldOnB),
                     &a.Fixtures()[size_t(point.m_index0)]->Owner, &b.Fixtures()[size_t(point.m_index1)]->Owner},
                    FromBullet(VelocityBeforeStep(b, where) - VelocityBeforeStep(a, where)),
                    FromBullet(ImpulseOnFirst(point)),
                    starts};
        // Both manifold orders end up with the lower identity first, so a run's impulses can be
        // summed.
        _touches.push_back(idA < idB ? touch : touch.Mirrored());
        if (starts) _touching.push_back(pair);
    }
}

// Pair and Starts stay as they are, so a mirrored touch still belongs to its run.
ContactReports::Touch ContactReports::Touch::Mirrored() const {
    const ContactPoint contact{Contact.Point, -Contact.Normal, Contact.OtherCollider, Contact.ThisCollider};
    return {Pair, {Sources[1], Sources[0]}, contact, -RelativeVelocity, -Impulse, Starts};
}

void ContactReports::Deliver() {
    for (auto first = _touches.begin(); first != _touches.end();) {
        // Looking for the end of the run relies on Gather's sorting.
        const auto last = std::find_if(first, _touches.end(), [&](const Touch& t) { return t.Pair != first->Pair; });
        DeliverToFirst({first, last});
        std::transform(first, last, first, [](const Touch& touch) { return touch.Mirrored(); });
        DeliverToFirst({first, last});
        first = last;
    }
}

void ContactReports::DeliverToFirst(std::span<const Touch> touches) {
    const Touch& hardest = touches.front();
    const Ref<Component>&receiver = hardest.Sources[0], &other = hardest.Sources[1];
    // Tested for each side anew, as handlers run between the two deliveries.
    if (!receiver || !other || !hardest.Contact.OtherCollider) return;

    _report.Collider = hardest.Contact.OtherCollider;
    _report.Body = other.As<RigidBody>();
    _report.Object = &other->Object();
    _report.RelativeVelocity = hardest.RelativeVelocity;
    _report.Impulse = {};
    _report.Contacts.clear();
    for (const Touch& touch : touches) {
        // Impulses add up over the run, while velocity and collider come from the hardest touch
        // alone.
        _report.Impulse += touch.Impulse;
        _report.Contacts.push_back(touch.Contact);
    }
    if (hardest.Starts) Notify(receiver->Object(), "OnContactStart", [&](Component& c) { c.OnContactStart(_report); });
    else Notify(receiver->Object(), "OnContactStay", [&](Component& c) { c.OnContactStay(_report); });
}
