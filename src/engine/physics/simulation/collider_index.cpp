/*
 * Keeps the solids of the colliders in two search trees, one for firm pieces and one for triggers,
 * and answers line casts against them. `refresh` compares cheap counters first and updates only
 * colliders whose object has a new pose version or layer. Such an update moves the existing
 * pieces, or rebuilds them when the body, layer or stretch has changed. Resetting a collider
 * merely takes it apart and marks it, so trees and bodies are complete again only after the next
 * `refresh`.
 */
#include "engine/physics/simulation/collider_index.h"

#include <algorithm>

#include "engine/physics/simulation/body_state.h"

namespace engine::physics {
namespace {

/// Turning an object leaves rounding noise in its stretch, which must not count as a change of size.
bool nearlyEqual(const Mat4& a, const Mat4& b) {
    constexpr float tolerance = 1e-4f;
    for (int column = 0; column < 4; ++column) {
        // The tolerance grows with the column but never falls below that of length 1: a column of
        // length 50 may differ by 0.005.
        if (glm::distance(a[column], b[column]) > tolerance * std::max(glm::length(a[column]), 1.0f)) return false;
    }
    return true;
}

/// Worked out from local poses alone, so that it stays exactly the same while the body moves.
Mat4 poseBelow(const Object& object, const Object& ancestor) {
    // The recursion ends here, so `ancestor` must be the object itself or stand above it.
    if (&object == &ancestor) return Mat4(1);
    Mat4 local = glm::translate(Mat4(1), object.localPosition()) * glm::mat4_cast(object.localRotation());
    return poseBelow(*object.parent(), ancestor) * glm::scale(local, object.localScale());
}

}  // namespace

ColliderState& ColliderIndex::add(Collider& collider) {
    // Ids only rise and entries are added at the end, which keeps the list sorted for the binary
    // search in `entryOf`.
    entries.push_back({&collider.object(), 0, -1,
                       std::make_unique<ColliderState>(ColliderState{collider, nextId++, collider.trigger})});
    stale = true;
    return *entries.back().state;
}

void ColliderIndex::remove(ColliderState& state) {
    dismantle(state);
    // Visitors, volumes and the stale list hold bare pointers to the state, so they are cleared
    // before erasing the entry destroys it.
    for (ColliderState* other : state.overlaps) std::erase(other->overlaps, &state);
    if (state.overlapsStale) std::erase(withStaleOverlaps, &state);
    entries.erase(entryOf(state));
}

std::vector<ColliderIndex::Entry>::iterator ColliderIndex::entryOf(const ColliderState& state) {
    auto before = [](const Entry& entry, std::uint64_t id) { return entry.state->id < id; };
    return std::lower_bound(entries.begin(), entries.end(), state.id, before);
}

void ColliderIndex::regroup(const Object& object) {
    for (const Collider* collider : object.componentsBelow<Collider>(Search::All)) {
        if (collider->state) reset(*collider->state);
    }
}

void ColliderIndex::reset(ColliderState& state) {
    dismantle(state);
    entryOf(state)->layer = -1;
    stale = true;
}

void ColliderIndex::refresh() {
    if (!stale && changesSeen == Object::changesMade()) return;
    stale = false;
    // Noted before the updates run, so a change made during them calls for another refresh.
    changesSeen = Object::changesMade();
    for (Entry& entry : entries) {
        std::uint32_t version = entry.object->poseVersion();
        if (version == entry.poseVersion && entry.layer == entry.object->layer()) continue;
        entry.poseVersion = version;
        entry.layer = entry.object->layer();
        update(*entry.state);
    }
}

void ColliderIndex::update(ColliderState& state) {
    const Object& object = state.collider.object();
    bool onItsBody = state.body && &state.body->object() == &object;
    // Bodies that come or go reset their colliders, so only a new parent can put another body above.
    BodyState* body = state.body;
    if (!onItsBody && (state.needsRebuild || state.parentChangesSeen != Object::parentChangesMade())) {
        body = BodyState::above(object);
        state.parentChangesSeen = Object::parentChangesMade();
    }
    // The old stretch is the one the pieces were made for, not the last one seen, so small changes
    // cannot add up unnoticed.
    if (state.needsRebuild || body != state.body || object.layer() != state.layer ||
        !nearlyEqual(stretchOf(object), state.stretch)) {
        rebuild(state, body);
    }
    if (body && !onItsBody) {
        Mat4 poseOnBody = poseBelow(object, body->object());
        // A collider shifted against its body changes the body's shape and centre of mass. The
        // exact comparison works because `poseBelow` does not depend on where the body is.
        if (std::exchange(state.poseOnBody, poseOnBody) != poseOnBody) body->dropShape();
    }
    btTransform pose = poseOf(object);
    for (Piece& piece : state.pieces) {
        // The solid is placed first, since its box in the tree and its fixture follow from the new
        // pose.
        piece.solid->place(pose);
        treeOf(state).update(piece);
        if (piece.fixture) piece.fixture->moveTo(piece.solid->worldPose());
    }
    // The flag keeps a collider from being listed twice.
    if (!state.overlapsStale && mayChangeOverlaps(state)) {
        state.overlapsStale = true;
        withStaleOverlaps.push_back(&state);
    }
}

// A volume that moves looks for what is in it, and so does one that is added: a solid that was in none and comes near
// none has nothing to look for, however many move about it.
bool ColliderIndex::mayChangeOverlaps(const ColliderState& state) const {
    // A collider that is in a volume may just have left it, so it has to look even if no trigger
    // is near any more.
    if (state.trigger || !state.overlaps.empty()) return true;
    bool near = false;
    for (const Piece& piece : state.pieces) {
        if (!triggers.empty()) triggers.visit(SolidTree::boxOf(piece), [&](Piece&) { near = true; });
    }
    return near;
}

void ColliderIndex::rebuild(ColliderState& state, BodyState* body) {
    // Must run while `state.body` is still the old one, which has to let go of the collider.
    dismantle(state);
    state.needsRebuild = false;
    state.layer = state.collider.object().layer();
    state.stretch = stretchOf(state.collider.object());
    state.roams = state.collider.roams();
    state.body = body;
    if (body) body->attach(state);
    // The projectile still knows its collider, but without pieces no query can find it.
    if (body && body->mode() == BodyState::Mode::Projectile) return;
    for (auto& solid : makeSolids(state.collider)) state.pieces.push_back({&state, std::move(solid)});
}

void ColliderIndex::dismantle(ColliderState& state) {
    // Detaching takes the body out of Bullet's world while the solids that its shape points to
    // still exist. The pieces then leave the tree before they are destroyed.
    if (state.body) state.body->detach(state);
    for (Piece& piece : state.pieces) treeOf(state).remove(piece);
    state.pieces.clear();
    state.body = nullptr;
    state.needsRebuild = true;
}

std::optional<PieceImpact> ColliderIndex::cast(const SolidTree& tree, const btVector3& from, const btVector3& to,
                                               Filter accepts) {
    std::optional<PieceImpact> first;
    tree.visit(from, to, [&](Piece& piece) {
        if (!accepts(*piece.owner)) return;
        auto impact = piece.solid->cast(from, to);
        // Pieces are not assumed to come in order of distance, so the smallest fraction wins: 0.3
        // replaces an earlier 0.6. On a tie the first found stays.
        if (impact && (!first || impact->fraction < first->fraction)) first = PieceImpact{*impact, piece.owner};
    });
    return first;
}

bool ColliderIndex::meets(const ColliderState& collider, const ColliderState& other) const {
    // Colliders of one body never meet each other. Two without a body are not taken for partners,
    // although both pointers are null.
    bool together = &collider == &other || (collider.body && collider.body == other.body);
    return !together && layers.metBy(collider.layer).has(other.layer) && other.present();
}

}  // namespace engine::physics
