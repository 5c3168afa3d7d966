#pragma once

#include "engine/scene/component.h"

/// What everything that moves smoothly after something else shares. The factors are shares of the remaining way a
/// second.
class SmoothMotion : public engine::Component {
public:
    static constexpr float snapFactor = -1;

    bool smoothLook = false;
    float translateFactor = 2;
    float rotateFactor = 10;

    static void describe(engine::Type<SmoothMotion>& type);

protected:
    /// This frame's blend factors. The clamped one never turns less than a fifth of the way.
    float translateBlend() const;
    float rotateBlend(bool clamped = false) const;
    void moveTowards(engine::Object& moved, engine::Vec3 point) const;
    void turnTowards(engine::Object& moved, engine::Quat rotation, bool clamped = false) const;
};

/// One that keeps a camera's distance from what it follows.
class SmoothMover : public SmoothMotion {
public:
    engine::Vec3 cameraOffSet;

    static void describe(engine::Type<SmoothMover>& type);

protected:
    /// `origin`'s position, offset along the own axes of `axes`.
    engine::Vec3 offsetFrom(const engine::Object& origin, const engine::Object& axes) const;
    /// Puts `moved` on `origin`, offset along `origin`'s axes.
    void snapOnto(engine::Object& moved, const engine::Object& origin) const;
};
