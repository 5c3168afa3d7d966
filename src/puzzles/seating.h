#pragma once

#include "puzzles/puzzle.h"

namespace engine {
class SpriteRenderer;
}

class SeatCell;

// In the jigsaw and the sliding puzzle a piece lies on one cell, and each of the two keeps a record of the other.

class SeatedPiece : public PuzzlePiece {
public:
    engine::Ref<engine::SpriteRenderer> spriteRender;  ///< Its own when empty.
    engine::Ref<engine::BoxCollider2D> boxCollider;    ///< For the pointer; its own when empty.
    engine::Ref<SeatCell> conectToGrid;                ///< Where it must lie to be solved, if that matters.

    bool isAttachedToGrid = false;
    engine::Ref<engine::Object> attachedToGrid;
    engine::Ref<SeatCell> seat;

    virtual void attachGridToPiece(SeatCell& grid);
    /// Leaves its cell and, outside a reset, goes among the loose pieces without moving.
    virtual void breakGrid();
    void setLayer(int layerOrder) override;

    static void describe(engine::Type<SeatedPiece>& type);

protected:
    void onWake() override;
    void setPointable(bool pointable) override;
};

class SeatCell : public PuzzleCell, public engine::DropHandler {
public:
    engine::Ref<SeatedPiece> occupant;

    void breakPiece();
    /// The cell's own record only; the piece first leaves the cell that it was on.
    void attachPieceToGrid(SeatedPiece& piece);
    /// Moves the piece, or else the occupant, onto the anchor, and has it record the cell.
    void snapPieceToGrid(SeatedPiece* piece = nullptr);
    /// Both of these.
    void take(SeatedPiece& piece);
    virtual void updateLinkOn();
    virtual void updateLinkOff();

    void onOverlapEnd(engine::Collider2D& other) override;

    static void describe(engine::Type<SeatCell>& type);

protected:
    virtual Puzzle& puzzle() const = 0;
    /// Whether a piece stays attached when it is dragged off.
    virtual bool holdsOn() const = 0;
    void vacate() override { breakPiece(); }
    /// During a reset a free cell takes the piece that lies on it.
    void grabDuringReset(const engine::Collider2D& other);
};
