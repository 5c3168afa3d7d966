/*
 * Tracks how a jigsaw piece lies against its neighbours, and moves it by drag and click. Edge
 * probes report contacts to their piece, which notes who touches each side and judges itself from
 * these notes, its cell and its turn. Touching the right neighbour can lock the two together while
 * the piece is carried or has just been turned. During a drag the group hangs under the leading
 * piece, and afterwards it goes back under the puzzle. `currentPiece` admits one lead at a time,
 * so whatever ends a drag must clear it.
 */
#include "puzzles/jigsaw/jig_saw_piece.h"

#include "engine/engine.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

using namespace engine;

void JigSawPieceCollider::onWake() {
    if (!piece) piece = object().componentAbove<JigSawPiece>();
}

void JigSawPieceCollider::onOverlapBegin(Collider2D& other) {
    if (piece && pieceOfProbe<JigSawPiece>(other)) piece->edgeContactEnter(other, *this);
}

void JigSawPieceCollider::onOverlapEnd(Collider2D& other) {
    if (piece && pieceOfProbe<JigSawPiece>(other)) piece->edgeContactExit(other, *this);
}

void JigSawPieceCollider::describe(Type<JigSawPieceCollider>& type) {
    type.members<&JigSawPieceCollider::piece>();
}

void JigSawPiece::onWake() {
    SeatedPiece::onWake();
    if (!jigSawPuzzle) jigSawPuzzle = object().componentAbove<JigSawPuzzle>();
}

// A `Side` holds references to the piece's own fields, so a write through it, even through a copy,
// changes the piece. The names pair an edge with the one it must meet, such as "Up" with "Down".
std::array<JigSawPiece::Side, 4> JigSawPiece::sides() {
    return {{{"Up", "Down", conectUpTo, conectedUp, upOk},
             {"Down", "Up", conectDownTo, conectedDown, downOk},
             {"Left", "Right", conectLeftTo, conectedLeft, leftOk},
             {"Right", "Left", conectRightTo, conectedRight, rightOk}}};
}

void JigSawPiece::activatePiece(bool active) {
    SeatedPiece::activatePiece(active);
    // A piece left as `currentPiece` would keep `onDragBegin` from lifting any other.
    if (JigSawPuzzle::currentPiece == this) JigSawPuzzle::currentPiece = nullptr;
    resetPiece();
}

void JigSawPiece::resetPiece() {
    // Comes first, because it judges the piece again and would overwrite the flags set below.
    breakGrid();
    pieceSolved = false;
    centerOk = !conectToGrid;
    for (const Side& side : sides()) {
        side.touching = nullptr;
        side.ok = !side.expected;
    }
}

void JigSawPiece::verifyPieceSolved() {
    pieceSolved = true;
    if (ignoreSolve) return;
    // With a cell set, the piece must lie in exactly that one and unturned; without one the centre
    // is right anywhere.
    pieceSolved = centerOk = !conectToGrid || (conectToGrid == seat && object().localEuler().z == 0);
    for (const Side& side : sides()) {
        side.ok = !side.expected || side.touching == &side.expected->object();
        // Goes on after a wrong side, so that the flags of all four are brought up to date.
        pieceSolved &= side.ok;
    }
}

void JigSawPiece::attachGridToPiece(SeatCell& grid) {
    SeatedPiece::attachGridToPiece(grid);
    verifyPieceSolved();
}

void JigSawPiece::breakGrid() {
    if (!isAttachedToGrid) return;
    SeatedPiece::breakGrid();
    verifyPieceSolved();
}

void JigSawPiece::updateLayer(bool toTop, bool toZero) {
    for (const Ref<JigSawPiece>& member : jigSawPuzzle->dragConnected ? *conectedPieces : Group{this}) {
        // `toTop` or a drag wins over `toZero`. With `dragConnected` the whole group takes the
        // layer that follows from this piece's state.
        const int resting = toZero || isAttachedToGrid ? 0 : lowered(spriteRender->sortingOrder);
        member->setLayer(toTop || dragging ? jigSawPuzzle->topLayer() : resting);
    }
}

std::optional<JigSawPiece::Side> JigSawPiece::sideMet(const Collider2D& other, const JigSawPieceCollider& edge) {
    for (const Side& side : sides()) {
        if (edge.object().name == side.name && other.object().name == side.opposite) return side;
    }
    return std::nullopt;
}

