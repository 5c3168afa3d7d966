/*
 * Copies an object's pose, and the poses and physics of the parts in its two lists, into `data`
 * and back again. updateData goes through gatherPose and gatherAll, restoreData through applyPose
 * and applyAll. The flags in `data`, not the live ones beside them, decide which parts of a pose
 * are copied either way. Records are matched to parts by place in the list alone, so both lists
 * must keep their order between a save and its restore.
 */
#include "kit/save_obj.h"

#include "engine/engine.h"
#include "engine/physics/rigid_body.h"

using namespace engine;

namespace KVAssets {
namespace {

std::array<float, 3> numbersOf(Vec3 v) {
    return {v.x, v.y, v.z};
}

Vec3 vectorOf(const std::array<float, 3>& numbers) {
    return {numbers[0], numbers[1], numbers[2]};
}

}  // namespace

void SaveObj::gatherPose(const Object& source, SavedPose& pose) const {
    // Resets only the SavedPose part of the record, so a position, rotation or scale whose flag is
    // off is stored as zeros and not as an older value.
    const Quat turn = source.rotation();
    pose = {};
    pose.isActive = source.active();
    if (data.savePosition) pose.position = numbersOf(source.position());
    if (data.saveRotation) pose.rotation = {turn.x, turn.y, turn.z, turn.w};
    if (data.saveScale) pose.scale = numbersOf(source.localScale());
}

void SaveObj::applyPose(const SavedPose& pose, Object& target) const {
    target.setActive(pose.isActive);
    if (data.savePosition) target.setPosition(vectorOf(pose.position));
    // The record keeps x, y, z, w but Quat is built with w first, hence index 3 before 0, 1 and 2.
    if (data.saveRotation) target.setRotation({pose.rotation[3], pose.rotation[0], pose.rotation[1], pose.rotation[2]});
    if (data.saveScale) target.setLocalScale(vectorOf(pose.scale));
}

void SaveObj::gather(const RigidBody& body, RigidbodyData& record) const {
    gatherPose(body.object(), record);
    record.mass = body.mass;
    record.drag = body.drag;
    record.angularDrag = body.angularDrag;
    record.useGravity = body.useGravity;
    record.isKinematic = body.kinematic;
    record.velocity = numbersOf(body.velocity);
    record.angularVelocity = numbersOf(body.angularVelocity);
}

void SaveObj::apply(const RigidbodyData& record, RigidBody& body) const {
    applyPose(record, body.object());
    body.mass = record.mass;
    body.drag = record.drag;
    body.angularDrag = record.angularDrag;
    body.useGravity = record.useGravity;
    body.kinematic = record.isKinematic;
    body.velocity = vectorOf(record.velocity);
    body.angularVelocity = vectorOf(record.angularVelocity);
}

template <class Part, class Record>
void SaveObj::gatherAll(const List<Ref<Part>>& parts, Records<Record>& records) const {
    // With no parts the records stay as they were, null if never filled.
    if (parts.empty()) return;
    records.emplace(parts.size());
    for (int i = 0; i < parts.count(); ++i) {
        // A null part leaves a null record in its place, so that later ones keep their index:
        // parts A, null, C give a record, null, a record.
        if (parts[i]) gather(*parts[i], (*records)[i].emplace());
    }
}

template <class Part, class Record>
void SaveObj::applyAll(const Records<Record>& records, const List<Ref<Part>>& parts) const {
    // Null records end the loop before they are read. If the counts differ the surplus is ignored:
    // 3 records and 2 parts apply the first 2.
    for (int i = 0; records && i < std::min(parts.count(), records->count()); ++i) {
        if (parts[i] && (*records)[i]) apply(*(*records)[i], *parts[i]);
    }
}

void SaveObj::updateData() {
    data.index = index;
    data.stringLabel = stringLabel;
    data.savePosition = savePosition;
    data.saveRotation = saveRotation;
    data.saveScale = saveScale;
    // The flags must be in `data` by now, since gatherPose reads them there.
    gatherPose(object(), data);
    gatherAll(transforms, data.transforms);
    gatherAll(rigidbodies, data.rigidbodies);
}

void SaveObj::restoreData() {
    index = data.index;
    stringLabel = data.stringLabel;
    savePosition = data.savePosition;
    saveRotation = data.saveRotation;
    applyPose(data, object());
    applyAll(data.transforms, transforms);
    applyAll(data.rigidbodies, rigidbodies);
}

void SaveObj::contextGetTransformInChildren() {
    transforms = {object()};
    // The list grows while it is walked, which takes in deeper levels one after another, so it is
    // read by index. An inactive child is left out together with everything below it.
    for (int i = 0; i < transforms.count(); ++i) {
        for (Object* child : transforms[i]->children()) {
            if (child->active()) transforms.push_back(child);
        }
    }
}

void SaveObj::contextGetRBInChildren() {
    std::vector<RigidBody*> bodies = object().componentsBelow<RigidBody>();
    rigidbodies.assign(bodies.begin(), bodies.end());
}

void SaveObj::contextGetRigidbody() {
    rigidbodies = {object().component<RigidBody>()};
}

void SaveObj::describe(Type<SaveObj>& type) {
    using T = SaveObj;
    type.members<&T::saveThis, &T::newTypeOnly, &T::index, &T::stringLabel, &T::savePosition, &T::saveRotation,
                 &T::saveScale, &T::transforms, &T::rigidbodies, &T::data, &T::updateData, &T::restoreData,
                 &T::contextGetTransformInChildren, &T::contextGetRBInChildren, &T::contextGetRigidbody>();
}

}  // namespace KVAssets
