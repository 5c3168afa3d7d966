/*
 * Moves passages when watched cells are occupied or left, and holds the game in `Mode::Busy`
 * meanwhile. A `SlideGridTrigger` notices the change in its cell and calls `triggerPassage`, which
 * starts a waiting routine; that one either begins the animation or, if the passage already stands
 * right, gives the game back. The animation's end arrives as `animFinished`. The waiting flags are
 * static, so a leave on one passage also delays an enter on another.
 */
#include "puzzles/slide/slide_passage.h"

#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "puzzles/slide/slide_grid.h"
#include "puzzles/slide/slide_piece.h"
#include "shell/game/control_0.h"
#include "shell/game/gui_control.h"

using namespace engine;

namespace {

constexpr const char* stateParameter = "Flag";

void play(const AudioClipRef& sound) {
    if (sound) Gui_Control::instance->Play_Sound(sound);
}

/// During a pause, the mode that it will give back. A passage goes on frame by frame, and must not end the pause.
int& gameMode() {
    return Control_0::gamePaused ? Control_0::gameModePrevious : Control_0::gameMode;
}

}  // namespace

void SlidePassage::onWake() {
    if (!slidePuzzle) slidePuzzle = object().componentAbove<SlidePuzzle>();
    if (!animator) animator = object().require<Animator>();
    // Taken once, so that waking again after the passage has moved does not change where a reset
    // puts it.
    if (std::exchange(firstTime, false)) initialPosition = (initialPos ? *initialPos : object()).position();
}

// Its routines and its animation stop with it, and nothing else would give the game back.
void SlidePassage::onDisable() {
    if (isMoving && gameMode() == Mode::Busy) gameMode() = Mode::Play;
    isWaitingLeave = isWaitingEnter = false;
}

void SlidePassage::resetPosition() {
    // Runs while `isMoving` still tells whether this passage holds the game; clearing that first
    // would leave the mode at `Busy`.
    onDisable();
    animator->setEnabled(false);
    animator->rebind();
    // Written after the rebind, so that it holds whatever the rebind does to the parameters.
    animator->setBool(stateParameter, reverseAnim);
    object().setPosition(initialPosition);
    isMoving = false;
    animator->setEnabled(true);
}

void SlidePassage::triggerPassage(int flag, int type) {
    if (type == Enter) start(triggerEnter(flag));
    if (type == Leave) start(triggerLeave(flag));
}

bool SlidePassage::needsMove(int flag) const {
    // With "Flag" true, `Off` and `Toggle` need a move and `On` does not; with it false, `On` and
    // `Toggle` do.
    return flag == Toggle || flag == (animator->getBool(stateParameter) ? Off : On);
}

void SlidePassage::giveGameBack() {
    // A piece's arrival is still to be handled, and its routine will give the game back itself or
    // through `animFinished`.
    if (isWaitingEnter) return;
    slidePuzzle->updateReachedPieces();
    if (gameMode() == Mode::Busy) gameMode() = Mode::Play;
}

Routine SlidePassage::triggerLeave(int flag) {
    isWaitingLeave = true;
    while (isMoving) co_await nextFrame();
    // Leaves `isWaitingLeave` set, which keeps a waiting enter back until `animFinished` clears
    // it.
    if (needsMove(flag)) co_return setAnimator(flag);
    giveGameBack();
    isWaitingLeave = false;
}

Routine SlidePassage::triggerEnter(int flag) {
    isWaitingEnter = true;
    // Gives a leave from the same step time to raise its flag, as `request` may itself hold it
    // back for a frame.
    for (int frame = 0; frame < 3; ++frame) co_await nextFrame();
    while (isMoving || isWaitingLeave) co_await nextFrame();
    // Has to be cleared before `giveGameBack`, which does nothing while it is set.
    isWaitingEnter = false;
    needsMove(flag) ? setAnimator(flag) : giveGameBack();
}

void SlidePassage::setAnimator(int flag) {
    if (flag < Off || flag > Toggle) return;
    // Takes over only from `Play`, so any other mode stays as it is.
    if (gameMode() == Mode::Play) gameMode() = Mode::Busy;
    isMoving = true;
    play(startSound);
    animator->setBool(stateParameter, flag == Toggle ? !animator->getBool(stateParameter) : flag == On);
    play(flag == Toggle ? toggleSound : flag == On ? trueSound : falseSound);
}

void SlidePassage::animFinished() {
    // An animation that ends before the first wake or during a reset makes no sound and does not
    // touch the game's mode.
    if (firstTime || slidePuzzle->resetingPuzzle) return;
    play(finishedSound);
    isMoving = isWaitingLeave = false;
    giveGameBack();
}

void SlidePassage::describe(Type<SlidePassage>& type) {
    using T = SlidePassage;
    type.members<&T::isWaitingLeave, &T::isWaitingEnter, &T::slidePuzzle, &T::initialPos, &T::animator, &T::reverseAnim,
                 &T::trueSound, &T::falseSound, &T::toggleSound, &T::startSound, &T::finishedSound, &T::initialPosition,
                 &T::firstTime, &T::isMoving, &T::triggerPassage, &T::setAnimator, &T::resetPosition,
                 &T::animFinished>();
}

void SlideGridTrigger::onWake() {
    if (!slidePuzzle) slidePuzzle = object().componentAbove<SlidePuzzle>();
    if (!slideGrid) slideGrid = object().require<SlideGrid>();
}

void SlideGridTrigger::onFrame() {
    if ((!isOccupied || snapTrig) && slideGrid->gridOccupied) {
        // Returns before `isOccupied` is set, so a wrong piece is looked at again each frame, and
        // its leaving triggers nothing.
        if (onlySlidePiece && onlySlidePiece != slideGrid->piece()) return;
        isOccupied = true;
        snapTrig = false;
        if (triggerIfOccupied) start(triggerAction());
    } else if (isOccupied && !slideGrid->gridOccupied) {
        isOccupied = false;
        if (triggerOnLeave) start(triggerLeave());
    }
}

Routine SlideGridTrigger::request(SlidePassage::Cause cause, int flag, bool allMustAgree) {
    if (slidePuzzle && slidePuzzle->resetingPuzzle) co_return;
    if (allMustAgree) {
        // Lets the other watchers run their own `onFrame`, whatever their order, before their
        // `isOccupied` is compared.
        co_await nextFrame();
        for (const Ref<SlideGridTrigger>& watcher : grids) {
            // An enter needs them all occupied and a leave needs them all free: with two of three
            // occupied, neither passes. An empty list lets both through.
            if (watcher->isOccupied != (cause == SlidePassage::Enter)) co_return;
        }
    }
    slidePassage->triggerPassage(flag, cause);
}

void SlideGridTrigger::describe(Type<SlideGridTrigger>& type) {
    using T = SlideGridTrigger;
    type.members<&T::isOccupied, &T::slidePuzzle, &T::slideGrid, &T::slidePassage, &T::onlySlidePiece,
                 &T::triggerIfOccupied, &T::triggerOnLeave, &T::occupy, &T::leave, &T::occupyAllGrids,
                 &T::leaveAllGrids, &T::grids, &T::triggerOnSnapBack, &T::snapTrig, &T::snapBackToTrigger>();
}
