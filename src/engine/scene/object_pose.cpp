/*
 * Keeps the local pose of an object and derives the world pose from it on demand. Setters write
 * local values and mark the object with everything below it; rotation(), matrix() and
 * poseVersion() rebuild the cached world pose when the mark is set. The world-space setters
 * convert into the parent's space and end in the local ones, so they share the finite check and
 * the marking.
 */
#include "engine/core/error.h"
#include "engine/scene/object.h"

namespace engine {

void Object::setLocalPosition(Vec3 position) {
    if (!isFinite(position)) throw Error("{} was given a position that is not a number", path());
    // An equal value adds no mark, so poseVersion() does not rise for it.
    if (position == local.position) return;
    local.position = position;
    markMoved();
}

void Object::setLocalRotation(Quat rotation) {
    if (!isFinite(rotation)) throw Error("{} was given a rotation that is not a number", path());
    if (rotation == local.rotation) return;
    local.rotation = glm::normalize(rotation);
    markMoved();
}

void Object::setLocalScale(Vec3 scale) {
    if (!isFinite(scale)) throw Error("{} was given a scale that is not a number", path());
    if (scale == local.scale) return;
    local.scale = scale;
    markMoved();
}

Quat Object::rotation() const {
    if (moved) updateWorldPose();
    return worldRotation;
}

const Mat4& Object::matrix() const {
    if (moved) updateWorldPose();
    return worldMatrix;
}

std::uint32_t Object::poseVersion() const {
    if (moved) updateWorldPose();
    return version;
}

Vec3 Object::worldScale() const {
    return parentObject ? parentObject->worldScale() * local.scale : local.scale;
}

void Object::setPosition(Vec3 position) {
    // A position that is not finite skips the conversion: pointToLocal gives 0 on an axis scaled
    // to 0, which would hide it from the check.
    setLocalPosition(parentObject && isFinite(position) ? parentObject->pointToLocal(position) : position);
}

void Object::setRotation(Quat rotation) {
    setLocalRotation(parentObject ? glm::conjugate(parentObject->rotation()) * rotation : rotation);
}

// Step by step rather than through an inverse matrix: it is more exact, and an axis scaled to nothing reads as 0.
Vec3 Object::pointToLocal(Vec3 point) const {
    // Undoes the ancestors' poses first, from the root down. For an unrotated object at x 10 with
    // scale 2, x 14 becomes (14 - 10) / 2 = 2.
    if (parentObject) point = parentObject->pointToLocal(point);
    point = glm::conjugate(local.rotation) * (point - local.position);
    for (int axis = 0; axis < 3; ++axis) point[axis] = local.scale[axis] != 0 ? point[axis] / local.scale[axis] : 0;
    return point;
}

void Object::rotateAround(Vec3 point, Vec3 axis, float degrees) {
    Quat turn = angleAxis(degrees, axis);
    setPosition(point + turn * (position() - point));
    setRotation(turn * rotation());
}

void Object::lookAt(Vec3 point, Vec3 up) {
    if (Vec3 direction = normalized(point - position()); direction != Vec3(0)) setRotation(lookRotation(direction, up));
}

// Below an object that is marked, everything is marked already.
void Object::markMoved() {
    if (moved) return;
    moved = true;
    ++changeCount;
    for (Object* child : childObjects) child->markMoved();
}

void Object::updateWorldPose() const {
    worldMatrix = glm::mat4_cast(local.rotation);
    for (int axis = 0; axis < 3; ++axis) worldMatrix[axis] *= local.scale[axis];
    worldMatrix[3] = Vec4(local.position, 1);
    worldRotation = local.rotation;
    if (parentObject) {
        // matrix() brings the parent up to date, so this must come before its worldRotation is
        // read directly. It also leaves no marked ancestor above an unmarked object, which
        // markMoved relies on.
        worldMatrix = parentObject->matrix() * worldMatrix;
        worldRotation = parentObject->worldRotation * worldRotation;
    }
    moved = false;
    ++version;
}

}  // namespace engine
