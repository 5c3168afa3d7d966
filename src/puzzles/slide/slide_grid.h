#pragma once

#include "puzzles/seating.h"
#include "puzzles/slide/slide_puzzle.h"

/// A cell of the sliding puzzle.
class SlideGrid : public SeatCell {
public:
    engine::Ref<SlidePuzzle> slidePuzzle;            ///< The nearest above it when empty.
    engine::Ref<engine::SpriteRenderer> gridSprite;  ///< What flashes; its own when empty.
    engine::Color colorAllowed = engine::Color::bytes(0, 255, 33);
    engine::Color colorNormal = engine::Color::bytes(255, 255, 255, 0);
    bool avoidSlide = false;          ///< A tap or a push chooses it only when there is no other.
    engine::List<int> gridObstacles;  ///< The classes of pieces that may not enter.

    bool blockedGrid = false;  ///< An obstacle lies on it.
    bool flashing = false;
    // What it found out while the links were on.
    SlidePuzzle::Cells linkedGrids;
    engine::List<engine::Ref<SlidePiece>> reachedPieces;
    bool alreadyLinked = false;  ///< The search has been here.

    SlidePiece* piece() const;
    void activateGrid(bool active) override;
    void updateLinkOn() override;
    void updateLinkOff() override;
    /// With a `tempo` of 0 it flashes until it is told to stop.
    void flashGreen(bool flash, float tempo);

    void onOverlapBegin(engine::Collider2D& other) override;
    void onOverlapEnd(engine::Collider2D& other) override;
    void onDrop(engine::PointerEvent& event) override;

    static void describe(engine::Type<SlideGrid>& type);

private:
    void onWake() override;
    Puzzle& puzzle() const override { return *slidePuzzle; }
    bool holdsOn() const override { return slidePuzzle->snapBackToGrid; }

    bool allowed() const { return slidePuzzle->allowedGrids.contains(this); }
    void recordNeighbour(SlideGrid& neighbour);
    void stepOnHover(SlidePiece& entering);
    engine::Routine waitToSnapGrid(engine::Ref<SlidePiece> dropped);
    engine::Routine flashGreenCall();
    engine::Routine Timer_Flashing(float duration);
};
