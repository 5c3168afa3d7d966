/*
 * Keeps one leaf per piece in a Bullet bounding-volume tree and answers which pieces' boxes meet a
 * region or a line. Both visits walk the tree through the same recursive descent and differ only
 * in the box test they hand it. The visitor learns of touching boxes, not touching shapes, so
 * exact tests are left to the caller.
 */
#include "engine/physics/simulation/solid_tree.h"

#include <algorithm>

#include "engine/physics/simulation/collider_state.h"

namespace engine::physics {
namespace {

/// Room about a piece that has moved, so that most of its later moves leave the tree alone.
constexpr double slack = 0.1;
// Keeps a small tree from being rebuilt every few insertions.
constexpr int fewestInsertionsToBalance = 64;
constexpr int leavesJoinedBottomUp = 4;

// A branch whose box fails the test is dropped whole. The visitor must not change the tree, since
// the second child is read after the first has been visited.
template <class Test>
void descend(const btDbvtNode* node, const Test& meets, SolidTree::Visitor visitor) {
    if (!node || !meets(node->volume)) return;
    if (node->isleaf()) return visitor(*static_cast<Piece*>(node->data));
    descend(node->childs[0], meets, visitor);
    descend(node->childs[1], meets, visitor);
}

// Clips the motion against the box one axis at a time, in shares of the motion from 0 to 1. From x
// = 0 with a motion of 10, a box from 2 to 4 gives 0.2 to 0.4; if y then allows only 0.5 to 0.6,
// enter passes leave and the line misses.
bool crosses(const btDbvtVolume& box, const btVector3& from, const btVector3& motion) {
    double enter = 0, leave = 1;
    for (int axis = 0; axis < 3; ++axis) {
        double low = box.Mins()[axis] - from[axis], high = box.Maxs()[axis] - from[axis];
        // Without motion on this axis there is nothing to divide by: the start lies between the
        // two faces or the line never does.
        if (motion[axis] == 0) {
            if (low > 0 || high < 0) return false;
            continue;
        }
        // Going backwards, the high face is reached first.
        if (motion[axis] < 0) std::swap(low, high);
        enter = std::max(enter, low / motion[axis]);
        leave = std::min(leave, high / motion[axis]);
    }
    return enter <= leave;
}

}  // namespace

void SolidTree::update(Piece& piece) {
    Region region = piece.solid->region();
    btDbvtVolume volume = btDbvtVolume::FromMM(region.min, region.max);
    if (piece.leaf) {
        // Bullet does nothing while the new box still fits in the leaf's old one; otherwise it
        // widens the new box by the slack and moves the leaf.
        tree.update(piece.leaf, volume, slack);
        return;
    }
    piece.leaf = tree.insert(volume, &piece);
    // Rows of things, added one after another, would otherwise grow one long branch.
    if (++insertionsSinceBalancing > std::max(fewestInsertionsToBalance, tree.m_leaves / 2)) {
        // Rebuilding relinks the leaves without replacing them, so the pointers held by pieces
        // stay good. With 1000 leaves it takes more than 500 insertions to get here.
        tree.optimizeTopDown(leavesJoinedBottomUp);
        insertionsSinceBalancing = 0;
    }
}

void SolidTree::remove(Piece& piece) {
    if (piece.leaf) tree.remove(piece.leaf);
    // Makes a second removal harmless and lets a later update insert the piece afresh.
    piece.leaf = nullptr;
}

Region SolidTree::boxOf(const Piece& piece) {
    return piece.leaf ? Region{piece.leaf->volume.Mins(), piece.leaf->volume.Maxs()} : piece.solid->region();
}

void SolidTree::visit(const Region& region, Visitor visitor) const {
    btDbvtVolume volume = btDbvtVolume::FromMM(region.min, region.max);
    auto meets = [&](const btDbvtVolume& box) { return Intersect(box, volume); };
    descend(tree.m_root, meets, visitor);
}

void SolidTree::visit(const btVector3& from, const btVector3& to, Visitor visitor) const {
    btVector3 motion = to - from;
    auto meets = [&](const btDbvtVolume& box) { return crosses(box, from, motion); };
    descend(tree.m_root, meets, visitor);
}

}  // namespace engine::physics
