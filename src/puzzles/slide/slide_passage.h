#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
}

class SlideGrid;
class SlidePiece;
class SlidePuzzle;

/// A gate or a bridge. Its animator's "Flag" chooses its state, and each move must end with the event `animFinished`.
/// The game is held while it moves; a move for a piece that left a cell comes before one for a piece that entered.
class SlidePassage : public engine::Component {
public:
    enum State { Off, On, Toggle };
    enum Cause { Leave, Enter };

    static inline bool isWaitingLeave = false, isWaitingEnter = false;

    engine::Ref<SlidePuzzle> slidePuzzle;    ///< The nearest above it when empty.
    engine::Ref<engine::Object> initialPos;  ///< Where it rests; where it stands when empty.
    engine::Ref<engine::Animator> animator;
    bool reverseAnim = false;  ///< "Flag" after a reset.
    engine::AudioClipRef trueSound, falseSound, toggleSound, startSound, finishedSound;

    engine::Vec3 initialPosition;
    bool firstTime = true;
    bool isMoving = false;

    void triggerPassage(int flag, int type);
    void setAnimator(int flag);
    void resetPosition();
    void animFinished();

    static void describe(engine::Type<SlidePassage>& type);

private:
    void onWake() override;
    void onDisable() override;
    bool needsMove(int flag) const;
    void giveGameBack();
    engine::Routine triggerLeave(int flag);
    engine::Routine triggerEnter(int flag);
};

/// Watches a cell, and moves a passage when the cell is occupied or left.
class SlideGridTrigger : public engine::Component {
public:
    engine::Ref<SlidePuzzle> slidePuzzle;  ///< The nearest above it when empty.
    engine::Ref<SlideGrid> slideGrid;      ///< Its object's when empty.
    engine::Ref<SlidePassage> slidePassage;
    engine::Ref<SlidePiece> onlySlidePiece;
    bool triggerIfOccupied = false, triggerOnLeave = false;
    int occupy = SlidePassage::On, leave = SlidePassage::Off;
    bool occupyAllGrids = false;  ///< Only when all of `grids` are occupied.
    bool leaveAllGrids = false;   ///< Only when none of them is.
    engine::List<engine::Ref<SlideGridTrigger>> grids;
    bool triggerOnSnapBack = false;

    bool isOccupied = false;
    bool snapTrig = false;

    void snapBackToTrigger() { snapTrig |= triggerOnSnapBack; }

    static void describe(engine::Type<SlideGridTrigger>& type);

private:
    void onWake() override;
    void onFrame() override;
    engine::Routine triggerAction() { return request(SlidePassage::Enter, occupy, occupyAllGrids); }
    engine::Routine triggerLeave() { return request(SlidePassage::Leave, leave, leaveAllGrids); }
    engine::Routine request(SlidePassage::Cause cause, int flag, bool allMustAgree);
};
