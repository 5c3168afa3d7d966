/*
 * Solves and disturbs four puzzles, of blocks, tiles, a jigsaw and a sliding yard, by pointer
 * input, and checks their solved flags, piece positions and rewards. The helpers build on each
 * other: a free spot on a piece is found, the piece is dragged or tapped there, and whole
 * solutions are chains of such moves. The puzzles sit on neighbouring screens, so a test must turn
 * to the right one before touching its pieces. Waits after each move let the pieces settle,
 * because the next move starts from where they really are.
 */
#include <set>

#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/pointer/pointer_module.h"
#include "puzzles/block/block_puzzle.h"
#include "puzzles/jigsaw/jig_saw_piece.h"
#include "puzzles/slide/slide_grid.h"
#include "puzzles/slide/slide_piece.h"
#include "shell/game/control_0.h"
#include "shell/game/gui_control.h"
#include "support/scene_test.h"

using namespace engine;

namespace {

/// Plays the puzzles by raw input. Where a piece must go depends on where it was grabbed, so scripts cannot say it.
class Puzzles : public SceneTest {
protected:
    void SetUp() override { open(""); }

    void open(const std::string& options) {
        launch("--scene puzzles " + options);
        seconds(1.5);
    }
    // Each turn waits two seconds so that the camera has arrived, since places are turned into
    // screen points through it.
    void turnRight(int screens = 1) { play(fmt::format("repeat {}\nclick \"Arrow Right\"\nseconds 2\nend", screens)); }
    bool solved(const std::string& puzzle) { return get<Puzzle>(puzzle).puzzleSolved; }
    Vec3 placeOf(const std::string& name) { return object(name).position(); }
    static Vec2 onScreen(Vec3 point) { return mainCamera()->worldToScreen(point); }

    void pointer(const char* phase, Vec2 place) {
        const std::string_view how = phase;
        if (driver().options().platform == PlatformKind::Touch) {
            return play(fmt::format("touch 0 {} {} {}\nframes 1", how, place.x, place.y));
        }
        driver().pointAt(place);
        // A move leaves the button as it is, so it continues a drag. Any phase other than "move"
        // and "down" releases it.
        if (how != "move") driver().setKey(Key::Mouse0, how == "down");
        frames();
    }

    /// From the piece's origin to a spot of it that nothing covers.
    Vec3 gripOf(const std::string& piece) {
        // Searches outwards in rings 0.1 apart up to 1.4, with 24 directions in each, and takes
        // the first point where the topmost hit is the piece itself. The nearest free spot
        // therefore wins, and the origin is tried first.
        for (int reach = 0; reach <= 14; ++reach) {
            for (int turn = 0; turn < 360; turn += 15) {
                const Vec3 grip = fromEuler(0, 0, turn) * worldRight * (reach * 0.1f);
                if (pointerHitAt(onScreen(placeOf(piece) + grip)).object == &object(piece)) return grip;
            }
        }
        // Stopping here names the covered piece, where a drag would have picked up whatever lies
        // on top.
        throw Error("{} is covered", piece);
    }
    /// Drags the piece until its origin is at `place`.
    void carry(const std::string& piece, Vec3 place) {
        // The grip is added to each point below, so the piece's origin follows the path and not
        // the grabbed spot.
        const Vec3 grip = gripOf(piece), from = placeOf(piece);
        pointer("down", onScreen(from + grip));
        // The tenth step is at the goal, and two more follow with factors 1.1 and 1.2. The release
        // is then given at the goal itself.
        for (int step = 1; step <= 12; ++step) pointer("move", onScreen(lerp(from, place, step / 10.0f) + grip));
        pointer("up", onScreen(place + grip));
        seconds(0.8);
    }
    void tap(const std::string& piece) {
        const Vec2 spot = onScreen(placeOf(piece) + gripOf(piece));
        pointer("down", spot);
        pointer("up", spot);
        seconds(0.6);
    }

