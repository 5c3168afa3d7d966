/*
 * Reads nested descriptions of shapes into a flat list of placed parts, and merges these into
 * batches to draw. Reading goes down through `readPart`, `readContent` and `readParts`; on the way
 * back up each level applies its material, tint, cut-off height and copies to what its content
 * gave. `Model::batches` then builds the meshes on first request and keeps them, so a model's
 * parts have to stay unchanged after that.
 */
#include "engine/render/model.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/core/random.h"
#include "engine/scene/describe/type.h"

namespace engine {
namespace {

constexpr std::size_t mostParts = 20000;
constexpr int deepestNesting = 16;

const std::initializer_list<std::string_view> placingKeys = {"position", "rotation", "scale",  "material",
                                                             "color",    "mirror",   "repeat", "step",
                                                             "turn",     "scatter",  "at",     "hiddenBelow"};

void appendSpelling(std::string& text, const Data& data) {
    text += data.key + ':' + data.scalar + '(';
    for (const Data& item : data.items) appendSpelling(text, item);
    text += ')';
}

/// Each pixel that a triangle covers is shaded, even where something in front hides it, and a mound or a hill sunk into
/// the ground has as much below it as above.
Mesh withoutWhatLiesBelow(const Mesh& mesh, const Mat4& placement, float height) {
    Mesh placed;
    placed.append(mesh, placement);
    std::vector<std::uint32_t> kept;
    for (std::size_t i = 0; i + 2 < placed.indices.size(); i += 3) {
        const std::uint32_t* corners = &placed.indices[i];
        auto below = [&](int k) { return placed.vertices[corners[k]].position.y < height; };
        // A triangle that straddles the height stays whole, and a corner exactly at it does not
        // count as below.
        if (!below(0) || !below(1) || !below(2)) kept.insert(kept.end(), corners, corners + 3);
    }
    placed.indices = std::move(kept);
    return placed;
}

/// The one `T` for all data that is spelled alike, for as long as anyone holds it.
template <class T, class Make>
std::shared_ptr<T> sharedBySpelling(const Data& data, Make make) {
    static std::unordered_map<std::string, std::weak_ptr<T>> known;
    std::string spelling;
    appendSpelling(spelling, data);
    std::shared_ptr<T> found = known[spelling].lock();
    if (!found) known[spelling] = found = make();
    return found;
}

MaterialRef readMaterial(const Data& data) {
    if (!data.isMap()) return readAs<MaterialRef>(data);
    // Parts that write out the same map get one `Material`, which lets `Model::batches` merge
    // them.
    return sharedBySpelling<Material>(data, [&] { return readAs<MaterialRef>(data).shared(); });
}

Vec3 readVector(const Data& map, std::string_view key, Vec3 otherwise = {}) {
    const Data* data = map.find(key);
    return !data ? otherwise : data->isScalar() ? Vec3(data->number()) : readAs<Vec3>(*data);
}

Mat4 translation(Vec3 by) {
    return glm::translate(Mat4(1), by);
}

Mat4 rotation(Vec3 degrees) {
    return glm::mat4_cast(fromEuler(degrees));
}

/// Where each copy that `at`, `repeat`, `step`, `turn` and `scatter` ask for stands.
std::vector<Mat4> readCopies(const Data& data) {
    Vec3 position = readVector(data, "position"), step = readVector(data, "step"), turn = readVector(data, "turn");
    Mat4 own = glm::scale(rotation(readVector(data, "rotation")), readVector(data, "scale", Vec3(1)));
    const Data* repeat = data.find("repeat");
    const Data* at = data.find("at");
    std::vector<Vec3> places = at ? readAs<std::vector<Vec3>>(*at) : std::vector<Vec3>(1);
    int count = repeat ? readAs<int>(*repeat) : 1;
    // `count` is tested first, since a negative one would turn huge in the unsigned product.
    if (count < 1 || count * places.size() > mostParts) data.fail(fmt::format("expected 1 to {} copies", mostParts));

    // The written scatter is a full width: 2 shifts a copy by up to 1 either way.
    Vec3 scatter = readVector(data, "scatter") / 2.0f;
    // Seeded with the count, so the same data scatters alike at each reading, while another
    // `repeat` gives another pattern.
    Random random(count);
    std::vector<Mat4> copies;
    for (Vec3 place : places) {
        for (int i = 0; i < count; ++i) {
            // Applies from right to left: out to `position`, turned about the place, then moved by
            // the steps. A position of (2, 0, 0), a turn of 90 about y and 4 repeats set the
            // copies on a ring of radius 2, a quarter turn apart.
            Mat4 copy = translation(place + step * static_cast<float>(i)) * rotation(turn * static_cast<float>(i)) *
                        translation(position);
            if (data.find("scatter")) {
                // Braces evaluate left to right, so the order of the random draws is fixed; one
                // more draw would change those that follow.
                Vec3 shift{random.range(-1, 1), random.range(-1, 1), random.range(-1, 1)};
                Vec2 headingAndSize{random.range(0, 360), random.range(0.8f, 1.2f)};
                copy *= glm::scale(translation(shift * scatter) * rotation({0, headingAndSize.x, 0}),
                                   Vec3(headingAndSize.y));
            }
            copies.push_back(copy * own);
        }
    }
    return copies;
}

void addMirrorImages(std::vector<Mat4>& copies, const Data& axes) {
    for (char axis : axes.text()) {
        if (axis < 'x' || axis > 'z' || axes.text().size() > 3) axes.fail("expected axes, such as x or xz");
        Mat4 mirror(1);
        mirror[axis - 'x'][axis - 'x'] = -1;
        // The count is taken before the list grows. Each axis doubles what is there, earlier
        // images too, so `xz` makes 4 of 1. The mirror stands on the left, so it reflects across
        // the origin that the copies are placed from, not the copy's own.
        for (std::size_t i = 0, count = copies.size(); i < count; ++i) copies.push_back(mirror * copies[i]);
    }
}

/// Counts how deep models lie within models, so that one that holds itself ends in an error.
class Nesting {
public:
    explicit Nesting(const Data& data) {
        // Checked before counting, since a constructor that throws gets no destructor call to
        // count back down.
        if (depth >= deepestNesting) data.fail("models are nested too deeply; does one hold itself?");
        ++depth;
    }
    ~Nesting() { --depth; }

private:
    static inline int depth = 0;
};

/// A long room's floor, walls and ceiling are cut across into lengths, so that a lamp that lights one end of it, and
/// the frustum, need not take in the whole. What is much longer, such as open land, stays whole, since each draw costs
/// too.
std::vector<Mesh> inLengths(const Mesh& mesh) {
    constexpr float length = 16, shortestCut = 24, longestCut = 128;  // Metres.
    Vec3 size = mesh.bounds().size();
    int along = size.x > size.z ? 0 : 2;
    if (size[along] < shortestCut || size[along] > longestCut) return {mesh};

    float start = mesh.bounds().min[along];
    // A mesh 40 metres long gives 3 pieces, 2.5 rounded up.
    int count = static_cast<int>(std::ceil(size[along] / length));
    std::vector<Mesh> pieces(count);
    // For each piece, the new number of each old vertex, or ~0u while it has not been copied. A
    // corner shared across a cut is copied into both pieces.
    std::vector<std::vector<std::uint32_t>> renumbered(count, std::vector<std::uint32_t>(mesh.vertices.size(), ~0u));
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        float middle = 0;
        for (std::size_t k = 0; k < 3; ++k) middle += mesh.vertices[mesh.indices[i + k]].position[along] / 3;
        // A triangle goes whole to the piece that holds its middle, so pieces may overlap a little
        // but nothing is split. The clamp catches a middle at the very end: 48 / 16 is 3, but the
        // last of 3 pieces is 2.
        int index = std::clamp(static_cast<int>((middle - start) / length), 0, count - 1);
        Mesh& piece = pieces[index];
        for (std::size_t k = 0; k < 3; ++k) {
            std::uint32_t& mapped = renumbered[index][mesh.indices[i + k]];
            if (mapped == ~0u) {
                mapped = static_cast<std::uint32_t>(piece.vertices.size());
                piece.vertices.push_back(mesh.vertices[mesh.indices[i + k]]);
            }
            piece.indices.push_back(mapped);
        }
    }
    std::erase_if(pieces, [](const Mesh& piece) { return piece.indices.empty(); });
    return pieces;
}

}  // namespace

