#pragma once

#include "puzzles/jigsaw/jig_saw_puzzle.h"

/// An edge of a jigsaw piece: a child of it named "Up", "Down", "Left" or "Right".
class JigSawPieceCollider : public engine::Component, public engine::Overlap2DListener {
public:
    engine::Ref<JigSawPiece> piece;  ///< The nearest above it when empty.

    void onOverlapBegin(engine::Collider2D& other) override;
    void onOverlapEnd(engine::Collider2D& other) override;

    static void describe(engine::Type<JigSawPieceCollider>& type);

private:
    void onWake() override;
};

class JigSawPiece : public SeatedPiece {
public:
    using Group = engine::List<engine::Ref<JigSawPiece>>;

    engine::Ref<JigSawPuzzle> jigSawPuzzle;    ///< The nearest above it when empty.
    engine::Ref<engine::Object> solvedParent;  ///< Its place in the finished picture.
    engine::Ref<JigSawPiece> conectUpTo, conectDownTo, conectLeftTo, conectRightTo;  ///< The right neighbours.

    engine::Ref<engine::Object> conectedUp, conectedDown, conectedLeft, conectedRight;  ///< Who touches each edge.
    bool centerOk = false, upOk = false, downOk = false, leftOk = false, rightOk = false;
    /// The pieces that move with it, itself included. They all share the one list.
    std::shared_ptr<Group> conectedPieces = std::make_shared<Group>();
    bool verifyRotateSnap = false;  ///< It has just been turned, and may lock on without being dragged.
    bool skipClick = false;         ///< It has just locked on, so the same release does not turn it.
    float adjustY = 0;              ///< The last correction for a tilted camera.

    void activatePiece(bool active) override;
    void resetPiece();
    void verifyPieceSolved() override;
    void attachGridToPiece(SeatCell& grid) override;
    void breakGrid() override;
    void updateLayer() override { updateLayer(false, false); }
    void updateLayer(bool toTop, bool toZero);
    void snapRelativeTo(JigSawPiece& piece);
    void rotatePiece(bool verifyIfSolved);
    void turnOffColliders();
    void turnOnColliders();
    void refreshColliders() { turnOnColliders(); }
    void stopDrag() override;

    void edgeContactEnter(const engine::Collider2D& other, const JigSawPieceCollider& edge);
    void edgeContactExit(const engine::Collider2D& other, const JigSawPieceCollider& edge);

    void onPointerPress(engine::PointerEvent& event) override;
    void onPointerClick(engine::PointerEvent&) override;
    void onDragBegin(engine::PointerEvent&) override;
    void onDragMove(engine::PointerEvent&) override;
    void onDragEnd(engine::PointerEvent& event) override;

    static void describe(engine::Type<JigSawPiece>& type);

private:
    struct Side {
        const char *name, *opposite;
        const engine::Ref<JigSawPiece>& expected;
        engine::Ref<engine::Object>& touching;
        bool& ok;
    };

    void onWake() override;
    Puzzle& puzzle() const override { return *jigSawPuzzle; }

    std::array<Side, 4> sides();
    /// The side of this contact, if the other edge is the opposite one.
    std::optional<Side> sideMet(const engine::Collider2D& other, const JigSawPieceCollider& edge);
    bool alone() const { return conectedPieces->size() <= 1; }
    bool upright() const { return object().localEuler().z < 1; }
    void lockOnto(JigSawPiece& other);
    void carryGroup();
    void putGroupDown();
    engine::Routine listenToRotate();
};
