#pragma once

#include "engine/input/key.h"
#include "engine/physics/listeners.h"
#include "puzzles/draggable.h"
#include "shell/actions_block.h"

namespace PuzzleTag {
inline constexpr const char* Piece = "PuzzlePiece";
inline constexpr const char* Cell = "PuzzleGrid";
inline constexpr const char* Probe = "PuzzleCollider";  ///< A piece's child that cells and other pieces feel.
inline constexpr const char* Link = "PuzzleLink";       ///< A cell's or an obstacle's child that cells feel.
inline constexpr const char* Obstacle = "PuzzleGridObstacle";
}  // namespace PuzzleTag

class Puzzle;

/// The parent of the collider's object, if the two have these tags.
engine::Object* taggedOwner(const engine::Collider2D& collider, const char* tag, const char* parentTag);
void switchTaggedChildren(engine::Object& parent, const char* tag, bool on);
/// Makes it a child of `parent`, standing at its origin.
void placeAtOriginOf(engine::Object& object, engine::Object* parent);

/// The piece whose probe this is, if it is one.
template <class Piece>
Piece* pieceOfProbe(const engine::Collider2D& collider) {
    engine::Object* owner = taggedOwner(collider, PuzzleTag::Probe, PuzzleTag::Piece);
    return owner ? owner->component<Piece>() : nullptr;
}

/// What the pieces of all puzzles share.
class PuzzlePiece : public Draggable, public engine::ClickHandler {
public:
    bool ignoreSolve = false;  ///< Always counts as solved.
    bool pieceActive = true;
    bool pieceSolved = false;
    float pressStart = 0, pressEnd = 0;  ///< Game time.

    virtual void activatePiece(bool active);
    virtual void stopDrag();
    virtual void verifyPieceSolved() = 0;
    virtual void setLayer(int layerOrder) = 0;  ///< The sorting order of its sprites.
    virtual void updateLayer() = 0;

    static void describe(engine::Type<PuzzlePiece>& type);

protected:
    virtual Puzzle& puzzle() const = 0;
    virtual void setPointable(bool pointable) = 0;
    const engine::Camera& dragCamera() const override;
    void onDisable() override;

    static bool playing();
    void notePress(const engine::PointerEvent& press);
    /// Notes the click, and tells whether the press was short enough to be a tap.
    bool noteTap();
    /// Puts it on top, and lets the pointer through to what lies under it.
    void lift();
    /// A loose piece sinks by one at each update, but stays above those that lie on cells.
    static int lowered(int order) { return std::max(order - 1, 1); }
};

/// What the cells of all puzzles share. A cell's parent is its anchor: the place of a piece that lies on it.
class PuzzleCell : public engine::Component, public engine::Overlap2DListener {
public:
    engine::Ref<engine::BoxCollider2D> gridCollider;  ///< Its own when empty.
    bool ignoreSolved = false;                        ///< Counts as filled whatever lies on it.
    bool gridActive = true;
    bool gridOccupied = false;
    engine::Ref<engine::Object> pieceOnGrid;

    /// Frees the cell. Switching it on makes everything that lies on it begin its contact anew.
    virtual void activateGrid(bool active);
    engine::Object* anchor() const { return object().parent(); }

    static void describe(engine::Type<PuzzleCell>& type);

protected:
    void onWake() override;
    virtual void vacate() = 0;
};

/// What the controllers of all puzzles share: the reset, the check and what happens once it is solved.
class Puzzle : public engine::Component {
public:
    engine::List<engine::Ref<PuzzlePiece>> pieces;
    engine::List<engine::Ref<PuzzleCell>> grids;
    float longPressTime = 0.4f;  ///< A shorter press is a tap.
    engine::Ref<engine::Object> deck;
    bool resetToDeck = true;
    bool resetPosition = true;
    bool resetOnEnable = false;
    bool solveByGrid = false;  ///< Every cell must be filled, instead of every piece in its place.
    bool doSnapSound = true, doSolveSound = true;
    engine::AudioClipRef snapSnd, solvedSnd;
    bool sendTrigger = false;
    bool sendObjCustom = false;
    std::string runCustom = "triggerScript";
    std::string argument;
    ObjectList solveTargets;

    bool puzzleSolved = false;
    bool resetingPuzzle = false;
    bool firstTime = true;  ///< It has not started yet.
    int piecesNum = 0, gridsNum = 0;

    void resetPuzzle();
    void verifySolved();
    void updatePiecesLayers();

    template <class Record>
    Record saveValues(Record record) const {
        record.puzzleSolved = puzzleSolved;
        return record;
    }
    /// The pieces are placed when the puzzle starts or is next enabled.
    template <class Record>
    void loadValues(const Record& record) {
        puzzleSolved = record.puzzleSolved;
    }

    virtual const engine::Camera& camera() const;
    int topLayer() const;
    engine::Object& looseParent() const { return resetToDeck && deck ? *deck : object(); }
    bool inPlay() const { return !resetingPuzzle && !puzzleSolved; }
    void playSnapSound() const;

    static void describe(engine::Type<Puzzle>& type);

protected:
    void onStart() override;
    void onEnable() override;

    /// Places the pieces of a puzzle that is solved already.
    virtual void showSolved() = 0;
    /// Places them when the player has just solved it.
    virtual void settleSolved() { showSolved(); }
    virtual bool resetsWhenSolved() const { return false; }

    // The steps of a reset.
    virtual void beginReset() {}
    virtual engine::Routine putBack(PuzzlePiece& piece) = 0;
    virtual void endReset() {}

    /// Sets `puzzleSolved` when it is, however many frames that takes.
    virtual engine::Routine judge() = 0;
    virtual void onUnsolved() {}
    bool everyCellFilled() const;
    /// One piece a frame. Unless `thorough`, it stops at the first that is not solved.
    engine::Routine judgePieces(bool thorough);
    void sendSolveMessages();

    template <class Piece>
    std::vector<Piece*> piecesAs() const {
        return narrowed<Piece>(pieces);
    }
    template <class Cell>
    std::vector<Cell*> cellsAs() const {
        return narrowed<Cell>(grids);
    }

private:
    template <class Narrow, class Wide>
    static std::vector<Narrow*> narrowed(const engine::List<engine::Ref<Wide>>& all) {
        std::vector<Narrow*> result;
        for (const engine::Ref<Wide>& one : all) result.push_back(&dynamic_cast<Narrow&>(*one));
        return result;
    }

    engine::Routine resetPuzzleCall();
    engine::Routine verifySolvedCall();
};

/// A puzzle whose reset strews its pieces, and whose pieces may be turned.
class StrewnPuzzle : public Puzzle {
public:
    bool allowDrag = true;
    bool allowClickRotate = false;
    float randomPos = 0;      ///< Half the side of the square over which they are strewn.
    float randomAngStep = 0;  ///< Degrees; they are turned by a random multiple.

    static void describe(engine::Type<StrewnPuzzle>& type);

protected:
    engine::Routine putBack(PuzzlePiece& piece) override;
    /// The developers' reset: that key, or four fingers.
    static bool resetAskedFor(engine::Key key);
};
