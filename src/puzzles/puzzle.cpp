/*
 * Carries the sequence that the puzzles share: reset, play, check, solved. A reset puts the pieces
 * out of action and back in place, empties the cells, then wakes cells and pieces on separate
 * frames. A check lets the concrete puzzle judge, then either reports failure or settles the
 * solved state and sends the messages. Both are named routines: starting one again cancels its
 * earlier run, and no check starts during a reset.
 */
#include "puzzles/puzzle.h"

#include "engine/engine.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/camera.h"
#include "shell/game/control_0.h"
#include "shell/game/gui_control.h"

using namespace engine;

namespace {

constexpr int lowestResetLayer = 1000;
constexpr int turnSteps = 12;

}  // namespace

Object* taggedOwner(const Collider2D& collider, const char* tag, const char* parentTag) {
    Object* parent = collider.object().parent();
    // Both tags must match; a collider without a parent gives null.
    return collider.object().tag == tag && parent && parent->tag == parentTag ? parent : nullptr;
}

void switchTaggedChildren(Object& parent, const char* tag, bool on) {
    // Walks a copy, in case switching a child changes the list.
    for (Object* child : std::vector(parent.children())) {
        if (child->tag == tag) child->setActive(on);
    }
}

void placeAtOriginOf(Object& object, Object* parent) {
    object.setParent(parent);
    object.setLocalPosition(Vec3(0));
}

void PuzzlePiece::activatePiece(bool active) {
    pieceSolved = dragging = false;
    pieceActive = active;
    setPointable(active);
}

void PuzzlePiece::stopDrag() {
    // Cleared before the layers are renewed, since a piece still marked as dragged may be kept on
    // top.
    dragging = false;
    setPointable(pieceActive);
    puzzle().updatePiecesLayers();
}

// A screen that goes in the middle of a drag sends no drag end.
void PuzzlePiece::onDisable() {
    if (dragging && !object().doomed()) stopDrag();
}

const Camera& PuzzlePiece::dragCamera() const {
    return puzzle().camera();
}

bool PuzzlePiece::playing() {
    return Control_0::gameMode == Mode::Play;
}

void PuzzlePiece::notePress(const PointerEvent& press) {
    pressStart = static_cast<float>(gameTime());
    grab(press, pieceActive);
}

bool PuzzlePiece::noteTap() {
    pressEnd = static_cast<float>(gameTime());
    // With a `longPressTime` of 0.3, a press at 10.0 that is let go at 10.2 is a tap; let go at
    // 10.5 it is not.
    return pressEnd - pressStart <= puzzle().longPressTime;
}

void PuzzlePiece::lift() {
    dragging = true;
    puzzle().updatePiecesLayers();
    setPointable(false);
}

void PuzzlePiece::describe(Type<PuzzlePiece>& type) {
    using T = PuzzlePiece;
    type.base<Draggable>()
        .members<&T::ignoreSolve, &T::pieceActive, &T::pieceSolved, &T::pressStart, &T::pressEnd, &T::activatePiece,
                 &T::stopDrag, &T::verifyPieceSolved, &T::setLayer, &T::updateLayer>();
}

void PuzzleCell::onWake() {
    if (!gridCollider) gridCollider = object().require<BoxCollider2D>();
}

void PuzzleCell::activateGrid(bool active) {
    // Off while the cell is emptied, even if it is to be on afterwards, so that no contact fills
    // it again in between.
    gridCollider->setEnabled(false);
    vacate();
    gridCollider->setEnabled(active);
    gridActive = active;
}

void PuzzleCell::describe(Type<PuzzleCell>& type) {
    using T = PuzzleCell;
    type.members<&T::gridCollider, &T::ignoreSolved, &T::gridActive, &T::gridOccupied, &T::pieceOnGrid,
                 &T::activateGrid>();
}

void Puzzle::onStart() {
    puzzleSolved && !resetsWhenSolved() ? showSolved() : resetPuzzle();
    // Set last: until then `onEnable` does nothing, so a puzzle is not reset before it has
    // started.
    firstTime = false;
}

void Puzzle::onEnable() {
    if (firstTime) return;
    // A reset that was cut short by switching the screen off has left the pieces dead.
    const bool cutShort = std::exchange(resetingPuzzle, false);
    // A solved puzzle is reset only if both settings ask for it, and is otherwise shown solved. An
    // unsolved one is reset on request or after a broken reset, and otherwise stays as it was
    // left.
    if (puzzleSolved ? resetOnEnable && resetsWhenSolved() : resetOnEnable || cutShort) {
        resetPuzzle();
    } else if (puzzleSolved) {
        showSolved();
    }
}

void Puzzle::resetPuzzle() {
    stop("resetPuzzleCall");
    start("resetPuzzleCall", resetPuzzleCall());
}

