#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/core/function_ref.h"
#include "engine/physics/geometry/bullet_maths.h"

namespace engine::physics {

struct Piece;

/// Finds the pieces whose surrounding boxes meet a region or a line.
class SolidTree {
public:
    using Visitor = FunctionRef<void(Piece&)>;

    /// Adds the piece, or follows it to where it is now.
    void update(Piece& piece);
    void remove(Piece& piece);
    /// The box that the tree keeps for the piece: a little larger than the piece, and already worked out.
    static Region boxOf(const Piece& piece);
    bool empty() const { return tree.empty(); }

    void visit(const Region& region, Visitor visitor) const;
    void visit(const btVector3& from, const btVector3& to, Visitor visitor) const;

private:
    btDbvt tree;
    int insertionsSinceBalancing = 0;
};

}  // namespace engine::physics