    // Drops the block a little off its cell, so it fits only if the puzzle snaps it into place.
    void placeBlock(const std::string& block, const std::string& cell) {
        carry(block, placeOf("Blocks/" + cell) + Vec3(0.2f, -0.1f, 0));
    }
    void turnUpright(const std::string& block) {
        // The x of the right vector is 1 when upright, 0 at a quarter turn and -1 at a half turn,
        // so the loop stops once the block is upright. With a quarter turn for each tap, three are
        // enough from any start.
        for (int taps = 0; taps < 3 && object(block).right().x < 0.9f; ++taps) tap(block);
    }
    void solveBlocks() {
        for (auto [block, cell] :
             {std::pair{"Red Block", "B4"}, {"Blue Block", "D3"}, {"Yellow Block", "B2"}, {"Green Block", "C1"}}) {
            // Checked before each block, so the puzzle may not count as solved until the last one
            // is placed.
            EXPECT_FALSE(solved("Blocks"));
            turnUpright(block);
            placeBlock(block, cell);
        }
    }
    void solveTiles() {
        for (int tile = 1; tile <= 6; ++tile) {
            EXPECT_FALSE(solved("Tiles"));
            carry(fmt::format("Tile {}", tile), placeOf(fmt::format("Place {}", tile)));
        }
    }
    void solveJigsaw() {
        // First out of the pile and apart, in an order in which no two can lock on the way.
        for (int piece = 1; piece <= 6; ++piece) {
            // Odd pieces go left and even ones right, in rows 1.9 apart. The integer division
            // pairs them: pieces 1 and 2 land at y 2.2, 3 and 4 at 0.3, 5 and 6 at -1.6.
            carry(fmt::format("Piece {}", piece), {piece % 2 ? -5.8f : 5.8f, 2.2f - (piece - 1) / 2 * 1.9f, 0});
        }
        // Piece 2 becomes the fixed point: the others are placed by adding their spot's local
        // position to wherever it lies now.
        carry("Piece 2", {0, 1, 0});
        for (int piece : {1, 3, 5, 4, 6}) {
            const std::string name = fmt::format("Piece {}", piece);
            if (!solved("Jigsaw"))
                carry(name, placeOf("Piece 2") + object(fmt::format("Spot {}", piece)).localPosition());
        }
    }
    void slide(const std::string& piece, const std::string& cell) {
        carry(piece, placeOf("Yard/" + cell));
        // A slide can set the gate moving, and gameMode leaves 1 meanwhile. Going on before it
        // returns would lose the next drag.
        play("until Control_0.gameMode == 1 3\nseconds 0.4");
    }
    std::string cellOf(const std::string& piece) { return get<SlidePiece>(piece).cell()->anchor()->name; }
    void openGate() {
        // A1 cannot be reached directly from the crate's first cell B2, so it goes by way of B1.
        slide("Near Crate", "B1");
        slide("Near Crate", "A1");
    }
    void solveYard() {
        openGate();
        tap("Far Crate");
        // The tap may or may not send the crate to C2, so the detour is made only when it stands
        // there. The comma puts both slides under the condition.
        if (cellOf("Far Crate") == "C2") slide("Far Crate", "D2"), slide("Far Crate", "D3");
        slide("Pawn", "E1");
    }
};

class PuzzlesByHand : public Puzzles, public testing::WithParamInterface<const char*> {};

}  // namespace

TEST_P(PuzzlesByHand, EveryPuzzleIsSolvedByDragsAndTaps) {
    // SetUp has already launched once with no options; this launches again with the frame rate and
    // platform of the case.
    open(GetParam());
    solveBlocks();
    turnRight();
    solveTiles();
    turnRight();
    solveJigsaw();
    const Vec3 formed = placeOf("Piece 1");
    carry("Jigsaw/Picture", placeOf("Jigsaw/Picture") + worldRight);
    // The joined pieces must follow the finished picture, so a move of 1 to the right shows up in
    // piece 1 as well.
    EXPECT_NEAR(placeOf("Piece 1").x, formed.x + 1, 0.02f);
    turnRight();
    solveYard();

    for (const Puzzle* puzzle : findAll<Puzzle>(Search::All)) {
        EXPECT_TRUE(puzzle->puzzleSolved) << puzzle->object().name;
        EXPECT_TRUE(puzzle->object().find("../Reward/Ribbon")->active()) << puzzle->object().name;
    }
}

INSTANTIATE_TEST_SUITE_P(, PuzzlesByHand,
                         testing::Values("--fps 30", "--fps 240", "--fps 30 --platform touch",
                                         "--fps 240 --platform touch"));

TEST_F(Puzzles, BlocksThatOverlapOrHangOverTheEdgeHoldNothing) {
    turnUpright("Red Block");
    placeBlock("Red Block", "B4");
    EXPECT_EQ(placeOf("Red Block"), placeOf("Blocks/B4"));
    turnUpright("Blue Block");
    // Overlaps the red block, which must take the solved state from both, including the one placed
    // correctly before.
    placeBlock("Blue Block", "C3");
    EXPECT_FALSE(get<BlockPiece>("Red Block").pieceSolved || get<BlockPiece>("Blue Block").pieceSolved);
    // Here the blue block hangs over the edge: it frees the red one but is not in place itself.
    placeBlock("Blue Block", "D1");
    EXPECT_TRUE(get<BlockPiece>("Red Block").pieceSolved);
    EXPECT_FALSE(get<BlockPiece>("Blue Block").pieceSolved);
}