void JigSawPiece::edgeContactEnter(const Collider2D& other, const JigSawPieceCollider& edge) {
    if (jigSawPuzzle->resetingPuzzle) return;
    JigSawPiece& neighbour = *pieceOfProbe<JigSawPiece>(other);

    bool correct = false;
    // The first piece to touch a side holds it until it leaves; one that comes meanwhile is not
    // noted and cannot lock on. The "Right" edge on the "Left" edge of `conectRightTo` is correct,
    // but on that piece's "Up" edge it is not.
    if (std::optional<Side> side = sideMet(other, edge); side && !side->touching) {
        side->touching = neighbour.object();
        correct = side->expected == &neighbour;
    }
    verifyPieceSolved();
    if (!correct) return;

    const bool locks =
        (dragging || verifyRotateSnap) && jigSawPuzzle->snapRelativePiece && upright() && neighbour.upright();
    if (locks && !conectedPieces->contains(&neighbour)) {
        lockOnto(neighbour);
        jigSawPuzzle->playSnapSound();
        jigSawPuzzle->verifySolved();
    } else if (!locks && dragging) {
        jigSawPuzzle->verifySolved();
    }
}

void JigSawPiece::edgeContactExit(const Collider2D& other, const JigSawPieceCollider& edge) {
    std::optional<Side> side = sideMet(other, edge);
    // A piece that was never noted here may leave too, and must not wipe out the one that still
    // touches.
    if (side && side->touching == other.object().parent()) side->touching = nullptr;
    verifyPieceSolved();
}

void JigSawPiece::lockOnto(JigSawPiece& other) {
    if (jigSawPuzzle->dragConnected && JigSawPuzzle::currentPiece != this) {
        // It was carried, or turned: it takes the lead, so that the group moves with it.
        if (JigSawPuzzle::currentPiece) JigSawPuzzle::currentPiece->stopDrag();
        for (const Ref<JigSawPiece>& member : *conectedPieces) member->stopDrag();
        putGroupDown();
        carryGroup();
    }
    // Locking on ends the drag even if the button is still held.
    stopDrag();
    if (!jigSawPuzzle->dragConnected) return snapRelativeTo(other);

    // A new list without doubles: separate groups of 3 and 2 become one of 5. Each member must
    // then point to it, or it would be left behind in the next drag.
    auto merged = std::make_shared<Group>(*other.conectedPieces);
    for (const Ref<JigSawPiece>& member : *conectedPieces) {
        if (!merged->contains(member)) merged->push_back(member);
    }
    for (const Ref<JigSawPiece>& member : *merged) {
        member->dragging = false;
        member->conectedPieces = merged;
    }
    // The carried group still hangs under this piece and so moves along with the snap. Putting it
    // down first would leave the others where they were.
    snapRelativeTo(other);
    putGroupDown();
}

void JigSawPiece::carryGroup() {
    for (const Ref<JigSawPiece>& member : *conectedPieces) {
        if (member != this) member->object().setParent(&object());
    }
}

void JigSawPiece::putGroupDown() {
    for (const Ref<JigSawPiece>& member : *conectedPieces) {
        member->object().setParent(&jigSawPuzzle->object());
        member->dragging = false;
    }
}

void JigSawPiece::snapRelativeTo(JigSawPiece& piece) {
    skipClick = true;
    // Places 1 apart in the finished picture end up 0.5 apart on a puzzle scaled by 0.5. The x
    // scale serves for all axes, so the puzzle must be scaled evenly.
    const Vec3 offset = solvedParent->localPosition() - piece.solvedParent->localPosition();
    object().setPosition(piece.object().position() + offset * jigSawPuzzle->object().localScale().x);
    updateLayer(false, true);
}

void JigSawPiece::rotatePiece(bool verifyIfSolved) {
    if (!jigSawPuzzle->allowClickRotate) return;
    updateLayer(true, false);
    jigSawPuzzle->updatePiecesLayers();
    // Rounded to a hundredth of a degree, so that four turns come back to exactly 0.
    object().setLocalEuler({0, 0, std::round(object().localEuler().z * 100) / 100 - 90});
    jigSawPuzzle->playSnapSound();
    // Contacts that follow the turn may now lock on without a drag, until `stopDrag` clears this.
    verifyRotateSnap = true;
    if (verifyIfSolved) jigSawPuzzle->verifySolved();
}

void JigSawPiece::turnOffColliders() {
    switchTaggedChildren(object(), PuzzleTag::Probe, false);
    // `edgeContactEnter` ignores a side that is already taken, so an old note would block the new
    // contact. This also takes the piece off its cell.
    resetPiece();
}

