#pragma once

#include "kit/save_records.h"

namespace engine {
class RigidBody;
}

namespace KVAssets {

/// Marks its object for the kit's save. A scene gives the same number to `index` and to `data.index`.
class SaveObj : public engine::Component {
public:
    bool saveThis = true;
    bool newTypeOnly = false;  ///< Its record is in the table that all scenes share.
    int index = -1;
    std::string stringLabel = "None";
    bool savePosition = true, saveRotation = true, saveScale = true;
    engine::List<engine::Ref<engine::Object>> transforms;
    engine::List<engine::Ref<engine::RigidBody>> rigidbodies;
    SaveObjData data;

    void updateData();   ///< From the object into `data`.
    void restoreData();  ///< From `data` onto the object.

    // For whoever builds a scene: they fill the two lists.
    void contextGetTransformInChildren();
    void contextGetRBInChildren();
    void contextGetRigidbody();

    static void describe(engine::Type<SaveObj>& type);

private:
    void gatherPose(const engine::Object& source, SavedPose& pose) const;
    void applyPose(const SavedPose& pose, engine::Object& target) const;
    void gather(const engine::Object& source, TransformData& record) const { gatherPose(source, record); }
    void apply(const TransformData& record, engine::Object& target) const { applyPose(record, target); }
    void gather(const engine::RigidBody& body, RigidbodyData& record) const;
    void apply(const RigidbodyData& record, engine::RigidBody& body) const;

    template <class Part, class Record>
    void gatherAll(const engine::List<engine::Ref<Part>>& parts, Records<Record>& records) const;
    template <class Part, class Record>
    void applyAll(const Records<Record>& records, const engine::List<engine::Ref<Part>>& parts) const;
};

}  // namespace KVAssets