TEST_F(Puzzles, AnyFullBoardOfTilesCountsAndTilesKeepTheirCellsWhileThePlayerIsAway) {
    turnRight();
    for (int tile = 1; tile <= 5; ++tile)
        carry(fmt::format("Tile {}", tile), placeOf(fmt::format("Place {}", 7 - tile)));
    // Place 2 already holds tile 5, so this must not complete the board.
    carry("Tile 6", placeOf("Place 2"));
    EXPECT_FALSE(solved("Tiles"));
    // Four turns go once round the four screens and end at the tiles again.
    turnRight(4);
    carry("Tile 6", placeOf("Place 1"));
    EXPECT_TRUE(solved("Tiles"));
}

TEST_F(Puzzles, OnlyTheRightNeighbourLocksOnAndThenMovesAlong) {
    turnRight(2);
    for (int piece = 1; piece <= 6; ++piece) object(fmt::format("Piece {}", piece)).setPosition({piece * 2 - 7, 2, 0});
    carry("Piece 1", {-3, -1, 0});
    carry("Piece 3", {-1.5f, -1, 0});
    // Piece 3 was dropped beside piece 1 but is not its neighbour, so its group still counts one
    // piece.
    EXPECT_EQ(get<JigSawPiece>("Piece 3").conectedPieces->size(), 1u);
    carry("Piece 3", {4, -1, 0});
    // Dropped 0.1 off on both axes, piece 2 snaps to 1.5 right of piece 1. When piece 1 then goes
    // to (-4, -2), piece 2 must end at (-2.5, -2).
    carry("Piece 2", {-1.4f, -0.9f, 0});
    carry("Piece 1", {-4, -2, 0});
    EXPECT_LT(glm::distance(placeOf("Piece 2"), Vec3(-2.5f, -2, 0)), 0.02f);
}

TEST_F(Puzzles, ASlidingPieceReachesNoCellThatIsNotAllowed) {
    turnRight(3);
    for (const char* refused : {"A1", "C2", "E3"}) slide("Near Crate", refused);
    slide("Pawn", "E1");
    // Both names are joined into one text, so a single comparison shows that the crate is still at
    // B2 and the pawn at A3.
    EXPECT_EQ(cellOf("Near Crate") + cellOf("Pawn"), "B2A3");
    EXPECT_EQ(placeOf("Pawn"), placeOf("Yard/A3"));
    tap("Far Crate");
    play("expect Console_Msg.instance.console_msg.text has \"can't reach\"");

    openGate();
    // With the gate open the crate gets as far as D1, but E1 still refuses it although the pawn
    // may go there.
    slide("Far Crate", "D1");
    slide("Far Crate", "E1");
    EXPECT_EQ(cellOf("Far Crate"), "D1");
}

TEST_F(Puzzles, TheClosingGatePushesAPieceAsideAndGivesTheGameBackAlsoAcrossAPause) {
    turnRight(3);
    openGate();
    slide("Pawn", "C2");
    // Uses the raw drag command because slide() would wait for gameMode 1 and miss the closing
    // gate. The crate leaves A1, the gate starts to close, and the pause falls in the middle of
    // that.
    play("drag \"Near Crate\" Yard/A2/Cell\nuntil Control_0.gameMode == 2 1\nkey Escape\nseconds 2\nkey Escape");
    play("until Control_0.gameMode == 1 2\nseconds 0.5");
    // The pawn stood in the gate's cell C2, so it is moved back to B2 and C2 is blocked again.
    EXPECT_EQ(cellOf("Pawn"), "B2");
    EXPECT_TRUE(get<SlideGrid>("Yard/C2/Cell").blockedGrid);
}

TEST_F(Puzzles, HoverSteppingStopsAtTheFirstCellThatIsNotAllowed) {
    turnRight(3);
    load(
        "- {name: Eye, components: [FollowObj: {followMe: /Eye}, FollowPieceDrag: {followObj: ., followAfterDrag: true,"
        " piece: /Screens/Slide Screen/Yard/A3/Pawn}]}");
    get<SlidePuzzle>("Yard").linkOnHover = true;
    carry("Pawn", placeOf("Yard/A2"));
    EXPECT_EQ(cellOf("Pawn"), "A2");
    // The way to C2 leads over B2, where the near crate stands, so stepping ends at A2 even though
    // the pointer goes on.
    carry("Pawn", placeOf("Yard/C2"));
    EXPECT_EQ(placeOf("Pawn"), placeOf("Yard/A2"));
    play("expect /Eye:FollowObj.isFollowing == true");
}

