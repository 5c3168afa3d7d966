#pragma once

#include "puzzles/seating.h"
#include "puzzles/slide/slide_puzzle.h"

class FollowGameObj;
class FollowObj;

/// A piece of the sliding puzzle. In the whole game one is pressed at a time.
class SlidePiece : public SeatedPiece {
public:
    static inline engine::Ref<SlidePiece> currentPiece;  ///< From its press to its release.
    static inline engine::Ref<SlidePiece> lastPiece;     ///< From its release to the next press.
    static inline bool isClickSliding = false;

    engine::Ref<SlidePuzzle> slidePuzzle;  ///< The nearest above it when empty.
    engine::Ref<SlideGrid> initialGrid;
    int linkDepth = SlidePuzzle::usualDepth;
    int pieceObstacle = 0;                            ///< Its class, which a cell may refuse; 0 for none.
    bool useUpdateMode = false;                       ///< Follows in every frame, not only on drag events.
    engine::Ref<engine::SpriteRenderer> borderFlash;  ///< Blinks while it is in reach; its first child's when empty.
    engine::Color colorOn{1, 1, 1, 1}, colorOff{1, 1, 1, 0};

    bool inReach = false;
    bool holdSnapBack = false;  ///< A cell is taking it, so it must not go back.

    SlideGrid* cell() const;
    void activatePiece(bool active) override;
    void verifyPieceSolved() override { pieceSolved = !conectToGrid || ignoreSolve || conectToGrid == seat; }
    void updateLayer() override;
    void setInitialGrid(SlideGrid& grid);
    void setReach(bool isInReach);
    void doQuickSlide();  ///< An obstacle pushes it to a free neighbour.
    void snapBack();

    void onPointerPress(engine::PointerEvent& event) override;
    void onPointerRelease(engine::PointerEvent&) override;
    void onPointerClick(engine::PointerEvent&) override;
    void onDragBegin(engine::PointerEvent&) override;
    void onDragMove(engine::PointerEvent&) override;
    void onDragEnd(engine::PointerEvent&) override;

    static void describe(engine::Type<SlidePiece>& type);

private:
    void onWake() override;
    void onDisable() override;
    Puzzle& puzzle() const override { return *slidePuzzle; }

    bool reachable() const { return inReach || !slidePuzzle->useReachMode; }
    void startSlide();
    engine::Routine clickSlide();
    engine::Routine holdToSnapBack();
    engine::Routine dragUpdate();
    engine::Routine flashGreenCall();

    engine::RoutineHandle slide;
};

/// Has a follower move only while a piece is dragged, or only while it is not.
class FollowPieceDrag : public engine::Component {
public:
    engine::Ref<SlidePiece> piece;
    engine::Ref<FollowGameObj> followGameObj;
    engine::Ref<FollowObj> followObj;  ///< Counts only without `followGameObj`.
    bool followAfterDrag = false;
    bool followOnDrag = false;

    bool isDragging = false;

    static void describe(engine::Type<FollowPieceDrag>& type);

private:
    void onFrame() override;
};
