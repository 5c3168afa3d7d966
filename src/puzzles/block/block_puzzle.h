#pragma once

#include "puzzles/puzzle.h"

namespace engine {
class CircleCollider2D;
class SpriteRenderer;
}  // namespace engine

class BlockPiece;

/// Shaped pieces that must be fitted onto a board. Who holds which cell is found anew after every release, from the
/// contacts of the pieces' probes; a cell must hear a contact before its probe, so give it the lower `contactOrder`.
class BlockPuzzle : public StrewnPuzzle {
public:
    bool snapToGrid = false;     ///< A piece that lies wholly on the board is moved exactly onto its cells.
    bool allowOverflow = false;  ///< A cell counts even when its piece hangs over the edge.

    bool refreshingGrids = false;

    void refreshAllGrids();
    void snapToSolved(bool defaultSolve);
    bool takesContacts() const { return refreshingGrids && inPlay(); }

    static void describe(engine::Type<BlockPuzzle>& type);

private:
    void onFrame() override;
    void showSolved() override { snapToSolved(true); }
    void settleSolved() override { snapToSolved(false); }
    engine::Routine judge() override;
    engine::Routine judgeCells();
    void onUnsolved() override;
    engine::Routine refreshAllGridsCall();
};

class BlockGrid : public PuzzleCell {
public:
    engine::Ref<BlockPuzzle> blockPuzzle;  ///< The nearest above it when empty.
    engine::Ref<BlockPiece> blockPieceOnGrid;

    void breakGrid();

    void onOverlapBegin(engine::Collider2D& other) override;
    void onOverlapEnd(engine::Collider2D& other) override;

    static void describe(engine::Type<BlockGrid>& type);

private:
    void onWake() override;
    void vacate() override { breakGrid(); }
};

/// A piece has one of these for each cell that it covers.
class BlockPieceCollider : public engine::Component, public engine::Overlap2DListener {
public:
    engine::Ref<BlockPiece> piece;               ///< The nearest above it when empty.
    engine::Ref<engine::CircleCollider2D> coll;  ///< Its own when empty.

    bool isOverGrid = false;
    engine::Ref<engine::Object> overGrid;
    engine::Ref<BlockGrid> overBlockGrid;

    void cleanColl();
    void activateColl(bool activate);

    void onOverlapBegin(engine::Collider2D& other) override;

    static void describe(engine::Type<BlockPieceCollider>& type);

private:
    void onWake() override;
};

class BlockPiece : public PuzzlePiece {
public:
    engine::Ref<BlockPuzzle> blockPuzzle;                            ///< The nearest above it when empty.
    engine::Ref<BlockGrid> defaultSolveGrid;                         ///< Where it lies, unturned, in a loaded solution.
    engine::List<engine::Ref<engine::SpriteRenderer>> pieceSprites;  ///< All on and below it when empty.
    engine::Ref<engine::Object> rotationPivot;                       ///< Itself when empty.
    /// The probe that is brought onto its cell. Its offset is not turned with the piece, so keep it at the origin.
    engine::Ref<BlockPieceCollider> snapCollider;
    engine::List<engine::Ref<BlockPieceCollider>> pieceColliders;

    engine::List<engine::Ref<engine::BoxCollider2D>> boxColliders;
    bool rotating = false;
    bool lastDragged = false;

    void setLayer(int layerOrder) override;
    void updateLayer() override;
    void verifyPieceSolved() override;
    void clearColliders();
    void snapPieceToGrid();

    void onPointerPress(engine::PointerEvent& event) override;
    void onPointerRelease(engine::PointerEvent&) override { blockPuzzle->refreshAllGrids(); }
    void onPointerClick(engine::PointerEvent&) override;
    void onDragBegin(engine::PointerEvent&) override;
    void onDragMove(engine::PointerEvent&) override;
    void onDragEnd(engine::PointerEvent&) override;

    static void describe(engine::Type<BlockPiece>& type);

private:
    void onWake() override;
    Puzzle& puzzle() const override { return *blockPuzzle; }
    void setPointable(bool pointable) override;
};
