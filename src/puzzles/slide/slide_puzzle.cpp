/*
 * Finds the cells a piece may move to, judges the puzzle and puts it back at a reset. A search is
 * asked for through searchFrom or updateAllLinkedGrids, which raise updatingLinks and start a
 * routine; it has the cells gather their links, walks them into allowedGrids and lowers the flag.
 * Code that needs the result waits on untilLinksKnown first. In reach mode the same search,
 * started from reachPiece, also decides which pieces may be moved. There is one set of results, so
 * a new search replaces the one before it.
 */
#include "puzzles/slide/slide_puzzle.h"

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "puzzles/slide/slide_grid.h"
#include "puzzles/slide/slide_passage.h"
#include "puzzles/slide/slide_piece.h"

using namespace engine;

namespace {

constexpr std::size_t cheatFingers = 10;

// Found is the type looked for and Listed the type the list holds, so a list of a base type can be
// filled with one kind of piece. A list with even one entry is left as it is.
template <class Found, class Listed>
void gatherIfEmpty(const Object& root, List<Ref<Listed>>& list) {
    if (!list.empty()) return;
    for (Found* found : root.componentsBelow<Found>()) list.push_back(found);
}

}  // namespace

const Camera& SlidePuzzle::camera() const {
    return customCamera ? *customCamera : Puzzle::camera();
}

void SlidePuzzle::onWake() {
    if (!getAuto) return;
    gatherIfEmpty<SlidePiece>(object(), pieces);
    gatherIfEmpty<SlideGrid>(object(), grids);
    gatherIfEmpty<SlidePassage>(object(), passages);
}

void SlidePuzzle::onEnable() {
    // A search that the screen's going cut short would refuse every press from then on.
    const bool searchCutShort = std::exchange(updatingLinks, false);
    // Lowered before the base class runs, since doing it later would also wipe out a search begun
    // from there.
    calculateReached = false;
    Puzzle::onEnable();
    if (sendTriggerOnEnable && puzzleSolved) triggerOnEnable();
    if (!firstTime && inPlay() && (searchCutShort || useReachMode)) verifySolved();
}

void SlidePuzzle::onFrame() {
    // Goes on for F and J together or for exactly ten touches; nine or eleven do nothing.
    if (!(input::pressed(Key::F) && input::pressed(Key::J)) && input::touches().size() != cheatFingers) return;
    logInfo("Cheat Snap");
    snapToSolved();
    puzzleSolved = true;
    sendTriggerSolved();
}

void SlidePuzzle::beginReset() {
    for (const Ref<SlidePassage>& passage : passages) passage->resetPosition();
    allowedGrids.clear();
}

Routine SlidePuzzle::putBack(PuzzlePiece& piece) {
    if (!resetPosition) co_return;
    // The cast is to a reference, so a piece of another kind throws instead of giving null.
    const Ref<SlideGrid>& home = dynamic_cast<SlidePiece&>(piece).initialGrid;
    // The deck comes before the home cell, which may be empty in that case. With neither, the
    // piece is only hung below the puzzle again.
    if (resetToDeck || home) {
        placeAtOriginOf(piece.object(), resetToDeck ? &looseParent() : home->anchor());
    } else {
        piece.object().setParent(&object());
    }
}

void SlidePuzzle::endReset() {
    // A drag end or click still to come from before the reset then finds no piece that matches.
    SlidePiece::currentPiece = SlidePiece::lastPiece = nullptr;
    // With no cell to start from, the cells go through their link update but no allowed cells are
    // looked for.
    if (linkDepth > 0) updateAllLinkedGrids(nullptr, false);
    flashAllGrids(false);
    verifySolved();
}

Routine SlidePuzzle::judge() {
    co_await nextFrame();
    if (solveByGrid) {
        puzzleSolved = everyCellFilled();
    } else {
        co_await judgePieces(false);
    }
}

void SlidePuzzle::snapToSolved(bool) {
    for (SlidePiece* piece : piecesAs<SlidePiece>()) {
        piece->activatePiece(false);
        // A piece without a target cell is switched off but stays where it lies.
        if (piece->conectToGrid) placeAtOriginOf(piece->object(), piece->conectToGrid->anchor());
    }
}

// Depth and class are stored for the routine to read. A direct call of updateAllLinkedGrids
// therefore runs with those of the search before.
void SlidePuzzle::searchFrom(SlideGrid* grid, int depth, int obstacleClass, bool reached) {
    currentLinkDepth = depth;
    pieceObstacle = obstacleClass;
    updateAllLinkedGrids(grid, reached);
}

void SlidePuzzle::updateReachedPieces() {
    if (!useReachMode || puzzleSolved) return;
    // In reach mode reachPiece has to be set.
    searchFrom(reachPiece->cell(), reachPiece->linkDepth, reachPiece->pieceObstacle, true);
}

void SlidePuzzle::updateAllLinkedGrids(SlideGrid* grid, bool reached) {
    stop("updateAllLinkedGridsCall");
    initialGridlink = linkDepth > 0 ? grid : nullptr;
    // Added to the flag, not assigned, so a reach search stopped above is not lost: the search
    // that replaces it still marks the pieces.
    calculateReached |= reached;
    // A reach piece that lies on no cell is searched for from the cell it began on.
    if (reached && !initialGridlink) initialGridlink = reachPiece->initialGrid;
    // Raised before the routine starts, so a caller that asks straight afterwards already sees a
    // search under way.
    updatingLinks = true;
    start("updateAllLinkedGridsCall", updateAllLinkedGridsCall());
}

