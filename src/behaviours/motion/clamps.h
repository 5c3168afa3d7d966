#pragma once

#include "engine/scene/component.h"

/// Keeps its object's position within limits, axis by axis. Of the three spaces, the first that is set holds.
class ClampSprite : public engine::Component {
public:
    bool clampActive = false;  ///< Without it the component disables itself.
    bool clampX = false, clampY = false, clampZ = false;
    engine::Vec3 minPosition, maxPosition;
    bool localPos = true, worldPos = false;
    bool relativePos = false;  ///< About `relativeTo`, in units of its scale.
    engine::Ref<engine::Object> relativeTo;

    float tempX = 0, tempY = 0, tempZ = 0;  ///< What was written last.

    static void describe(engine::Type<ClampSprite>& type);

protected:
    engine::Vec3 clampAxes(engine::Vec3 value, glm::bvec3 axes, engine::Vec3 low, engine::Vec3 high);
    virtual void applyLimits();

private:
    void onFrame() override;
};

/// The same for the rotation too. The limits are Euler angles from 0 to 360, so a span cannot cross 0.
class ClampTransform : public ClampSprite {
public:
    bool clampRotX = false, clampRotY = false, clampRotZ = false;
    engine::Vec3 minRotation, maxRotation;
    bool localRot = true, worldRot = false, relativeRot = false;
    engine::Ref<engine::Object> relativeToRot;

    static void describe(engine::Type<ClampTransform>& type);

private:
    void applyLimits() override;
};
