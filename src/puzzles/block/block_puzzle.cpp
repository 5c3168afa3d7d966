/*
 * Decides which pieces lie on which cells and from that whether the puzzle is solved. A cell
 * claims the first piece whose probe touches it, and the probe then records the cell if the claim
 * names its own piece. A piece is solved when all its probes sit on cells it holds, and judging
 * combines those results over the cells or the pieces. Claims and probe records point at each
 * other, so they have to be cleared together.
 */
#include "puzzles/block/block_puzzle.h"

#include "engine/engine.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/sprite_renderer.h"

using namespace engine;

namespace {

bool severalFingers() {
    return input::touches().size() > 1;
}

}  // namespace

void BlockPuzzle::onFrame() {
    if (resetAskedFor(Key::F)) {
        logInfo("Debug:Block resetPuzzle()");
        resetPuzzle();
    }
    if (input::pressed(Key::G)) {
        logInfo("Debug:Block snapToSolved()");
        snapToSolved(true);
    }
}

void BlockPuzzle::refreshAllGrids() {
    if (puzzleSolved) return;  // A release that was still to come must not undo the solution.
    // Ends a refresh still under way, so that two of them do not switch the cells on and off in
    // turn.
    stop("refreshAllGridsCall");
    start("refreshAllGridsCall", refreshAllGridsCall());
}

Routine BlockPuzzle::refreshAllGridsCall() {
    refreshingGrids = true;
    for (const Ref<PuzzleCell>& cell : grids) cell->activateGrid(false);
    // Once cleared, a probe gets its cell back only through onOverlapBegin. The cells therefore
    // spend a frame off and then a frame on before verifySolved looks at the result.
    for (BlockPiece* piece : piecesAs<BlockPiece>()) piece->clearColliders();
    co_await nextFrame();
    for (const Ref<PuzzleCell>& cell : grids) cell->activateGrid(true);
    co_await nextFrame();
    refreshingGrids = false;
    verifySolved();
}

Routine BlockPuzzle::judge() {
    for (int frame = 0; frame < 3; ++frame) co_await nextFrame();
    if (solveByGrid) {
        co_await judgeCells();
    } else {
        co_await judgePieces(snapToGrid);
    }
}

Routine BlockPuzzle::judgeCells() {
    for (BlockPiece* piece : piecesAs<BlockPiece>()) {
        piece->verifyPieceSolved();
        // The mark is taken off whether or not the piece fits, so the sound belongs only to a
        // piece dropped since the last judging.
        if (std::exchange(piece->lastDragged, false) && piece->pieceSolved) playSnapSound();
    }
    co_await nextFrame();

    const std::vector<BlockGrid*> cells = cellsAs<BlockGrid>();
    // Each cell must be exempt or covered. With allowOverflow the covering piece may have probes
    // off the board; without it that piece must itself be solved. For example, three covered cells
    // and one exempt cell pass with an overhanging piece only if allowOverflow is set. A puzzle
    // with no cells counts as solved.
    puzzleSolved = std::all_of(cells.begin(), cells.end(), [this](const BlockGrid* cell) {
        return cell->ignoreSolved || (cell->blockPieceOnGrid && (allowOverflow || cell->blockPieceOnGrid->pieceSolved));
    });
}

void BlockPuzzle::onUnsolved() {
    for (BlockPiece* piece : piecesAs<BlockPiece>()) {
        // A piece that fits is still lined up with its cell although the puzzle as a whole is not
        // solved.
        if (snapToGrid && piece->pieceSolved) piece->snapPieceToGrid();
    }
}

// Deactivates every piece, then places it: either on the cell its snap probe last recorded, or at
// the anchor of its defaultSolveGrid with its local rotation reset. In the second case a piece
// without a defaultSolveGrid stays where it is.
void BlockPuzzle::snapToSolved(bool defaultSolve) {
    for (BlockPiece* piece : piecesAs<BlockPiece>()) {
        piece->activatePiece(false);
        if (!defaultSolve) {
            piece->snapPieceToGrid();
        } else if (piece->defaultSolveGrid) {
            placeAtOriginOf(piece->object(), piece->defaultSolveGrid->anchor());
            piece->object().setLocalRotation({});
        }
    }
}

