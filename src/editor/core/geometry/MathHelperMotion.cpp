/*
 * Places and turns objects, and follows movement through recent samples. TransformWithParent
 * borrows two hidden scene objects that Init creates, so Init has to run before it. The
 * acceleration functions each keep a static history that grows by one sample per call, and they
 * return false until enough have been gathered. The other functions work from their arguments
 * alone.
 */
#include <algorithm>

#include "editor/core/geometry/MathHelper.h"
#include "engine/core/Time.h"
#include "engine/scene/Transform.h"

namespace Quorvex::Vircom::MathHelper {

namespace {

Ref<Transform> tempChild, tempParent;

Transform& CreateScratchObject(std::string name) {
    SceneObject& object = SceneObject::Create(std::move(name));
    // The scratch objects stay out of saved scenes and survive scene changes, because tempChild
    // and tempParent are set once and reused.
    object.HideFlags = HideFlags::HideAndDontSave;
    object.KeepAcrossScenes();
    return object.GetTransform();
}

Vec3 Velocity(Vec3 from, Vec3 to, float seconds) { return (to - from) / seconds; }
Vec3 Velocity(Quat from, Quat to, float seconds) { return RotDiffToSpeedVec(SubtractRotation(to, from), seconds); }

/// The latest values with their times, oldest first.
template <class Value> class SampleRegister {
public:
    bool Estimate(Vec3& acceleration, Value value, int samples) {
        constexpr int fewestSamples = 3;
        samples = std::max(samples, fewestSamples);
        acceleration = {};
        // The first call fixes the length of the window, so callers should pass the same samples
        // value every time.
        if (m_samples.empty()) m_samples.resize(size_t(samples));
        std::shift_left(m_samples.begin(), m_samples.end(), 1);
        m_samples.back() = {value, Time::Now()};
        // Until the window has been filled it still holds default entries, which must not enter
        // the sum.
        if (++m_taken < samples) return false;

        Vec3 sum;
        // Three neighbouring samples yield two velocities and thus one change, so five samples
        // yield three changes.
        const size_t count = m_samples.size() - 2;
        for (size_t i = 0; i < count; ++i) {
            const Sample &a = m_samples[i], &b = m_samples[i + 1], &c = m_samples[i + 2];
            // Two samples with the same time, as from two calls in one frame, would divide by
            // zero. The result stays zero then.
            if (a.At == b.At || b.At == c.At) return false;
            sum += Velocity(b.State, c.State, c.At - b.At) - Velocity(a.State, b.State, b.At - a.At);
        }
        acceleration = sum / float(count) / (m_samples.back().At - m_samples.front().At);
        return true;
    }

private:
    struct Sample {
        Value State;
        float At = 0.f;
    };

    std::vector<Sample> m_samples;
    int64_t m_taken = 0;
};

} // namespace

Vec3 RotDiffToSpeedVec(Quat rotation, float deltaTime) {
    Vec3 degrees = rotation.EulerAngles();
    for (int axis = 0; axis < 3; ++axis)
        if (degrees[axis] > 180.f) degrees[axis] -= 360.f;
    return degrees / deltaTime;
}

void Init() {
    tempChild = &CreateScratchObject("MathHelper_TempChild");
    tempParent = &CreateScratchObject("MathHelper_TempParent");
    // This link is what makes the child follow the parent in TransformWithParent.
    tempChild->SetParent(tempParent);
}

void LookRotationExtended(SceneObject& objectInOut, Vec3 alignWithVector, Vec3 alignWithNormal, Vec3 customForward,
                          Vec3 customUp) {
    // Read from right to left: the inverse brings the custom axes onto the standard forward and
    // up, then the other rotation turns those to the wanted directions.
    objectInOut.GetTransform().SetRotation(Quat::LookRotation(alignWithVector, alignWithNormal) *
                                           Quat::LookRotation(customForward, customUp).Inverse());
}

void TransformWithParent(Quat& childRotation, Vec3& childPosition, Quat parentRotation, Vec3 parentPosition,
                         Quat startParentRotation, Vec3 startParentPosition, Quat startChildRotation,
                         Vec3 startChildPosition) {
    // The parent must reach its start pose before the child is placed, or its move would drag the
    // child along. The last move then carries the child: with no rotation, a child at (1,0,0)
    // whose parent goes from the origin to (5,0,0) ends at (6,0,0).
    tempParent->SetPose(startParentPosition, startParentRotation);
    tempChild->SetPose(startChildPosition, startChildRotation);
    tempParent->SetPose(parentPosition, parentRotation);
    childRotation = tempChild->Rotation();
    childPosition = tempChild->Position();
}

void PreciseAlign(SceneObject& objectInOut, Vec3 alignWithVector, Vec3 alignWithNormal, Vec3 alignWithPosition,
                  Vec3 triangleForward, Vec3 triangleNormal, Vec3 trianglePosition) {
    LookRotationExtended(objectInOut, alignWithVector, alignWithNormal, triangleForward, triangleNormal);
    Transform& transform = objectInOut.GetTransform();
    // Has to follow the rotation, since that changes where the local trianglePosition lies in the
    // world. The object is shifted by what still separates that point from its target.
    transform.SetPosition(transform.Position() + alignWithPosition - transform.TransformPoint(trianglePosition));
}

void VectorsToTransform(SceneObject& objectInOut, Vec3 positionVector, Vec3 directionVector, Vec3 normalVector) {
    objectInOut.GetTransform().SetPose(positionVector, Quat::LookRotation(directionVector, normalVector));
}

bool LinearAcceleration(Vec3& vector, Vec3 position, int samples) {
    // One history serves all callers, so feeding it positions of several objects would mix their
    // movements.
    static SampleRegister<Vec3> positionRegister;
    return positionRegister.Estimate(vector, position, samples);
}

bool AngularAcceleration(Vec3& vector, Quat rotation, int samples) {
    static SampleRegister<Quat> rotationRegister;
    return rotationRegister.Estimate(vector, rotation, samples);
}

} // namespace Quorvex::Vircom::MathHelper
