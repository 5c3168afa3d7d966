#pragma once

#include "puzzles/puzzle.h"

class SlideGrid;
class SlidePassage;
class SlidePiece;

/// Pieces that move over a graph of cells. Two cells are neighbours when a link collider of one touches the other;
/// those are switched on for two frames whenever the ways open to a piece are wanted.
class SlidePuzzle : public Puzzle {
public:
    using Cells = engine::List<engine::Ref<SlideGrid>>;
    static constexpr int usualDepth = -1;

    engine::Ref<engine::Camera> customCamera;  ///< The main camera when empty.
    bool allowDragSlide = false;
    bool snapBackToGrid = false;   ///< A piece that no cell takes goes back to its own.
    bool linkOnHover = false;      ///< A dragged piece steps from cell to cell as it enters them.
    bool snapBackOnHover = false;  ///< It goes back to the last allowed cell that it entered.
    int linkDepth = 0;             ///< Steps in one move; 0 allows any free cell, and no taps.
    bool allowClickSlide = false;
    bool flashAllowedGrids = false;
    bool useReachMode = false;  ///< Only the pieces beside where `reachPiece` can go may be moved.
    engine::Ref<SlidePiece> reachPiece;
    bool resetIfSolved = false;
    bool getAuto = false;  ///< Fills the lists that are empty from the objects below it.
    engine::List<engine::Ref<SlidePassage>> passages;
    bool sendTriggerOnEnable = false;

    engine::Ref<SlideGrid> snapBackOnHoverToGrid;
    bool byPassAllowedGrids = false;  ///< The pressed piece lies on no cell, and may go to any.
    // What the next search is asked, and what the last one found.
    engine::Ref<SlideGrid> initialGridlink;
    int currentLinkDepth = 0;
    int pieceObstacle = 0;
    bool calculateReached = false;
    bool updatingLinks = false;
    Cells allowedGrids;
    engine::List<engine::Ref<SlidePiece>> reachedPieces;

    void snapToSolved(bool defaultSolve = false);
    void updateAllLinkedGrids(SlideGrid* grid, bool reached);
    /// Searches from a piece's cell with that many steps and that obstacle class.
    void searchFrom(SlideGrid* grid, int depth, int obstacleClass, bool reached = false);
    void updateReachedPieces();
    void flashGrids(bool activate, float delay);
    void flashAllGrids(bool activate);
    void sendTriggerSolved() { sendSolveMessages(); }
    void triggerOnEnable() { sendSolveMessages(); }
    engine::Routine untilLinksKnown();
    const engine::Camera& camera() const override;

    static void describe(engine::Type<SlidePuzzle>& type);

private:
    void onWake() override;
    void onEnable() override;
    void onFrame() override;
    void showSolved() override { snapToSolved(); }
    bool resetsWhenSolved() const override { return resetIfSolved; }
    void beginReset() override;
    engine::Routine putBack(PuzzlePiece& piece) override;
    void endReset() override;
    engine::Routine judge() override;
    void onUnsolved() override { updateReachedPieces(); }

    engine::Routine updateAllLinkedGridsCall();
    void findAllowedCells();
    void markReachedPieces();
    engine::Routine delayFlashGrids(float delay);

    Cells swapAGrids, swapBGrids;  ///< The search's frontier, and its next.
};
