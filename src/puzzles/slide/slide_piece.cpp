/*
 * Turns pointer events on a piece into moves over the cells, by drag or by tap. A press claims the
 * shared currentPiece and, where links are in use, starts a search for the cells the piece may go
 * to. The release hands the claim to lastPiece, which drag end and click then test, so the release
 * has to come before both. A search takes several frames, so the steps that need its result run as
 * routines that wait for it. A small component at the end turns a follower on and off as a piece's
 * dragging changes.
 */
#include "puzzles/slide/slide_piece.h"

#include "engine/engine.h"
#include "engine/render/sprite_renderer.h"
#include "puzzles/slide/slide_grid.h"
#include "shell/cameras/followers.h"
#include "shell/feedback/console_msg.h"

using namespace engine;

namespace {

constexpr const char* outOfReachLine = "Your player can't reach this piece!";
// One round of blinks lasts 3 * (0.15 + 0.25) = 1.2 seconds, plus a frame.
constexpr int blinksPerCycle = 3;
constexpr float blinkOnTime = 0.15f, blinkOffTime = 0.25f;

}  // namespace

void SlidePiece::onWake() {
    SeatedPiece::onWake();
    if (!slidePuzzle) slidePuzzle = object().componentAbove<SlidePuzzle>();
    for (const Object* child : object().children()) {
        if (!borderFlash && child->active()) borderFlash = child->component<SpriteRenderer>();
    }
}

// The statics are shared by every sliding puzzle, so a piece that goes must not keep them.
void SlidePiece::onDisable() {
    SeatedPiece::onDisable();
    // Another piece may be the pressed one at this moment, and its claim stays.
    if (currentPiece == this) currentPiece = nullptr;
    isClickSliding = false;
}

// Null when the piece has no seat, or one that is not a SlideGrid.
SlideGrid* SlidePiece::cell() const {
    return dynamic_cast<SlideGrid*>(seat.get());
}

void SlidePiece::activatePiece(bool active) {
    SeatedPiece::activatePiece(active);
    stop("holdToSnapBack");
    holdSnapBack = false;
    // A piece made active starts out of reach, except the reach piece itself; the others wait for
    // a search to mark them.
    if (active) inReach = slidePuzzle->useReachMode && slidePuzzle->reachPiece == this;
}

void SlidePiece::updateLayer() {
    // Dragging counts before being seated, so a piece lifted from its cell is still drawn on top.
    setLayer(dragging ? slidePuzzle->topLayer() : isAttachedToGrid ? 0 : lowered(spriteRender->sortingOrder));
}

// The first call wins, so later moves can't change the cell that a reset puts the piece back on.
void SlidePiece::setInitialGrid(SlideGrid& grid) {
    if (!initialGrid) initialGrid = grid;
}

void SlidePiece::setReach(bool isInReach) {
    inReach = isInReach;
    if (!borderFlash) return;
    // A stopped routine does not get to its own last lines, so the colour is put to off here.
    stop("flashGreenCall");
    borderFlash->color = colorOff;
    if (inReach) start("flashGreenCall", flashGreenCall());
}

Routine SlidePiece::flashGreenCall() {
    borderFlash->setEnabled(true);
    // Looked at once a round, so a drag that begins in mid round lets the remaining blinks run
    // out.
    while (inReach && !dragging) {
        borderFlash->color = colorOn;
        co_await nextFrame();
        for (int blink = 0; blink < blinksPerCycle; ++blink) {
            borderFlash->color = colorOn;
            co_await seconds(blinkOnTime);
            borderFlash->color = colorOff;
            co_await seconds(blinkOffTime);
        }
    }
    borderFlash->setEnabled(false);
}

void SlidePiece::onPointerPress(PointerEvent& event) {
    SlidePuzzle& board = *slidePuzzle;
    // A new search would replace the one under way, so presses are refused until that one has
    // finished.
    if (!playing() || dragging || board.updatingLinks || board.calculateReached) return;
    if (!reachable()) return Console_Msg::instance->Show(outOfReachLine);
    // A second pointer must not take the claim from the piece already held.
    if (currentPiece) return;

    currentPiece = this;
    lastPiece = nullptr;
    notePress(event);
    if (board.linkDepth <= 0) return;
    // A loose piece has no cell to search from. The cells found for an earlier piece are dropped
    // and the bypass flag stands in for them.
    board.byPassAllowedGrids = !isAttachedToGrid;
    if (!isAttachedToGrid) return board.allowedGrids.clear();
    board.searchFrom(cell(), linkDepth, pieceObstacle);
    // Comes after the search has started: updatingLinks is then set, so the flash is accepted
    // while the allowed cells are still unknown.
    board.flashGrids(true, board.longPressTime);
}

void SlidePiece::onDragBegin(PointerEvent&) {
    if (!slidePuzzle->allowDragSlide) return stopDrag();
    if (!playing() || dragging || slidePuzzle->calculateReached || currentPiece != this || !reachable() ||
        !pieceActive) {
        return;
    }
    // Forgets the cell entered in an earlier drag, or snapBack could send the piece there.
    if (slidePuzzle->snapBackOnHover) slidePuzzle->snapBackOnHoverToGrid = nullptr;
    lift();
    stop("dragUpdate");
    if (useUpdateMode) start("dragUpdate", dragUpdate());
}