TEST_F(Puzzles, ASolvedYardKeepsBlinkingTheBordersOfThePiecesInReach) {
    turnRight(3);
    solveYard();
    ASSERT_TRUE(solved("Yard"));
    int inReach = 0;
    for (const char* name : {"Pawn", "Near Crate", "Far Crate"}) {
        const SlidePiece& piece = get<SlidePiece>(name);
        if (!piece.inReach) continue;
        ++inReach;
        std::set<float> alphas;
        // Sampling 60 frames must yield exactly two alpha values: one would mean no blinking, more
        // would mean a fade.
        for (int frame = 0; frame < 60; ++frame, frames()) alphas.insert(piece.borderFlash->color.a);
        EXPECT_TRUE(piece.borderFlash->enabled()) << name;
        EXPECT_EQ(alphas.size(), 2u) << name;
    }
    // Guards against passing without a check, since pieces out of reach are skipped above.
    EXPECT_GT(inReach, 0);
}

TEST_F(Puzzles, AResetThatWasCutShortIsDoneAgain) {
    get<Puzzle>("Blocks").resetPuzzle();
    // Switching the puzzle off directly after the request interrupts the reset, which has to be
    // completed when the puzzle comes back on.
    object("Blocks").setActive(false);
    frames(5);
    object("Blocks").setActive(true);
    frames(5);
    solveBlocks();
    EXPECT_TRUE(solved("Blocks"));
}

TEST_F(Puzzles, ASolvedPuzzleComesBackSolvedAndSilentAndAnUnsolvedOnePlayable) {
    // A save and load with nothing solved comes first, so the solving below also proves that
    // restored puzzles can still be played.
    play("key F5\nseconds 1\nkey F9\nuntil Sav_Control.gameLoading == false\nseconds 1");
    solveBlocks();
    turnRight();
    solveTiles();
    play(
        "set \"Block Screen/Reward/Ribbon:active\" false\nkey F5\nseconds 1\nkey F9\nuntil Sav_Control.gameLoading == "
        "false");
    EXPECT_TRUE(solved("Tiles"));
    EXPECT_EQ(placeOf("Tile 4"), placeOf("Place 4"));
    play("seconds 1\nclick \"Arrow Left\"\nseconds 2");
    EXPECT_TRUE(solved("Blocks"));
    EXPECT_EQ(placeOf("Green Block"), placeOf("Blocks/C1"));
    EXPECT_FALSE(object("Block Screen/Reward/Ribbon").active());
    EXPECT_NE(Gui_Control::instance->Som->lastPlayed(), get<Puzzle>("Blocks").solvedSnd);

    // Left from the blocks wraps round to the yard, which was never solved and must still respond.
    play("click \"Arrow Left\"\nseconds 2");
    solveYard();
    EXPECT_TRUE(solved("Yard"));
}

TEST_F(Puzzles, EveryKindOfPuzzleComesBackSolvedWithoutItsReward) {
    solveBlocks();
    turnRight();
    solveTiles();
    turnRight();
    solveJigsaw();
    turnRight();
    solveYard();
    const Vec3 pawn = placeOf("Pawn");
    // With the four ribbons hidden beforehand, one that is visible after the load must have been
    // awarded again.
    for (const char* screen : {"Block Screen", "Tile Screen", "Jigsaw Screen", "Slide Screen"})
        object(std::string(screen) + "/Reward/Ribbon").setActive(false);

    play("key F5\nseconds 1\nkey F9\nuntil Sav_Control.gameLoading == false\nseconds 2");
    for (const Puzzle* puzzle : findAll<Puzzle>(Search::All)) {
        EXPECT_TRUE(puzzle->puzzleSolved) << puzzle->object().name;
        EXPECT_FALSE(puzzle->object().find("../Reward/Ribbon")->active()) << puzzle->object().name;
        EXPECT_NE(Gui_Control::instance->Som->lastPlayed(), puzzle->solvedSnd) << puzzle->object().name;
    }
    EXPECT_EQ(placeOf("Pawn"), pawn);
    // The finished picture can still be carried about.
    play("click \"Arrow Left\"\nseconds 2");
    const Vec3 formed = placeOf("Piece 3");
    carry("Jigsaw/Picture", placeOf("Jigsaw/Picture") + worldRight);
    EXPECT_NEAR(placeOf("Piece 3").x, formed.x + 1, 0.02f);
    EXPECT_TRUE(solved("Jigsaw"));
}