std::shared_ptr<Model> Model::read(const Data& parts) {
    return sharedBySpelling<Model>(parts, [&] {
        auto model = std::make_shared<Model>();
        model->parts = parts.isMap() ? readPart(parts) : readParts(parts);
        return model;
    });
}

std::shared_ptr<Model> Model::load(const std::filesystem::path& file) {
    return read(Data::load(file));
}

std::vector<Model::Part> Model::readParts(const Data& list) {
    std::vector<Part> all;
    for (const Data& item : list.list()) {
        std::vector<Part> some = readPart(item);
        all.insert(all.end(), some.begin(), some.end());
        if (all.size() > mostParts) item.fail(fmt::format("a model holds at most {} shapes", mostParts));
    }
    return all;
}

std::vector<Model::Part> Model::readContent(const Data& data) {
    const Data* group = data.find("parts");
    const Data* named = data.find("model");
    // Copies of the part share this one `Shape`, which lets `batches` mesh it once for them.
    if (!group && !named) return {{std::make_shared<Shape>(Shape::read(data, placingKeys))}};

    for (const Data& entry : data.entries()) {
        bool known = std::find(placingKeys.begin(), placingKeys.end(), entry.key) != placingKeys.end();
        // With both keys present `parts` is the content and `model` is refused.
        if (!known && &entry != (group ? group : named)) entry.fail(fmt::format("a group has no '{}'", entry.key));
    }
    Nesting nesting(data);
    // The named model's parts are copied, so what this part changes does not reach the model
    // itself. `nesting` keeps counting until the content is read.
    return group ? readParts(*group) : readAs<ModelRef>(*named)->parts;
}

