/*
 * Turns overlaps and drops into moves on a cell of the sliding puzzle. While the puzzle searches
 * for links, overlaps between cells fill `linkedGrids` and `reachedPieces`; otherwise a piece's
 * probe can mark the cell for a snap back or, with `linkOnHover`, seat the piece as it passes. A
 * drop takes the other path: it waits for the search, tests the cell against the puzzle's
 * `allowedGrids`, seats the piece and then asks for the solved check. The flashing runs apart from
 * this, in routines stopped by name.
 */
#include "puzzles/slide/slide_grid.h"

#include "engine/engine.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "puzzles/slide/slide_piece.h"

using namespace engine;

namespace {

constexpr double flashSpeed = 5;  ///< Rises and falls a second.
constexpr float fadeRate = 10;
constexpr float restDistance = 1e-5f;

bool isObstacle(const Collider2D& collider) {
    return taggedOwner(collider, PuzzleTag::Link, PuzzleTag::Obstacle) != nullptr;
}

}  // namespace

void SlideGrid::onWake() {
    SeatCell::onWake();
    if (!slidePuzzle) slidePuzzle = object().componentAbove<SlidePuzzle>();
    if (!gridSprite) gridSprite = object().require<SpriteRenderer>();
}

SlidePiece* SlideGrid::piece() const {
    return dynamic_cast<SlidePiece*>(occupant.get());
}

void SlideGrid::activateGrid(bool active) {
    SeatCell::activateGrid(active);
    linkedGrids.clear();
    // An obstacle still lying here sets this again when switching the cell on renews its contact.
    blockedGrid = false;
}

// Off first: links that an earlier search left on would report nothing.
void SlideGrid::updateLinkOn() {
    updateLinkOff();
    linkedGrids.clear();
    reachedPieces.clear();
    SeatCell::updateLinkOn();
}

void SlideGrid::updateLinkOff() {
    alreadyLinked = false;
    SeatCell::updateLinkOff();
}

void SlideGrid::onOverlapBegin(Collider2D& other) {
    if (isObstacle(other)) {
        blockedGrid = true;
        if (piece()) piece()->doQuickSlide();
    }
    if (Object* owner = taggedOwner(other, PuzzleTag::Link, PuzzleTag::Cell)) {
        auto* neighbour = owner->component<SlideGrid>();
        // Links also touch outside a search, and those contacts are ignored. With a `linkDepth` of
        // 0 no neighbours are recorded at all.
        if (neighbour && !slidePuzzle->resetingPuzzle && slidePuzzle->linkDepth > 0) recordNeighbour(*neighbour);
    }
    grabDuringReset(other);

    auto* entering = pieceOfProbe<SlidePiece>(other);
    if (!entering || !slidePuzzle->inPlay()) return;
    if (slidePuzzle->snapBackOnHover && (gridOccupied ? occupant == entering : !blockedGrid && allowed())) {
        slidePuzzle->snapBackOnHoverToGrid = this;
    }
    if (slidePuzzle->linkOnHover) stepOnHover(*entering);
}

void SlideGrid::onOverlapEnd(Collider2D& other) {
    if (isObstacle(other)) blockedGrid = false;
    SeatCell::onOverlapEnd(other);
}

void SlideGrid::recordNeighbour(SlideGrid& neighbour) {
    const int obstacleClass = slidePuzzle->pieceObstacle;
    const bool admits =
        !neighbour.blockedGrid && (obstacleClass == 0 || !neighbour.gridObstacles.contains(obstacleClass));
    // A free neighbour that admits the piece becomes a way onward, while an occupied one only
    // yields its piece below. With a `pieceObstacle` of 2, a free neighbour whose `gridObstacles`
    // holds 2 enters neither list; with 0 that list is not consulted. The `contains` tests keep
    // repeated contacts from adding duplicates.
    if (admits && !neighbour.pieceOnGrid && !linkedGrids.contains(&neighbour)) linkedGrids.push_back(neighbour);
    if (neighbour.piece() && !reachedPieces.contains(neighbour.piece())) reachedPieces.push_back(neighbour.piece());
}

