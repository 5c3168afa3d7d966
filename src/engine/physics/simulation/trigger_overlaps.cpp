/*
 * Compares what each changed collider overlaps now with what it overlapped before, and turns the
 * differences into enter and exit events. Overlaps are stored on both colliders of a pair, and
 * both lists are changed together, so a pair whose two sides have changed is still reported once.
 * The tree gives candidates by box, and the solids themselves decide.
 */
#include "engine/physics/simulation/trigger_overlaps.h"

#include <algorithm>

namespace engine::physics {
namespace {

bool holds(const std::vector<ColliderState*>& colliders, const ColliderState* wanted) {
    return std::find(colliders.begin(), colliders.end(), wanted) != colliders.end();
}

// A collider without pieces finds nothing, so everything it overlapped before is reported as left.
std::vector<ColliderState*> findOverlaps(const ColliderIndex& index, const ColliderState& state) {
    std::vector<ColliderState*> found;
    for (const Piece& piece : state.pieces) {
        auto test = [&](Piece& other) {
            ColliderState& candidate = *other.owner;
            // Pairs in which neither side roams are skipped. A candidate with several pieces may
            // turn up repeatedly but is kept once.
            if (!(state.roams || candidate.roams) || !index.meets(state, candidate) || holds(found, &candidate)) return;
            // A volume has an inside even when it is a mesh.
            bool inside = state.trigger ? piece.solid->overlaps(*other.solid) : other.solid->overlaps(*piece.solid);
            if (inside) found.push_back(&candidate);
        };
        Region region = SolidTree::boxOf(piece);
        index.triggers.visit(region, test);
        // Two solids never make a pair: only a trigger searches among the solids.
        if (state.trigger) index.solids.visit(region, test);
    }
    // The order in which the tree yields pieces depends on its shape; sorting by id keeps the
    // order of events independent of it.
    std::sort(found.begin(), found.end(), [](auto* a, auto* b) { return a->id < b->id; });
    return found;
}

// The trigger's collider goes first in the event. When both are triggers, the first argument does.
TriggerEvent eventBetween(ColliderState& a, ColliderState& b, bool entered) {
    return a.trigger ? TriggerEvent{a.collider, b.collider, entered} : TriggerEvent{b.collider, a.collider, entered};
}

}  // namespace

std::vector<TriggerEvent> updateTriggerOverlaps(ColliderIndex& index) {
    std::vector<TriggerEvent> events;
    for (ColliderState* state : index.withStaleOverlaps) {
        state->overlapsStale = false;
        std::vector<ColliderState*> now = findOverlaps(index, *state);
        for (ColliderState* other : state->overlaps) {
            if (holds(now, other)) continue;
            // The other side forgets the pair too. If it is also waiting in the list, its own turn
            // then finds no difference to report.
            std::erase(other->overlaps, state);
            events.push_back(eventBetween(*state, *other, false));
        }
        for (ColliderState* other : now) {
            if (holds(state->overlaps, other)) continue;
            other->overlaps.push_back(state);
            events.push_back(eventBetween(*state, *other, true));
        }
        // Replaced only after both loops, which need the old list for comparison.
        state->overlaps = std::move(now);
    }
    index.withStaleOverlaps.clear();
    // Stable, so exits and entries each keep the order in which they were found.
    std::stable_partition(events.begin(), events.end(), [](const TriggerEvent& event) { return !event.entered; });
    return events;
}

}  // namespace engine::physics