void BlockPuzzle::describe(Type<BlockPuzzle>& type) {
    using T = BlockPuzzle;
    type.base<StrewnPuzzle>()
        .members<&T::snapToGrid, &T::allowOverflow, &T::refreshingGrids, &T::refreshAllGrids, &T::snapToSolved>();
}

void BlockGrid::onWake() {
    // This override hides the base version, so the base set-up has to be called by hand.
    PuzzleCell::onWake();
    if (!blockPuzzle) blockPuzzle = object().componentAbove<BlockPuzzle>();
}

void BlockGrid::breakGrid() {
    gridOccupied = false;
    pieceOnGrid = nullptr;
    blockPieceOnGrid = nullptr;
}

void BlockGrid::onOverlapBegin(Collider2D& other) {
    auto* piece = pieceOfProbe<BlockPiece>(other);
    // An occupied cell ignores newcomers; the first piece keeps it until breakGrid frees it.
    if (!piece || !blockPuzzle->takesContacts() || !gridActive || gridOccupied) return;
    gridOccupied = true;
    pieceOnGrid = piece->object();
    blockPieceOnGrid = piece;
}

void BlockGrid::onOverlapEnd(Collider2D& other) {
    // Only the piece that holds the cell can free it by leaving; another one brushing past changes
    // nothing.
    if (gridActive && gridOccupied && blockPieceOnGrid == pieceOfProbe<BlockPiece>(other)) breakGrid();
}

void BlockGrid::describe(Type<BlockGrid>& type) {
    type.base<PuzzleCell>().members<&BlockGrid::blockPuzzle, &BlockGrid::blockPieceOnGrid, &BlockGrid::breakGrid>();
}

void BlockPieceCollider::onWake() {
    if (!piece) piece = object().componentAbove<BlockPiece>();
    if (!coll) coll = object().require<CircleCollider2D>();
}

void BlockPieceCollider::cleanColl() {
    // The cell is freed first, while the pointer to it is still there.
    if (overBlockGrid) overBlockGrid->breakGrid();
    overBlockGrid = nullptr;
    overGrid = nullptr;
    isOverGrid = false;
}

void BlockPieceCollider::activateColl(bool activate) {
    coll->setEnabled(activate);
    // The probe keeps its record of the cell here, unlike in cleanColl. verifyPieceSolved still
    // fails meanwhile, because the freed cell no longer names the piece.
    if (!activate && overBlockGrid) overBlockGrid->breakGrid();
}

void BlockPieceCollider::onOverlapBegin(Collider2D& other) {
    auto* cell = other.object().tag == PuzzleTag::Cell ? other.object().component<BlockGrid>() : nullptr;
    if (!cell || !piece->blockPuzzle->takesContacts()) return;
    // This counts on the cell having made its claim first: a cell not yet claimed fails the test
    // too, and the probe then records nothing.
    if (cell->blockPieceOnGrid != piece) return cell->breakGrid();  // Two pieces on one cell: neither gets it.
    overBlockGrid = cell;
    overGrid = cell->object();
    isOverGrid = true;
    piece->verifyPieceSolved();
}

void BlockPieceCollider::describe(Type<BlockPieceCollider>& type) {
    using T = BlockPieceCollider;
    type.members<&T::piece, &T::coll, &T::isOverGrid, &T::overGrid, &T::overBlockGrid, &T::cleanColl,
                 &T::activateColl>();
}

void BlockPiece::onWake() {
    if (!blockPuzzle) blockPuzzle = object().componentAbove<BlockPuzzle>();
    const std::vector<SpriteRenderer*> sprites = object().componentsBelow<SpriteRenderer>();
    // Sprites assigned beforehand are kept, whereas the box colliders are always collected anew
    // from the piece's own object.
    if (pieceSprites.empty()) pieceSprites.assign(sprites.begin(), sprites.end());
    const std::vector<BoxCollider2D*> boxes = object().components<BoxCollider2D>();
    boxColliders.assign(boxes.begin(), boxes.end());
}