void SlidePiece::onDragMove(PointerEvent&) {
    if (currentPiece != this) return;
    const SlidePuzzle& board = *slidePuzzle;
    // A seated piece with nowhere to go is held at its parent's origin instead of following the
    // pointer.
    if (board.snapBackToGrid && board.linkDepth > 0 && isAttachedToGrid && board.allowedGrids.empty()) {
        object().setLocalPosition(Vec3(0));
    } else if (!dragging) {
        stopDrag();
    } else if (!useUpdateMode && pieceActive) {
        followPointer();
    }
}

Routine SlidePiece::dragUpdate() {
    // If useUpdateMode is turned off during a drag, this loop ends and onDragMove takes over the
    // following.
    while (dragging && useUpdateMode) {
        if (pieceActive) followPointer();
        co_await nextFrame();
    }
}

void SlidePiece::onPointerRelease(PointerEvent&) {
    if (currentPiece == this) {
        lastPiece = std::exchange(currentPiece, nullptr);
        if (slidePuzzle->flashAllowedGrids) slidePuzzle->flashGrids(false, 0);
    } else if (!currentPiece && !slidePuzzle->calculateReached) {
        slidePuzzle->updateReachedPieces();
    }
}

void SlidePiece::onDragEnd(PointerEvent&) {
    if (currentPiece || lastPiece != this || !dragging) return;
    if (!slidePuzzle->allowDragSlide || slidePuzzle->puzzleSolved || !pieceActive) return;
    stopDrag();
    stop("dragUpdate");
    stop("holdToSnapBack");
    if (slidePuzzle->snapBackToGrid) start("holdToSnapBack", holdToSnapBack());
}

// Leaves a cell time to take the piece: a frame, the rest of any search, and another frame. If
// holdSnapBack was set meanwhile the return is dropped, and the exchange clears it so that it
// counts once.
Routine SlidePiece::holdToSnapBack() {
    co_await nextFrame();
    co_await slidePuzzle->untilLinksKnown();
    co_await nextFrame();
    if (!std::exchange(holdSnapBack, false)) snapBack();
}

void SlidePiece::snapBack() {
    stop("holdToSnapBack");
    holdSnapBack = false;
    // The hovered cell comes before the piece's own. When neither applies nothing has moved, so
    // there is nothing to verify.
    if (Ref<SlideGrid> hovered = slidePuzzle->snapBackOnHoverToGrid; hovered && slidePuzzle->snapBackOnHover) {
        hovered->take(*this);
        hovered->object().send("snapBackToTrigger");
    } else if (slidePuzzle->snapBackToGrid && isAttachedToGrid) {
        seat->snapPieceToGrid(this);
    } else {
        return;
    }
    slidePuzzle->verifySolved();
}

void SlidePiece::onPointerClick(PointerEvent&) {
    if (!playing() || currentPiece || lastPiece != this || !reachable() || dragging || !noteTap()) return;
    if (slidePuzzle->allowClickSlide && slidePuzzle->linkDepth > 0 && !isClickSliding) startSlide();
}

void SlidePiece::doQuickSlide() {
    slidePuzzle->byPassAllowedGrids = false;
    // One step and obstacle class 0, whatever the piece's own settings, so the search stops at
    // direct neighbours.
    slidePuzzle->searchFrom(cell(), 1, 0);
    startSlide();
}

void SlidePiece::startSlide() {
    slide.stop();
    isClickSliding = true;
    slide = start(clickSlide());
}

Routine SlidePiece::clickSlide() {
    co_await slidePuzzle->untilLinksKnown();
    // The flag may have been cleared during the wait, as onDisable does, and the move is then
    // called off.
    if (!isClickSliding) co_return;

    const SlidePuzzle::Cells& allowed = slidePuzzle->allowedGrids;
    if (allowed.empty()) {
        logInfo("CRUSH -> {}", object().name);
    } else {
        // The list runs from near to far, so this takes the nearest cell without avoidSlide. With
        // A avoided and B and C not, B is taken; if all are avoided, A is.
        auto preferred = std::find_if(allowed.begin(), allowed.end(), [](const auto& to) { return !to->avoidSlide; });
        (preferred != allowed.end() ? *preferred : allowed.front())->take(*this);
        slidePuzzle->verifySolved();
    }
    co_await nextFrame();
    isClickSliding = false;
}

void SlidePiece::describe(Type<SlidePiece>& type) {
    using T = SlidePiece;
    type.base<SeatedPiece>().member<&T::seat>("attachedToSlideGrid");
    type.members<&T::currentPiece, &T::lastPiece, &T::isClickSliding, &T::slidePuzzle, &T::initialGrid, &T::linkDepth,
                 &T::pieceObstacle, &T::useUpdateMode, &T::borderFlash, &T::colorOn, &T::colorOff, &T::inReach,
                 &T::holdSnapBack, &T::setInitialGrid, &T::setReach, &T::doQuickSlide, &T::snapBack>();
}

void FollowPieceDrag::onFrame() {
    Follower* follower = followGameObj ? static_cast<Follower*>(followGameObj.get()) : followObj.get();
    if (!follower || !(followAfterDrag || followOnDrag) || isDragging == piece->dragging) return;
    isDragging = piece->dragging;
    // With followAfterDrag set, dragging gives true != true, so the follower rests, and letting go
    // gives false != true, so it moves. Without it the follower moves during the drag. If both
    // options are set, followAfterDrag decides.
    follower->isFollowing = isDragging != followAfterDrag;
}

void FollowPieceDrag::describe(Type<FollowPieceDrag>& type) {
    using T = FollowPieceDrag;
    type.members<&T::piece, &T::followGameObj, &T::followObj, &T::followAfterDrag, &T::followOnDrag, &T::isDragging>();
}
