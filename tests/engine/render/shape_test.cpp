/*
 * Builds models from short text descriptions and checks the meshes, errors and draw batches that
 * come out, along with PNG reading and writing. The shape cases go through meshOf, which joins the
 * placed parts into one mesh, and compare its volume or bounds with values worked out by hand. The
 * model cases look at the batches instead, counting triangles to show what was split, kept or
 * dropped.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/model.h"

using namespace engine;

namespace {

// The name given to the parser is what errors quote, hence the "parts:1" expected of a slip.
// Whatever reading or meshing throws passes through to the caller.
Mesh meshOf(const std::string& parts) {
    auto model = Model::read(Data::parse(parts, "parts"));
    Mesh mesh;
    for (const Model::Part& part : model->allParts()) mesh.append(part.shape->mesh(), part.placement);
    return mesh;
}

/// Right only for a closed mesh whose every face points outwards.
float volumeOf(const Mesh& mesh) {
    // The sum is the same from any point if the mesh is closed. A point off the origin and off the
    // shapes' planes matters, because a missing face in a plane through the point would add
    // nothing and go unnoticed.
    const Vec3 anywhere(0.3f, -0.7f, 1.1f);
    float volume = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        auto corner = [&](int n) { return mesh.vertices[mesh.indices[i + n]].position - anywhere; };
        // A sixth of the triple product is the signed volume of the tetrahedron from the point to
        // the triangle, so a face turned inwards subtracts.
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

}  // namespace

TEST(Shapes, SolidsAreClosedAndFaceOutwards) {
    // Volumes by hand: the pyramid is 2 * 3 * 2 / 3 = 4, the holed slab 8 - 0.5 - 1 = 6.5, and the
    // slab with one corner rounded to radius 1 is 8 - (1 - pi / 4). The mirrored box makes 4
    // copies, repeated 3 times; a copy left inside out by its mirroring would lower the 12.
    const std::pair<const char*, float> cases[] = {
        {"{box: [1, 2, 3]}", 6},
        {"{box: [1, 2, 3], bevel: 0.02}", 6},
        {"{box: [2, 3, 2], taper: 0}", 4},
        {"{cylinder: [1, 2], segments: 128, axis: z}", 2 * pi},
        {"{cylinder: [1, 2], segments: 128, hole: 0.5}", 1.5f * pi},
        {"{cylinder: [1, 3], segments: 128, taper: 0, axis: x}", pi},
        {"{sphere: [1, 2, 1], segments: 128}", 8 * pi / 3},
        {"{lathe: [[1, 2], [1, 0]], segments: 128}", 2 * pi},
        {"{extrude: [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], depth: 2, axis: x}", 6},
        {"{extrude: [[0, 0], [4, 0], [4, 2], [0, 2]], depth: 1, axis: y,"
         " holes: [[[1, 0.5], [1.5, 0.5], [1.5, 1.5], [1, 1.5]], [[2, 0.5], [3, 0.5], [3, 1.5], [2, 1.5]]]}",
         6.5f},
        {"{extrude: [[0, 0, 1], [4, 0], [4, 2], [0, 2]], depth: 1, bevel: 0.01}", 7 + pi / 4},
        {"{tube: [[0, 0, 0], [50, 0, 0], [100, 0, 0]], radius: 0.1, segments: 128}", pi},
        {"{box: 1, position: [2, 0, 0], mirror: xy, repeat: 3, step: [0, 0, 2]}", 12},
    };
    // One percent leaves room for what bevels shave off and for circles made of 128 straight
    // sides.
    for (const auto& [parts, volume] : cases) EXPECT_NEAR(volumeOf(meshOf(parts)), volume, volume / 100) << parts;
}

TEST(Shapes, PartsStandWhereTheyArePut) {
    // The turned box stands first at (0, 0, 5) and then, a quarter turn about y later, at (5, 0,
    // 0). In the last case scale 2 stretches the box to x 0 to 4 but leaves the offset of 9 alone,
    // so the top is 2 + 9 = 11.
    const std::tuple<const char*, Vec3, Vec3> cases[] = {
        {"{box: [[1, 2, 3], [0, 0, 0]]}", {0, 0, 0}, {1, 2, 3}},
        {"{extrude: [[0, 0], [3, 0], [0, 1]], depth: 2, axis: x}", {-1, 0, 0}, {1, 1, 3}},
        {"{quad: [2, 4], axis: y}", {-1, 0, -2}, {1, 0, 2}},
        {"{box: 2, position: [0, 0, 5], repeat: 2, turn: [0, 90, 0]}", {-1, -1, -1}, {6, 1, 6}},
        {"{parts: [{box: 2, position: [1, 0, 0]}], scale: 2, at: [[0, 0, 0], [0, 9, 0]]}", {0, -2, -2}, {4, 11, 2}},
    };
    for (const auto& [parts, low, high] : cases) {
        Bounds bounds = meshOf(parts).bounds();
        EXPECT_LT(glm::distance(bounds.min, low) + glm::distance(bounds.max, high), 0.001f) << parts;
    }
}

TEST(Shapes, SlipsAreNamedWithTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"{box: 1, bevl: 2}", "bevl"},
        {"{position: [0, 0, 0]}", "expected a box"},
        {"{extrude: [[0, 0], [1, 1]], depth: 1}", "at least 3"},
        {"{sphere: -1}", "negative"},
        {"{parts: [{box: 1, repeat: 9000}], repeat: 9000}", "at most"},
    };
    for (const auto& [parts, complaint] : cases) {
        EXPECT_THAT(
            [text = parts] { meshOf(text); },
            testing::ThrowsMessage<DataError>(AllOf(testing::HasSubstr("parts:1"), testing::HasSubstr(complaint))));
    }
}

TEST(Pictures, SurviveAPngAndRefuseABadOne) {
    Picture picture({3, 2}, {1, 2, 3, 4});
    picture.at(2, 0) = {200, 100, 50, 255};
    std::string png = picture.encodePng();
    EXPECT_EQ(Picture::decodePng(png, "good").pixels, picture.pixels);

    std::string huge = png;
    // Byte 17 is the second of the four big-endian bytes of the width, so 3 becomes 65539.
    huge[17] = 1;
    for (const std::string& bad : {png.substr(0, 40), huge, std::string("words")}) {
        EXPECT_THAT([&] { Picture::decodePng(bad, "bad.png"); },
                    testing::ThrowsMessage<Error>(testing::HasSubstr("bad.png")));
    }
}

// Trees scattered over open land are drawn by the square that each stands in, so that those far off need no look at the
// sun's shadows, and each tree stays whole in one of them; what is solid stays one draw.
TEST(Models, AWoodOverOpenLandIsDrawnInSquaresOfWholeTrees) {
    const std::string trees =
        "{parts: [{quad: [8, 16], cell: 50, position: [0, 8, 0], repeat: 2, turn: [0, 90, 0]}],"
        " at: [[0, 0, 0], [10, 0, 5], [200, 0, 0], [0, 0, 300]], material: ";
    // As cutouts, the trees at (0, 0, 0) and (10, 0, 5) share a square and the two distant ones
    // get their own, which makes 3 draws.
    const std::pair<const char*, std::size_t> cases[] = {{"{blend: Cutout, twoSided: true}}", 3}, {"{}}", 1}};
    for (const auto& [material, draws] : cases) {
        auto model = Model::read(Data::parse(trees + material, "parts"));
        const Model::Batches& batches = model->batches(false);
        EXPECT_EQ(batches.size(), draws) << material;
        std::size_t triangles = 0;
        for (const auto& batch : batches) {
            EXPECT_EQ(batch->mesh.indices.size() % 12, 0u) << material << ": a tree is two quads of two triangles";
            if (draws > 1) {
                // A tree 8 wide may overhang its square by 4 on either side, since it is not split
                // at the edge.
                EXPECT_LE(batch->bounds.size().x, 128 + 8) << material;
            }
            triangles += batch->mesh.indices.size() / 3;
        }
        // Four trees of four triangles each: none lost, none drawn in two squares.
        EXPECT_EQ(triangles, 16u) << material;
    }
}

TEST(Models, AMoundSunkIntoTheGroundIsDrawnWithoutWhatLiesWhollyBelowIt) {
    const std::string mound = "[{sphere: [8, 4, 6], position: [1, -0.5, 2], rough: 0.2, hiddenBelow: 0}]";
    auto whole = Model::read(Data::parse("[{sphere: [8, 4, 6], position: [1, -0.5, 2], rough: 0.2}]", "parts"));
    auto cut = Model::read(Data::parse(mound, "parts"));
    const Mesh& all = whole->batches(true).front()->mesh;
    const Mesh& kept = cut->batches(true).front()->mesh;
    auto counts = [](const Mesh& mesh) {
        std::size_t above = 0, below = 0;
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
            float highest = -infinity;
            // The highest corner decides, so a triangle that crosses the ground counts as above
            // it.
            for (int k = 0; k < 3; ++k) highest = std::max(highest, mesh.vertices[mesh.indices[i + k]].position.y);
            (highest < 0 ? below : above) += 1;
        }
        return std::pair(above, below);
    };
    auto [allAbove, allBelow] = counts(all);
    // Makes sure that the uncut mound has plenty below ground, or the next check would prove
    // little.
    EXPECT_GT(allBelow, allAbove / 2);
    EXPECT_EQ(counts(kept), std::pair(allAbove, std::size_t{0}));
    EXPECT_EQ(kept.bounds().max, all.bounds().max);
}