void JigSawPiece::turnOnColliders() {
    switchTaggedChildren(object(), PuzzleTag::Probe, true);
}

void JigSawPiece::stopDrag() {
    if (JigSawPuzzle::currentPiece == this) JigSawPuzzle::currentPiece = nullptr;
    verifyRotateSnap = false;
    SeatedPiece::stopDrag();
    if (jigSawPuzzle->hideCursorDragging) platform().setCursorVisible(true);
}

void JigSawPiece::onPointerPress(PointerEvent& event) {
    if (!playing() || dragging) return stopDrag();
    skipClick = false;
    notePress(event);
}

void JigSawPiece::onDragBegin(PointerEvent&) {
    if (!playing() || dragging || !jigSawPuzzle->allowDrag) return stopDrag();
    if (!pieceActive || JigSawPuzzle::currentPiece) return;

    JigSawPuzzle::currentPiece = this;
    putGroupDown();  // After a drag that was broken off, this piece may still hang under another.
    carryGroup();
    // Set before `lift`, which renews all layers: with `dragConnected`, a member not marked as
    // dragged would bring the group down from the top again.
    for (const Ref<JigSawPiece>& member : *conectedPieces) member->dragging = true;
    if (jigSawPuzzle->hideCursorDragging) platform().setCursorVisible(false);
    lift();
    // An old listener left running would turn the piece twice for one click.
    stop("listenToRotate");
    if (jigSawPuzzle->allowClickRotate && alone()) start("listenToRotate", listenToRotate());
}

Routine JigSawPiece::listenToRotate() {
    while (dragging && JigSawPuzzle::currentPiece == this && alone()) {
        if (input::pressed(Key::Mouse0) || input::pressed(Key::Mouse1) || input::pressed(Key::Mouse2))
            rotatePiece(true);
        co_await nextFrame();
    }
}

void JigSawPiece::onDragMove(PointerEvent&) {
    if (!pieceActive || !dragging) return;
    const std::optional<Vec3> point = followPointer();
    const float tilt = dragCamera().object().localEuler().x;
    if (!point || tilt == 0 || !input::touches().empty()) return;
    // With a tilt of 30 degrees and a z sum of 2, the piece is raised by 2 * 0.5 = 1.
    // `followPointer` has just set x and y anew, so the shifts do not add up from move to move.
    adjustY = (point->z + Off_Set.z) * std::sin(glm::radians(tilt));
    object().setPosition(object().position() + worldUp * adjustY);
}

void JigSawPiece::onDragEnd(PointerEvent& event) {
    if (!jigSawPuzzle->allowDrag || !dragging) return;
    stop("listenToRotate");
    stopDrag();
    putGroupDown();
    if (!isAttachedToGrid) return;

    // A drop on its own cell is refused like any on a full one, and must not leave the piece askew.
    const Object* under = event.over.object.get();
    const bool askewOnOwnCell = under == attachedToGrid.get() && object().position() != seat->anchor()->position();
    // A seated piece that is let go over nothing, or over something that is no cell, goes back to
    // its seat.
    if (!under || under->tag != PuzzleTag::Cell || askewOnOwnCell) seat->snapPieceToGrid(this);
}

void JigSawPiece::onPointerClick(PointerEvent&) {
    if (!playing() || dragging) return;
    const bool tapped = noteTap();
    // `skipClick` is used up here even if the press was too long for a tap.
    if (std::exchange(skipClick, false) || !tapped) return;
    if ((!JigSawPuzzle::currentPiece || JigSawPuzzle::currentPiece == this) && alone()) rotatePiece(true);
}

void JigSawPiece::describe(Type<JigSawPiece>& type) {
    using T = JigSawPiece;
    type.base<SeatedPiece>().member<&T::seat>("attachedToJigSawGrid");
    type.members<&T::jigSawPuzzle, &T::solvedParent, &T::conectUpTo, &T::conectDownTo, &T::conectLeftTo,
                 &T::conectRightTo, &T::conectedUp, &T::conectedDown, &T::conectedLeft, &T::conectedRight, &T::centerOk,
                 &T::upOk, &T::downOk, &T::leftOk, &T::rightOk, &T::conectedPieces, &T::verifyRotateSnap, &T::skipClick,
                 &T::adjustY, &T::resetPiece, &T::snapRelativeTo, &T::rotatePiece, &T::turnOffColliders,
                 &T::turnOnColliders, &T::refreshColliders, &T::edgeContactEnter, &T::edgeContactExit>();
}
