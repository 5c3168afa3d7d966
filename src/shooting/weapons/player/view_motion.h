#pragma once

#include "engine/core/curve.h"
#include "engine/scene/component.h"

namespace engine {
class Camera;
}

namespace FirstPersonTamsik {

/// The bob of the head while walking.
struct CurveControlledBob {
    float HorizontalBobRange = 0.33f, VerticalBobRange = 0.33f;  ///< Metres.
    engine::Curve Bobcurve{{{0, 0}, {0.5f, 1}, {1, 0}, {1.5f, -1}, {2, 0}}};
    float VerticaltoHorizontalRatio = 1;

    void Setup(const engine::Object& camera, float bobBaseInterval);
    /// The head's local position for this step.
    engine::Vec3 DoHeadBob(float speed);

    static void describe(engine::Type<CurveControlledBob>& type);

private:
    float m_CyclePositionX = 0, m_CyclePositionY = 0;
    float m_BobBaseInterval = 0;
    engine::Vec3 m_OriginalCameraPosition;
    float m_Time = 0;
};

/// The dip of the head on landing.
struct LerpControlledBob {
    float BobDuration = 0;  ///< Seconds down, and as many up.
    float BobAmount = 0;    ///< Metres.
    float m_Offset = 0;

    engine::Routine dip();

    static void describe(engine::Type<LerpControlledBob>& type);
};

/// The widening of the field of view while running.
struct FOVKick {
    engine::Ref<engine::Camera> Camera;
    float originalFov = 0;
    float FOVIncrease = 3;
    float TimeToIncrease = 1, TimeToDecrease = 1;
    engine::Curve IncreaseCurve;

    /// Throws without a camera or a curve.
    void Setup(engine::Ref<engine::Camera> camera);
    engine::Routine kickUp();
    engine::Routine kickDown();

    static void describe(engine::Type<FOVKick>& type);

private:
    float progress() const;
    void widen(float share) const;
};

}  // namespace FirstPersonTamsik
