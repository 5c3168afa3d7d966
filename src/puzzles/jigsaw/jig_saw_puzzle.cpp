/*
 * Supplies a jigsaw's own steps for the reset, the check and the solved display of the shared
 * puzzle sequence. Two ways of solving divide the code: by cells, where it is enough that they are
 * filled, and by neighbours, where each piece judges its own contacts. The second can renew all
 * contacts first, by switching the edges off and on. A cell that takes a dropped piece asks for a
 * check at once.
 */
#include "puzzles/jigsaw/jig_saw_puzzle.h"

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "puzzles/jigsaw/jig_saw_piece.h"

using namespace engine;

namespace {

// Seconds that the edges get to report their contacts, once switched on, before the pieces are
// judged.
constexpr float contactSettleTime = 0.1f;

}  // namespace

const Camera& JigSawPuzzle::camera() const {
    return customCamera ? *customCamera : Puzzle::camera();
}

void JigSawPuzzle::onEnable() {
    // The screen may have gone in the one frame for which a check switches the edges off.
    if (!firstTime && doRefreshColl) {
        for (JigSawPiece* piece : piecesAs<JigSawPiece>()) piece->turnOnColliders();
    }
    Puzzle::onEnable();
}

void JigSawPuzzle::onFrame() {
    if (resetAskedFor(Key::R)) {
        logInfo("Debug: resetPuzzle()");
        resetPuzzle();
    }
    if (input::pressed(Key::F) && input::pressed(Key::J)) {
        logInfo("Debug: snapToSolved()");
        snapToSolved();
        verifySolved();
    }
    if (input::pressed(Key::J)) {
        logInfo("Debug: JigSaw -> verifySolved()");
        verifySolved();
    }
}

void JigSawPuzzle::beginReset() {
    if (!snapToCentralPiece) return;
    solvedCenter->require<DragSprite>().activateDrag(false);
    solvedCenter->setLocalPosition(Vec3(0));
}

Routine JigSawPuzzle::putBack(PuzzlePiece& piece) {
    co_await StrewnPuzzle::putBack(piece);
    if (!dragConnected) co_return;
    const Ref<JigSawPiece> member = dynamic_cast<JigSawPiece&>(piece);
    // A new list, since former partners may still share the old one. `resetPuzzleCall` waits for
    // the frame below with each piece, so a reset of 20 connected pieces takes at least 20 frames.
    member->conectedPieces = std::make_shared<JigSawPiece::Group>();
    co_await nextFrame();
    member->conectedPieces->push_back(member);
}

Routine JigSawPuzzle::judge() {
    co_await nextFrame();
    if (solveByGrid) {
        puzzleSolved = everyCellFilled();
        co_return;
    }
    if (doRefreshColl) {
        // All go off before the first goes on, with a frame between, so that edges which already
        // lie together meet anew.
        for (JigSawPiece* piece : piecesAs<JigSawPiece>()) piece->turnOffColliders();
        co_await nextFrame();
        for (JigSawPiece* piece : piecesAs<JigSawPiece>()) piece->turnOnColliders();
        co_await seconds(contactSettleTime);
    }
    co_await judgePieces(false);
}

void JigSawPuzzle::snapToSolved() {
    puzzleSolved = true;
    if (!solveByGrid && snapToCentralPiece) {
        // Done before the pieces move, so that the picture forms where the central piece lies now.
        solvedCenter->setPosition(centralPiece->position());
        solvedCenter->require<DragSprite>().activateDrag(true);
    }
    for (JigSawPiece* piece : piecesAs<JigSawPiece>()) {
        piece->activatePiece(false);
        if (solveByGrid) continue;
        placeAtOriginOf(piece->object(), piece->solvedParent ? piece->solvedParent.get() : piece->object().parent());
        piece->object().setLocalRotation({});
    }
    if (!solveByGrid) return;
    for (JigSawGrid* cell : cellsAs<JigSawGrid>()) cell->snapPieceToGrid();
}

void JigSawPuzzle::showSolved() {
    snapToSolved();
    // A puzzle that is shown as already solved has its picture at the origin, not where the
    // central piece lay.
    if (snapToCentralPiece) solvedCenter->setLocalPosition(Vec3(0));
}

void JigSawPuzzle::describe(Type<JigSawPuzzle>& type) {
    using T = JigSawPuzzle;
    type.base<StrewnPuzzle>();
    type.members<&T::currentPiece, &T::customCamera, &T::hideCursorDragging, &T::dragConnected, &T::snapBackToGrid,
                 &T::snapRelativePiece, &T::doRefreshColl, &T::snapToCentralPiece, &T::solvedCenter, &T::centralPiece,
                 &T::snapToSolved>();
}

void JigSawGrid::onWake() {
    SeatCell::onWake();
    if (!jigSawPuzzle) jigSawPuzzle = object().componentAbove<JigSawPuzzle>();
}

void JigSawGrid::onDrop(PointerEvent& event) {
    // A full cell refuses as well, so a drop does not push out the piece that lies there.
    if (input::touches().size() > 1 || !gridActive || gridOccupied) return;
    if (!jigSawPuzzle->allowDrag || jigSawPuzzle->puzzleSolved || !event.dragged) return;
    auto* piece = event.dragged->tag == PuzzleTag::Piece ? event.dragged->component<JigSawPiece>() : nullptr;
    if (!piece) return;
    take(*piece);
    jigSawPuzzle->verifySolved();
}

void JigSawGrid::describe(Type<JigSawGrid>& type) {
    type.base<SeatCell>().members<&JigSawGrid::jigSawPuzzle>().member<&JigSawGrid::occupant>("jigSawPieceOnGrid");
}
