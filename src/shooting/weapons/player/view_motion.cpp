/*
 * Works out three camera effects: a bob while walking, a dip on landing and a kick of the field of
 * view. The bob returns a position and the dip leaves an offset in a field, both for the caller to
 * apply, while the kick writes to the camera itself. The bob and the kick need their Setup first,
 * with the camera at rest, because everything later is measured from the values stored there.
 */
#include "shooting/weapons/player/view_motion.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/render/camera.h"

using namespace engine;

namespace FirstPersonTamsik {

void CurveControlledBob::Setup(const Object& camera, float bobBaseInterval) {
    m_BobBaseInterval = bobBaseInterval;
    m_OriginalCameraPosition = camera.localPosition();
    m_Time = Bobcurve.duration();
}

Vec3 CurveControlledBob::DoHeadBob(float speed) {
    // The place is taken before the phase advances, so the first call gives the rest position with
    // the default curve, which starts at 0.
    const Vec3 place(m_OriginalCameraPosition.x + Bobcurve.evaluate(m_CyclePositionX) * HorizontalBobRange,
                     m_OriginalCameraPosition.y + Bobcurve.evaluate(m_CyclePositionY) * VerticalBobRange, 0);
    if (m_BobBaseInterval > 0 && m_Time > 0) {
        // At speed 5, a frame of 0.02 s and an interval of 5, the phase moves 0.02, so a curve of
        // length 2 takes 100 calls.
        const float advance = speed * frameTime() / m_BobBaseInterval;
        m_CyclePositionX = repeat(m_CyclePositionX + advance, m_Time);
        // A ratio of 2 gives two vertical swings for each horizontal one.
        m_CyclePositionY = repeat(m_CyclePositionY + advance * VerticaltoHorizontalRatio, m_Time);
    }
    return place;
}

void CurveControlledBob::describe(Type<CurveControlledBob>& type) {
    using T = CurveControlledBob;
    type.members<&T::HorizontalBobRange, &T::VerticalBobRange, &T::Bobcurve, &T::VerticaltoHorizontalRatio>();
}

Routine LerpControlledBob::dip() {
    for (float time = 0; time < 2 * BobDuration; time += physicsStepTime) {
        // A triangle over time: with a duration of 0.2 and an amount of 0.1, the offset is 0.05 at
        // 0.1 s, 0.1 at 0.2 s and 0.05 again at 0.3 s. A duration of 0 skips the loop, and with it
        // the division.
        m_Offset = BobAmount * (1 - std::abs(time / BobDuration - 1));
        co_await physicsStep();
    }
    // The last step stops short of the end and would leave a small offset behind.
    m_Offset = 0;
}

void LerpControlledBob::describe(Type<LerpControlledBob>& type) {
    using T = LerpControlledBob;
    type.members<&T::BobDuration, &T::BobAmount, &T::m_Offset>();
}

void FOVKick::Setup(Ref<engine::Camera> camera) {
    if (!camera) throw Error("FOVKick camera is null, please supply the camera to the constructor");
    if (IncreaseCurve.keys.empty()) {
        throw Error("FOVKick Increase curve is null, please define the curve for the field of view kicks");
    }
    Camera = camera;
    originalFov = camera->fieldOfView;
}

float FOVKick::progress() const {
    // The share of the widening already in place, where a kick starts its clock: from 60 with an
    // increase of 3, a view of 61.5 gives 0.5. FOVIncrease must not be 0.
    return std::abs((Camera->fieldOfView - originalFov) / FOVIncrease);
}

void FOVKick::widen(float share) const {
    Camera->fieldOfView = originalFov + IncreaseCurve.evaluate(share) * FOVIncrease;
}

Routine FOVKick::kickUp() {
    for (float time = progress(); time < TimeToIncrease; time += frameTime()) {
        widen(time / TimeToIncrease);
        co_await endOfFrame();
    }
}

Routine FOVKick::kickDown() {
    for (float time = progress(); time > 0; time -= frameTime()) {
        widen(time / TimeToDecrease);
        co_await endOfFrame();
    }
    // The loop ends without drawing time 0, so the exact starting value is put back here. Both
    // kicks write this field, so only one may run at a time.
    Camera->fieldOfView = originalFov;
}

void FOVKick::describe(Type<FOVKick>& type) {
    using T = FOVKick;
    type.members<&T::originalFov, &T::FOVIncrease, &T::TimeToIncrease, &T::TimeToDecrease, &T::IncreaseCurve>();
}

}  // namespace FirstPersonTamsik
