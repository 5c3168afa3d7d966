#pragma once

#include "engine/scene/component.h"

/// What everything that moves smoothly after something else shares. The factors are shares of the remaining way a
/// second.
class SmoothMover : public engine::Component {
public:
    static constexpr float snapFactor = -1;

    bool smoothLook = false;
    float translateFactor = 2;
    float rotateFactor = 10;
    engine::Vec3 cameraOffSet;

    static void describe(engine::Type<SmoothMover>& type);

protected:
    /// `origin`'s position, offset along the own axes of `axes`.
    engine::Vec3 offsetFrom(const engine::Object& origin, const engine::Object& axes) const;
    /// This frame's blend factors. The clamped one never turns less than a fifth of the way.
    float translateBlend() const;
    float rotateBlend(bool clamped = false) const;
    void moveTowards(engine::Object& moved, engine::Vec3 point) const;
    void turnTowards(engine::Object& moved, engine::Quat rotation, bool clamped = false) const;
    /// Puts `moved` on `origin`, offset along `origin`'s axes.
    void snapOnto(engine::Object& moved, const engine::Object& origin) const;
};
