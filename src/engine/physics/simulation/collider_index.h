#pragma once

#include "engine/physics/simulation/collider_state.h"
#include "engine/physics/simulation/layer_table.h"
#include "engine/physics/simulation/solid_tree.h"

namespace engine::physics {

struct PieceImpact : Impact {
    ColliderState* collider = nullptr;
};

/// Every collider that is switched on, and where its pieces are.
class ColliderIndex {
public:
    using Filter = FunctionRef<bool(const ColliderState&)>;

    ColliderState& add(Collider& collider);
    void remove(ColliderState& state);
    /// Takes it apart; the next refresh finds its body and makes its pieces anew.
    void reset(ColliderState& state);
    /// Resets the colliders on and below `object`.
    void regroup(const Object& object);
    /// Catches up with objects that have moved, been scaled, or changed their layer or their body.
    void refresh();

    /// The first piece of `tree` on the line.
    static std::optional<PieceImpact> cast(const SolidTree& tree, const btVector3& from, const btVector3& to,
                                           Filter accepts);
    /// Whether `other` is there to be met by `collider`.
    bool meets(const ColliderState& collider, const ColliderState& other) const;

    const LayerTable layers = LayerTable::load();
    SolidTree solids;
    SolidTree triggers;
    std::vector<ColliderState*> withStaleOverlaps;

private:
    /// Kept small and side by side: all of them are looked at before every step and every query.
    struct Entry {
        const Object* object;
        std::uint32_t poseVersion;
        int layer;  ///< -1 asks for an update.
        std::unique_ptr<ColliderState> state;
    };

    std::vector<Entry>::iterator entryOf(const ColliderState& state);
    void update(ColliderState& state);
    void rebuild(ColliderState& state, BodyState* body);
    void dismantle(ColliderState& state);
    /// Whether the trigger volumes that the collider is in may have changed since it last moved.
    bool mayChangeOverlaps(const ColliderState& state) const;
    SolidTree& treeOf(const ColliderState& state) { return state.trigger ? triggers : solids; }

    std::vector<Entry> entries;  ///< In the order of their ids.
    /// `Object::changesMade` at the last refresh; `stale` when a collider has come or been reset since.
    std::uint64_t changesSeen = 0;
    bool stale = true;
    std::uint64_t nextId = 1;
};

}  // namespace engine::physics