void SlideGrid::stepOnHover(SlidePiece& entering) {
    // Only a dragged piece that already has a cell can be sent back. A piece without one may still
    // settle on a free cell outside `allowedGrids`, through the branch below.
    if ((gridOccupied || !allowed()) && entering.isAttachedToGrid && entering.dragging) {
        entering.stopDrag();
        entering.snapBack();
        slidePuzzle->flashGrids(false, 0);
    } else if (!gridOccupied) {
        attachPieceToGrid(entering);
        entering.attachGridToPiece(*this);
        // Changes the parent without placing the piece at the anchor, as `snapPieceToGrid` would,
        // so a piece being dragged is not pulled from the pointer.
        entering.object().setParent(anchor());
        slidePuzzle->updateAllLinkedGrids(this, false);
    }
}

void SlideGrid::onDrop(PointerEvent& event) {
    auto* dropped = event.dragged ? event.dragged->component<SlidePiece>() : nullptr;
    if (!dropped || (SlidePiece::currentPiece && SlidePiece::lastPiece != dropped)) return;
    if (!dropped->dragging || !gridActive || !slidePuzzle->allowDragSlide || slidePuzzle->puzzleSolved) return;

    // Hovering has already seated the piece by now, so only the check is left.
    if (slidePuzzle->linkOnHover) return slidePuzzle->verifySolved();
    if (gridOccupied || dropped->object().tag != PuzzleTag::Piece) return;
    dropped->holdSnapBack = true;
    // A second drop replaces a wait still running, so two routines do not both seat a piece here.
    stop("waitToSnapGrid");
    start("waitToSnapGrid", waitToSnapGrid(dropped));
}

Routine SlideGrid::waitToSnapGrid(Ref<SlidePiece> dropped) {
    // `allowedGrids` can be relied on only after the search has ended. A `linkDepth` of 0 or
    // `byPassAllowedGrids` lifts the test altogether.
    co_await slidePuzzle->untilLinksKnown();
    if (slidePuzzle->linkDepth > 0 && !slidePuzzle->byPassAllowedGrids && !allowed()) {
        dropped->holdSnapBack = false;
        co_return;
    }
    take(*dropped);
    co_await nextFrame();
    slidePuzzle->verifySolved();
}

void SlideGrid::flashGreen(bool flash, float tempo) {
    stop("flashGreenCall");
    stop("Timer_Flashing");
    // Set before `flashGreenCall` starts, because its loop runs only while this holds.
    flashing = flash;
    gridSprite->color = colorNormal;
    if (flash && tempo > 0) start("Timer_Flashing", Timer_Flashing(tempo));
    if (flash) start("flashGreenCall", flashGreenCall());
}

Routine SlideGrid::flashGreenCall() {
    while (flashing) {
        // A triangle wave: at 0.1 s the phase is 0.5 and the blend 0.5, at 0.2 s the phase is 1
        // and the blend 1, and at 0.4 s both are back at 0.
        auto phase = static_cast<float>(std::fmod(gameTime() * flashSpeed, 2.0));
        gridSprite->color = lerp(colorNormal, colorAllowed, 1 - std::abs(phase - 1));
        co_await nextFrame();
    }
    // Each step covers a share of what remains, 20% for a frame of 0.02 s, so the colour nears its
    // goal without landing on it. The threshold is what ends the loop.
    while (glm::distance(gridSprite->color.vec(), colorNormal.vec()) >= restDistance) {
        gridSprite->color = lerp(gridSprite->color, colorNormal, frameTime() * fadeRate);
        co_await nextFrame();
    }
}

Routine SlideGrid::Timer_Flashing(float duration) {
    co_await seconds(duration);
    flashing = false;
}

void SlideGrid::describe(Type<SlideGrid>& type) {
    using T = SlideGrid;
    type.base<SeatCell>().member<&T::occupant>("slidePieceOnGrid");
    type.members<&T::slidePuzzle, &T::gridSprite, &T::colorAllowed, &T::colorNormal, &T::avoidSlide, &T::gridObstacles,
                 &T::blockedGrid, &T::flashing, &T::linkedGrids, &T::reachedPieces, &T::alreadyLinked,
                 &T::flashGreen>();
}
