#pragma once

#include "engine/scene/object.h"

namespace engine::physics {

/// Shows an object between its last two stepped poses. Whatever else places the object wins at once.
class SmoothPose {
public:
    explicit SmoothPose(Object& object);

    /// Before the frame's steps: back to where the simulation left it.
    void restore();
    /// Moves it within a step.
    void stepTo(Vec3 worldPosition);
    void stepTo(Vec3 worldPosition, Quat worldRotation);
    void endStep();
    void show(float stepFraction);

private:
    template <class T>
    struct Track {
        T before;   ///< At the end of the step before the last.
        T settled;  ///< At the end of the last step.
        T shown;    ///< What was last written to the object.

        void adopt(T actual) {
            if (actual != shown) before = settled = shown = actual;
        }
    };

    void adoptOutsideChanges();

    Object& object;
    Track<Vec3> position;  ///< Both are local, so that a moving parent disturbs nothing.
    Track<Quat> rotation;
    bool moving = false;
};

}  // namespace engine::physics