std::vector<Model::Part> Model::readPart(const Data& data) {
    std::vector<Part> content = readContent(data);
    const Data* material = data.find("material");
    const Data* color = data.find("color");
    const Data* hiddenBelow = data.find("hiddenBelow");
    MaterialRef fallback = material ? readMaterial(*material) : MaterialRef();
    for (Part& part : content) {
        // The innermost material wins, while tints multiply: 0.5 within 0.5 gives 0.25.
        if (!part.material) part.material = fallback;
        if (color) part.tint *= Vec3(readAs<Color>(*color).vec());
    }

    std::vector<Mat4> copies = readCopies(data);
    if (const Data* mirror = data.find("mirror")) addMirrorImages(copies, *mirror);
    // Counted before placing, so that nested repeats such as 200 of 200 stop here: 40000 is too
    // many.
    if (copies.size() * content.size() > mostParts)
        data.fail(fmt::format("a model holds at most {} shapes", mostParts));
    std::vector<Part> placed;
    for (const Mat4& copy : copies) {
        for (const Part& part : content) {
            // A height in the model's own place, however deep the part lies in it.
            float hidden = part.hiddenBelow;
            // The higher cut wins: 0 inside a group with 0.5 gives 0.5.
            if (hiddenBelow) hidden = std::max(hidden, hiddenBelow->number());
            placed.push_back({part.shape, copy * part.placement, part.material, part.tint, hidden});
        }
    }
    return placed;
}

const Model::Batches& Model::batches(bool metreUvs) const {
    // One result for each way of mapping the parts that have no material.
    std::optional<Batches>& result = built[metreUvs];
    if (result) return *result;

    // The plants of a wood that is spread over open land are gathered by the square that each stands in, so that the
    // frustum and the sun's shadows need take in only the squares near. Only plants: where two solid faces meet, the
    // one drawn later shows, so regrouping them would change the picture.
    constexpr float square = 128;  // Metres.
    auto isPlant = [](const Part& part) { return part.material && part.material->blend == Material::Blend::Cutout; };
    Bounds spread;
    for (const Part& part : parts) {
        if (isPlant(part)) spread.include(Vec3(part.placement[3]));
    }
    bool spreadOut = std::max(spread.size().x, spread.size().z) > square;
    auto squareOf = [&](const Part& part) {
        Vec3 at = Vec3(part.placement[3]) - spread.min;
        // Counted from the least x and z of the plants: one 200 metres along stands in square 1.
        // Solid parts, and plants that stand close together, share square 0.
        return spreadOut && isPlant(part) ? Vec2i(glm::floor(Vec2(at.x, at.z) / square)) : Vec2i(0);
    };

    std::vector<std::shared_ptr<Batch>> merged;
    std::vector<Vec2i> squares;  ///< Where each of `merged` stands.
    std::map<std::pair<const Shape*, bool>, Mesh> shapeMeshes;
    for (const Part& part : parts) {
        Vec2i at = squareOf(part);
        std::size_t index = 0;
        while (index < merged.size() && (merged[index]->material != part.material || squares[index] != at)) ++index;
        // `index` counts in `merged` and `squares` alike, so the two grow together. New batches go
        // last, which keeps the order in which materials first appear.
        if (index == merged.size()) {
            merged.push_back(std::make_shared<Batch>());
            merged.back()->material = part.material;
            squares.push_back(at);
        }
        auto batch = merged.begin() + static_cast<std::ptrdiff_t>(index);
        bool tiled = part.material ? part.material->tiled() : metreUvs;
        // A shape that many parts share is meshed once for each kind of texture coordinates.
        auto [mesh, isNew] = shapeMeshes.try_emplace({part.shape.get(), tiled});
        if (isNew) mesh->second = part.shape->mesh({.metreUvs = tiled, .divided = true});
        // The cut compares heights in the model, so it places the mesh itself; its result goes in
        // with Mat4(1), or it would be placed twice.
        if (part.hiddenBelow == -infinity) {
            (*batch)->mesh.append(mesh->second, part.placement, part.tint);
        } else {
            (*batch)->mesh.append(withoutWhatLiesBelow(mesh->second, part.placement, part.hiddenBelow), Mat4(1),
                                  part.tint);
        }
    }
    // A part that lies wholly below its height adds vertices but no triangles.
    std::erase_if(merged, [](const auto& batch) { return batch->mesh.indices.empty(); });
    std::vector<std::shared_ptr<Batch>> pieces;
    for (auto& batch : merged) {
        bool inSquares = spreadOut && batch->material && batch->material->blend == Material::Blend::Cutout;
        for (Mesh& piece : inSquares ? std::vector<Mesh>{batch->mesh} : inLengths(batch->mesh)) {
            auto cut = std::make_shared<Batch>();
            cut->material = batch->material;
            cut->mesh = std::move(piece);
            cut->bounds = cut->mesh.bounds();
            pieces.push_back(std::move(cut));
        }
    }
    return result.emplace(pieces.begin(), pieces.end());
}

}  // namespace engine