Routine Puzzle::resetPuzzleCall() {
    resetingPuzzle = true;
    puzzleSolved = false;
    piecesNum = pieces.count();
    gridsNum = grids.count();
    beginReset();
    for (int i = 0; i < pieces.count(); ++i) {
        PuzzlePiece& piece = *pieces[i];
        piece.activatePiece(false);
        // Five pieces get the layers 1005 down to 1001, and `topLayer` then gives 1006, above them
        // all.
        piece.setLayer(lowestResetLayer + piecesNum - i);
        co_await putBack(piece);
    }
    for (const Ref<PuzzleCell>& cell : grids) cell->activateGrid(false);

    co_await nextFrame();
    for (const Ref<PuzzleCell>& cell : grids) cell->activateGrid(true);
    co_await nextFrame();
    for (const Ref<PuzzlePiece>& piece : pieces) piece->activatePiece(true);
    co_await nextFrame();
    // Held until a frame after the pieces wake, so that contacts made by the reset itself can be
    // told from moves and no check begins.
    resetingPuzzle = false;
    endReset();
}

void Puzzle::verifySolved() {
    stop("verifySolvedCall");
    if (!resetingPuzzle) start("verifySolvedCall", verifySolvedCall());
}

Routine Puzzle::verifySolvedCall() {
    // Stays false until `judge` finds otherwise, also when a newer check cuts this one off.
    puzzleSolved = false;
    co_await judge();
    if (!puzzleSolved) co_return onUnsolved();

    if (doSolveSound) Gui_Control::instance->Play_Sound(solvedSnd);
    settleSolved();
    sendSolveMessages();
}

bool Puzzle::everyCellFilled() const {
    // Without any cells this is true.
    return std::all_of(grids.begin(), grids.end(),
                       [](const auto& cell) { return cell->pieceOnGrid || cell->ignoreSolved; });
}

Routine Puzzle::judgePieces(bool thorough) {
    bool allSolved = true;
    // With the second of three pieces wrong, a quick check ends there, while a thorough one also
    // brings the third up to date. Each piece takes a frame, and its verdict is read after that
    // frame, so a contact in between still counts.
    for (int i = 0; i < pieces.count() && (allSolved || thorough); ++i) {
        pieces[i]->verifyPieceSolved();
        co_await nextFrame();
        allSolved &= pieces[i]->pieceSolved;
    }
    puzzleSolved = allSolved;
}

void Puzzle::sendSolveMessages() {
    for (const Ref<Object>& target : solveTargets) {
        if (sendTrigger && target) target->send("Trigger_Verb", "Trigger", Delivery::Required);
    }
    if (sendObjCustom) sendCustomMessage(solveTargets, runCustom, argument);
}

void Puzzle::updatePiecesLayers() {
    for (const Ref<PuzzlePiece>& piece : pieces) piece->updateLayer();
}

const Camera& Puzzle::camera() const {
    return *mainCamera();
}

int Puzzle::topLayer() const {
    return lowestResetLayer + piecesNum + 1;
}

void Puzzle::playSnapSound() const {
    if (doSnapSound) Gui_Control::instance->Play_Sound(snapSnd);
}

void Puzzle::describe(Type<Puzzle>& type) {
    using T = Puzzle;
    type.members<&T::pieces, &T::grids, &T::longPressTime, &T::deck, &T::resetToDeck, &T::resetPosition,
                 &T::resetOnEnable, &T::solveByGrid, &T::doSnapSound, &T::doSolveSound, &T::snapSnd, &T::solvedSnd,
                 &T::sendTrigger, &T::sendObjCustom, &T::runCustom, &T::argument, &T::solveTargets, &T::puzzleSolved,
                 &T::resetingPuzzle, &T::firstTime, &T::piecesNum, &T::gridsNum, &T::resetPuzzle, &T::verifySolved,
                 &T::updatePiecesLayers>();
}

Routine StrewnPuzzle::putBack(PuzzlePiece& piece) {
    Object& placed = piece.object();
    // Comes before the position and the turn, which are both relative to the parent.
    placed.setParent(&looseParent());
    if (resetPosition) {
        Vec3 place;
        for (int axis = 0; randomPos != 0 && axis < 2; ++axis) place[axis] = randomFloat(-randomPos, randomPos);
        placed.setLocalPosition(place);
    }
    // With a step of 90, a draw of -3 gives -270, which is stored as 90. Without a step the piece
    // is set upright.
    const float turn = randomAngStep != 0 ? randomAngStep * randomInt(-turnSteps, turnSteps) : 0;
    placed.setLocalEuler({0, 0, repeat(turn, 360)});
    co_return;
}

bool StrewnPuzzle::resetAskedFor(Key key) {
    // Four or more fingers do the same as the key.
    return input::pressed(key) || input::touches().size() > 3;
}

void StrewnPuzzle::describe(Type<StrewnPuzzle>& type) {
    using T = StrewnPuzzle;
    type.base<Puzzle>().members<&T::allowDrag, &T::allowClickRotate, &T::randomPos, &T::randomAngStep>();
}
