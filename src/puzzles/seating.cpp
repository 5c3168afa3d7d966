/*
 * Keeps the two-way record between a piece and the cell it lies on. Seating has two halves:
 * `attachPieceToGrid` writes the cell's side, then `snapPieceToGrid` moves the piece to the anchor
 * and has it write its own side through `attachGridToPiece`. Either side can end the bond, since
 * `breakGrid` and `breakPiece` each call the other.
 */
#include "puzzles/seating.h"

#include "engine/engine.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/sprite_renderer.h"

using namespace engine;

void SeatedPiece::onWake() {
    if (!spriteRender) spriteRender = object().require<SpriteRenderer>();
    if (!boxCollider) boxCollider = object().require<BoxCollider2D>();
}

void SeatedPiece::setPointable(bool pointable) {
    boxCollider->setEnabled(pointable);
}

void SeatedPiece::setLayer(int layerOrder) {
    spriteRender->sortingOrder = layerOrder;
}

void SeatedPiece::attachGridToPiece(SeatCell& grid) {
    seat = grid;
    attachedToGrid = grid.object();
    isAttachedToGrid = true;
    setLayer(0);
}

void SeatedPiece::breakGrid() {
    // The flag drops before the cell is told, so when `breakPiece` calls back here, the second
    // call returns at once instead of recursing.
    if (!std::exchange(isAttachedToGrid, false)) return;
    if (seat && seat->occupant == this) seat->breakPiece();
    if (!puzzle().resetingPuzzle) object().setParent(&puzzle().looseParent());
    seat = nullptr;
    attachedToGrid = nullptr;
}

void SeatedPiece::describe(Type<SeatedPiece>& type) {
    using T = SeatedPiece;
    type.base<PuzzlePiece>()
        .members<&T::spriteRender, &T::boxCollider, &T::conectToGrid, &T::isAttachedToGrid, &T::attachedToGrid,
                 &T::attachGridToPiece, &T::breakGrid>();
}

void SeatCell::breakPiece() {
    if (!std::exchange(gridOccupied, false)) return;
    if (occupant && occupant->seat == this) occupant->breakGrid();
    occupant = nullptr;
    pieceOnGrid = nullptr;
}

void SeatCell::attachPieceToGrid(SeatedPiece& piece) {
    // Must come first: it frees the cell that the piece was on, even if that is this one, and the
    // lines below then fill the record afresh.
    piece.breakGrid();
    gridOccupied = true;
    occupant = piece;
    pieceOnGrid = piece.object();
}

void SeatCell::snapPieceToGrid(SeatedPiece* piece) {
    if (piece) occupant = piece;
    if (!occupant) return;
    placeAtOriginOf(occupant->object(), anchor());
    occupant->attachGridToPiece(*this);
    // Silent for pieces seated by `grabDuringReset`, and once the puzzle is solved.
    if (puzzle().inPlay()) puzzle().playSnapSound();
}

void SeatCell::take(SeatedPiece& piece) {
    attachPieceToGrid(piece);
    snapPieceToGrid();
}

void SeatCell::grabDuringReset(const Collider2D& other) {
    auto* piece = pieceOfProbe<SeatedPiece>(other);
    if (piece && puzzle().resetingPuzzle && !gridOccupied) take(*piece);
}

void SeatCell::onOverlapEnd(Collider2D& other) {
    // Leaving the screen ends every overlap, but moves no piece.
    if (!object().activeInHierarchy() || !gridOccupied || holdsOn()) return;
    // Another piece may brush past an occupied cell, so it is freed only when the one leaving is
    // its occupant.
    if (occupant == pieceOfProbe<SeatedPiece>(other)) breakPiece();
}

void SeatCell::updateLinkOn() {
    switchTaggedChildren(object(), PuzzleTag::Link, true);
}

void SeatCell::updateLinkOff() {
    switchTaggedChildren(object(), PuzzleTag::Link, false);
}

void SeatCell::describe(Type<SeatCell>& type) {
    using T = SeatCell;
    type.base<PuzzleCell>()
        .members<&T::breakPiece, &T::attachPieceToGrid, &T::snapPieceToGrid, &T::updateLinkOn, &T::updateLinkOff>();
}