Routine SlidePuzzle::updateAllLinkedGridsCall() {
    // A piece left at usualDepth (-1) takes the puzzle's depth: with 3 here it gets 3 steps, while
    // a piece set to 1 keeps its single step.
    if (currentLinkDepth == usualDepth) currentLinkDepth = linkDepth;
    if (linkDepth == 0) {
        allowedGrids.clear();
        initialGridlink = nullptr;
        for (SlideGrid* cell : cellsAs<SlideGrid>()) cell->linkedGrids.clear();
        // Without links nothing is out of reach.
        for (SlidePiece* piece : piecesAs<SlidePiece>()) piece->inReach |= calculateReached;
        calculateReached = false;
    } else {
        for (SlideGrid* cell : cellsAs<SlideGrid>()) cell->updateLinkOn();
        // Links come from colliders touching, so they are read only after these frames.
        co_await nextFrame();
        co_await nextFrame();
        if (initialGridlink) findAllowedCells();
        for (SlideGrid* cell : cellsAs<SlideGrid>()) cell->updateLinkOff();
        // Has to follow findAllowedCells, whose result it reads. The exchange uses up the request,
        // so the next ordinary search leaves the marks alone.
        if (std::exchange(calculateReached, false)) markReachedPieces();
        if (flashAllowedGrids && linkOnHover && !resetingPuzzle) flashGrids(true, 0);
    }
    co_await nextFrame();
    updatingLinks = false;
}

// Breadth first. A cell's links never lead to an occupied cell, so no way passes through one.
void SlidePuzzle::findAllowedCells() {
    allowedGrids.clear();
    swapAGrids = {initialGridlink};
    // Each pass is one step. In a free row B, C, D beside the start, a depth of 2 takes B and then
    // C, and leaves D out. An empty frontier ends the walk early.
    for (int steps = 0; steps < currentLinkDepth && !swapAGrids.empty(); ++steps) {
        swapBGrids.clear();
        for (const Ref<SlideGrid>& from : swapAGrids) {
            for (const Ref<SlideGrid>& next : from->linkedGrids) {
                // Marked when first met, so a cell with two ways to it is listed once and a ring
                // of cells can't keep the walk going.
                if (std::exchange(next->alreadyLinked, true)) continue;
                allowedGrids.push_back(next);
                swapBGrids.push_back(next);
            }
        }
        std::swap(swapAGrids, swapBGrids);
    }
}

void SlidePuzzle::markReachedPieces() {
    reachedPieces.clear();
    // Pieces beside the starting cell count too, even if no cell is allowed.
    if (initialGridlink) reachedPieces = initialGridlink->reachedPieces;
    for (SlideGrid* cell : cellsAs<SlideGrid>()) {
        for (const Ref<SlidePiece>& beside : cell->reachedPieces) {
            if (allowedGrids.contains(cell) && !reachedPieces.contains(beside)) reachedPieces.push_back(beside);
        }
    }
    // Called with false as well, which takes away marks from an earlier search.
    for (SlidePiece* piece : piecesAs<SlidePiece>())
        piece->setReach(reachedPieces.contains(piece) || reachPiece == piece);
}

Routine SlidePuzzle::untilLinksKnown() {
    while (updatingLinks) co_await nextFrame();
}

void SlidePuzzle::flashAllGrids(bool activate) {
    if (initialGridlink) initialGridlink->flashGreen(activate, 0);
    for (SlideGrid* cell : cellsAs<SlideGrid>()) {
        // Switching off goes to every cell, because allowedGrids may have changed since they were
        // lit.
        if (!activate || allowedGrids.contains(cell)) cell->flashGreen(activate, 0);
    }
}

void SlidePuzzle::flashGrids(bool activate, float delay) {
    stop("delayFlashGrids");
    flashAllGrids(false);
    // An empty result is accepted while a search runs, as the delayed flash waits for the new one.
    if (!activate || !flashAllowedGrids || (allowedGrids.empty() && !updatingLinks)) return;
    if (delay == 0) return flashAllGrids(true);
    start("delayFlashGrids", delayFlashGrids(delay));
}

Routine SlidePuzzle::delayFlashGrids(float delay) {
    co_await seconds(delay);
    // The delay can be shorter than the search.
    co_await untilLinksKnown();
    flashAllGrids(true);
}

void SlidePuzzle::describe(Type<SlidePuzzle>& type) {
    using T = SlidePuzzle;
    type.base<Puzzle>();
    type.members<&T::customCamera, &T::allowDragSlide, &T::snapBackToGrid, &T::linkOnHover, &T::snapBackOnHover,
                 &T::snapBackOnHoverToGrid, &T::linkDepth, &T::allowClickSlide, &T::flashAllowedGrids, &T::useReachMode,
                 &T::reachPiece, &T::resetIfSolved, &T::byPassAllowedGrids, &T::initialGridlink, &T::allowedGrids,
                 &T::reachedPieces, &T::getAuto, &T::passages, &T::sendTriggerOnEnable, &T::pieceObstacle,
                 &T::calculateReached, &T::updatingLinks, &T::currentLinkDepth>();
    type.members<&T::snapToSolved, &T::updateAllLinkedGrids, &T::updateReachedPieces, &T::flashGrids, &T::flashAllGrids,
                 &T::sendTriggerSolved, &T::triggerOnEnable>();
}
