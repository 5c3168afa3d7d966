#pragma once

#include "puzzles/seating.h"

class JigSawPiece;

/// A jigsaw. With `solveByGrid` any piece may fill any cell; without, each piece must lie against its neighbours.
class JigSawPuzzle : public StrewnPuzzle {
public:
    static inline engine::Ref<JigSawPiece> currentPiece;  ///< The one that the pointer drags.

    engine::Ref<engine::Camera> customCamera;  ///< The main camera when empty.
    bool hideCursorDragging = false;
    bool dragConnected = false;      ///< Pieces that have locked together move together.
    bool snapBackToGrid = false;     ///< A piece that is dropped beside the cells goes back to its own.
    bool snapRelativePiece = false;  ///< The right neighbour locks on when it is touched.
    bool doRefreshColl = false;      ///< The check finds all edge contacts anew.
    /// The finished picture forms around `centralPiece`, under `solvedCenter`, whose `DragSprite` is then switched on.
    bool snapToCentralPiece = false;
    engine::Ref<engine::Object> solvedCenter, centralPiece;

    void snapToSolved();
    const engine::Camera& camera() const override;

    static void describe(engine::Type<JigSawPuzzle>& type);

private:
    void onEnable() override;
    void onFrame() override;
    void showSolved() override;
    void settleSolved() override { snapToSolved(); }
    void beginReset() override;
    engine::Routine putBack(PuzzlePiece& piece) override;
    engine::Routine judge() override;
};

class JigSawGrid : public SeatCell {
public:
    engine::Ref<JigSawPuzzle> jigSawPuzzle;  ///< The nearest above it when empty.

    void onOverlapBegin(engine::Collider2D& other) override { grabDuringReset(other); }
    void onDrop(engine::PointerEvent& event) override;

    static void describe(engine::Type<JigSawGrid>& type);

private:
    void onWake() override;
    Puzzle& puzzle() const override { return *jigSawPuzzle; }
    bool holdsOn() const override { return jigSawPuzzle->snapBackToGrid; }
};