void BlockPiece::setPointable(bool pointable) {
    for (const Ref<BoxCollider2D>& box : boxColliders) box->setEnabled(pointable);
}

void BlockPiece::setLayer(int layerOrder) {
    for (const Ref<SpriteRenderer>& sprite : pieceSprites) sprite->sortingOrder = layerOrder;
}

void BlockPiece::updateLayer() {
    // A piece being dragged, or just turned without being solved, goes on top. The turn counts for
    // one update only, after which the piece sinks like the rest. Solved pieces lie at 0.
    if (dragging || (rotating && !pieceSolved)) {
        setLayer(blockPuzzle->topLayer());
        rotating = false;
        return;
    }
    for (const Ref<SpriteRenderer>& sprite : pieceSprites)
        sprite->sortingOrder = pieceSolved ? 0 : lowered(sprite->sortingOrder);
}

void BlockPiece::verifyPieceSolved() {
    auto onOwnCell = [this](const auto& probe) {
        // isOverGrid is tested first because overBlockGrid is null while it is false; the two are
        // set and cleared together.
        return probe->isOverGrid && probe->overBlockGrid->blockPieceOnGrid == this;
    };
    // One stray probe is enough to fail: with 3 probes and 2 of them on held cells the piece is
    // not solved. A piece without probes passes.
    pieceSolved = ignoreSolve || std::all_of(pieceColliders.begin(), pieceColliders.end(), onOwnCell);
}

void BlockPiece::clearColliders() {
    for (const Ref<BlockPieceCollider>& probe : pieceColliders) probe->cleanColl();
}

void BlockPiece::snapPieceToGrid() {
    if (!snapCollider || !snapCollider->overGrid) return;
    // The probe's local offset is taken off the cell's position: a cell at (5, 2) and an offset of
    // (1, 0) put the piece at (4, 2).
    object().setPosition(snapCollider->overGrid->position() - snapCollider->object().localPosition());
}

void BlockPiece::onPointerPress(PointerEvent& event) {
    // A press that comes during a drag, with a second finger down or outside play ends the drag
    // instead of starting a new one.
    !playing() || dragging || severalFingers() ? stopDrag() : notePress(event);
}

void BlockPiece::onDragBegin(PointerEvent&) {
    if (!playing() || dragging || !blockPuzzle->allowDrag) return stopDrag();
    if (pieceActive) lift();
}

void BlockPiece::onDragMove(PointerEvent&) {
    if (!pieceActive || !dragging) return;
    if (severalFingers()) return stopDrag();
    followPointer();
}

void BlockPiece::onDragEnd(PointerEvent&) {
    if (!blockPuzzle->allowDrag) return;
    // Set even if the drag was already stopped, for instance by a second finger; judgeCells reads
    // it to choose which piece may sound.
    lastDragged = true;
    if (dragging) stopDrag();
}

void BlockPiece::onPointerClick(PointerEvent&) {
    // The order matters: noteTap is reached only in play, with no drag and at most one finger, but
    // it is called even where turning is not allowed.
    if (!playing() || dragging || severalFingers() || !noteTap() || !blockPuzzle->allowClickRotate) return;
    // Each accepted tap is a quarter turn about the pivot, or about the piece's own position if it
    // has none.
    object().rotateAround((rotationPivot ? *rotationPivot : object()).position(), object().forward(), -90);
    // Must be set before the layers are updated, since updateLayer reads it to bring the turned
    // piece to the top.
    rotating = true;
    blockPuzzle->updatePiecesLayers();
    blockPuzzle->playSnapSound();
}

void BlockPiece::describe(Type<BlockPiece>& type) {
    using T = BlockPiece;
    type.base<PuzzlePiece>();
    type.members<&T::blockPuzzle, &T::defaultSolveGrid, &T::pieceSprites, &T::rotationPivot, &T::snapCollider,
                 &T::pieceColliders, &T::boxColliders, &T::rotating, &T::lastDragged, &T::clearColliders,
                 &T::snapPieceToGrid>();
}
