/*
 * Makes the component types of the block, jigsaw and slide puzzles known to the engine, with one
 * call for each kind of puzzle and its helper components.
 */
#include "puzzles/types.h"

#include "engine/scene/describe/type.h"
#include "puzzles/block/block_puzzle.h"
#include "puzzles/jigsaw/jig_saw_piece.h"
#include "puzzles/slide/slide_grid.h"
#include "puzzles/slide/slide_passage.h"
#include "puzzles/slide/slide_piece.h"

void registerPuzzleTypes() {
    engine::registerTypes<BlockPuzzle, BlockGrid, BlockPiece, BlockPieceCollider>();
    engine::registerTypes<JigSawPuzzle, JigSawGrid, JigSawPiece, JigSawPieceCollider, DragSprite>();
    engine::registerTypes<SlidePuzzle, SlideGrid, SlidePiece, SlidePassage, SlideGridTrigger, FollowPieceDrag>();
}
