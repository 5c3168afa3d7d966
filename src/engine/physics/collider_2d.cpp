/*
 * Tracks flat colliders, tells their objects when two begin or end overlapping, and finds
 * colliders under a point or a ray. Switching a collider on or off adds or removes its entry in a
 * system of the world. After physics that system refreshes each outline, and only if something
 * changed does it search for pairs again and compare them with the previous ones. The point and
 * ray queries read the same entries but ask each collider for a fresh outline, so they do not
 * depend on when the system last ran.
 */
#include "engine/physics/collider_2d.h"

#include <algorithm>
#include <tuple>

#include "engine/physics/simulation/events.h"
#include "engine/physics/simulation/layer_table.h"
#include "engine/scene/describe/type.h"

namespace engine {
namespace {

/// Boxes that are laid edge to edge must not overlap by rounding.
constexpr float overlapShare = 0.9999f;

float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

Vec2 across(Vec2 v) {
    return normalized(Vec2(-v.y, v.x));
}

/// The directions in which a gap between `own` and `other` could show, as far as `own` decides them.
std::array<Vec2, 2> partingDirections(const Outline2D& own, const Outline2D& other) {
    // A parallelogram can only be parted from another along the normals of its own or the other's
    // edges, so two directions from each side are enough.
    if (own.radius == 0) return {across(own.halfRight), across(own.halfUp)};
    // A circle shows a gap towards the nearest corner. Another circle has zero halves, so all its
    // corners fall on its centre and the direction joins the two centres.
    Vec2 nearest = other.centre + other.halfRight + other.halfUp;
    for (float x : {-1.0f, 1.0f}) {
        for (float y : {-1.0f, 1.0f}) {
            Vec2 corner = other.centre + other.halfRight * x + other.halfUp * y;
            if (glm::distance(corner, own.centre) < glm::distance(nearest, own.centre)) nearest = corner;
        }
    }
    // The second direction only fills the array. An extra one does no harm, since a gap along any
    // direction proves that the shapes are apart.
    return {normalized(nearest - own.centre), Vec2(1, 0)};
}

/// The flat colliders of a world, and which of them overlap.
class Overlaps2D : public System {
public:
    struct Entry {
        Collider2D* collider;
        std::uint64_t id;  ///< New each time that it is switched on.
        Outline2D outline;
        int layer = 0;
    };

    static Overlaps2D& get() { return world().system<Overlaps2D>(); }

    void add(Collider2D& collider) {
        // Because of the new id, a collider switched off and on again between two runs gives both
        // an end and a begin.
        entries.push_back({&collider, nextId++});
        changed = true;
    }

    void remove(Collider2D& collider) {
        std::erase_if(entries, [&](const Entry& entry) { return entry.collider == &collider; });
        changed = true;
    }

    void run(Stage stage) override {
        if (stage != Stage::AfterPhysics) return;
        followObjects();
        // The flag is cleared before any listener is called, so what a listener switches on or off
        // is picked up by the next run.
        if (!std::exchange(changed, false)) return;
        std::vector<Pair> before = std::exchange(pairs, findPairs());
        std::vector<Pair> ended = without(before, pairs), begun = without(pairs, before);
        for (const Pair& pair : ended) report(pair, "onOverlapEnd", &Overlap2DListener::onOverlapEnd);
        for (const Pair& pair : begun) {
            // An earlier listener may have switched off or doomed either collider, so this is
            // asked again for each pair. Ends are reported without it, since a collider that was
            // switched off must still end its overlaps.
            if (isPresent(pair.first) && isPresent(pair.second))
                report(pair, "onOverlapBegin", &Overlap2DListener::onOverlapBegin);
        }
    }

    std::vector<Entry> entries;

private:
    struct Pair {
        std::uint64_t firstId, secondId;
        Ref<Collider2D> first, second;

        bool operator<(const Pair& other) const {
            return std::tie(firstId, secondId) < std::tie(other.firstId, other.secondId);
        }
    };

    static bool isPresent(const Ref<Collider2D>& collider) {
        return collider && collider->activeAndEnabled() && !collider->object().doomed();
    }

    static std::vector<Pair> without(const std::vector<Pair>& all, const std::vector<Pair>& removed) {
        std::vector<Pair> rest;
        // set_difference needs both lists sorted by the same order, which findPairs sees to.
        std::set_difference(all.begin(), all.end(), removed.begin(), removed.end(), std::back_inserter(rest));
        return rest;
    }

    static void report(const Pair& pair, std::string_view what, void (Overlap2DListener::*handler)(Collider2D&)) {
        // The references may have lost their colliders since the pair was found.
        if (!pair.first || !pair.second) return;
        Collider2D *early = pair.first.get(), *late = pair.second.get();
        // Equal orders leave the pair as it is, so the one switched on earlier hears first. With
        // orders 5 and 0 they are swapped and the 0 hears first.
        if (late->contactOrder < early->contactOrder) std::swap(early, late);
        physics::tell<Overlap2DListener>(early->object(), what, [&](auto& listener) { (listener.*handler)(*late); });
        physics::tell<Overlap2DListener>(late->object(), what, [&](auto& listener) { (listener.*handler)(*early); });
    }

    void followObjects() {
        for (Entry& entry : entries) {
            Outline2D outline = entry.collider->outline();
            int layer = entry.collider->object().layer();
            // The loop goes on after the first change, because findPairs needs every entry up to
            // date.
            changed = changed || outline != entry.outline || layer != entry.layer;
            entry.outline = outline;
            entry.layer = layer;
        }
    }

    /// Goes from left to right, so that each collider is only held against those in its own column.
    std::vector<Pair> findPairs() const {
        struct Span {
            float left, right;
            const Entry* entry;
        };
        std::vector<Span> spans;
        for (const Entry& entry : entries) {
            float reach = entry.outline.reach({1, 0});
            spans.push_back({entry.outline.centre.x - reach, entry.outline.centre.x + reach, &entry});
        }
        std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.left < b.left; });

        std::vector<Pair> found;
        for (auto span = spans.begin(); span != spans.end(); ++span) {
            // With the spans sorted by left edge, the first one that starts too far right ends the
            // search. For 0 to 2, 1 to 3 and 2.5 to 4, the first is held against the second only,
            // and the second against the third.
            for (auto next = span + 1; next != spans.end() && next->left < span->right; ++next) {
                // Entries are appended and erased in order, so the lower address has the lower id.
                // A pair therefore keeps its identity when its colliders pass each other from left
                // to right.
                const Entry* a = std::min(span->entry, next->entry);
                const Entry* b = std::max(span->entry, next->entry);
                if (meet(*a, *b)) found.push_back({a->id, b->id, a->collider, b->collider});
            }
        }
        std::sort(found.begin(), found.end());
        return found;
    }

    bool meet(const Entry& a, const Entry& b) const {
        // Two colliders on one object never meet.
        return &a.collider->object() != &b.collider->object() && layers.metBy(a.layer).has(b.layer) &&
               a.outline.overlaps(b.outline);
    }

    physics::LayerTable layers = physics::LayerTable::load();
    std::vector<Pair> pairs;
    std::uint64_t nextId = 1;
    bool changed = false;
};

bool isFindable(const Collider2D& collider, LayerMask layers) {
    return layers.has(collider.object().layer()) && !collider.object().doomed();
}

}  // namespace

bool Outline2D::contains(Vec2 point) const {
    Vec2 offset = point - centre;
    if (radius > 0) return glm::length(offset) <= radius;
    float area = std::abs(cross(halfRight, halfUp));
    // Each cross product gives the offset's share along one half side, times the area. With halves
    // (2, 0) and (0, 1) the area is 2, and the offset (1.5, 0.5) gives 1.5 and 1, so it is inside.
    // A box without area would give 0 for every point, hence the first test.
    return area > 0 && std::abs(cross(offset, halfUp)) <= area && std::abs(cross(halfRight, offset)) <= area;
}

float Outline2D::reach(Vec2 direction) const {
    // The halves (2, 0) and (0, 1) reach 1.2 + 0.8 = 2 along (0.6, 0.8). The direction must have
    // length 1, because the radius is not scaled by it.
    return radius + std::abs(glm::dot(halfRight, direction)) + std::abs(glm::dot(halfUp, direction));
}

bool Outline2D::overlaps(const Outline2D& other) const {
    auto parts = [&](Vec2 direction) {
        float distance = std::abs(glm::dot(other.centre - centre, direction));
        // Two boxes of side 1 laid edge to edge are 1 apart, which is more than (0.5 + 0.5) *
        // 0.9999, so they count as parted.
        return distance > (reach(direction) + other.reach(direction)) * overlapShare;
    };
    auto own = partingDirections(*this, other), others = partingDirections(other, *this);
    return std::none_of(own.begin(), own.end(), parts) && std::none_of(others.begin(), others.end(), parts);
}

void Collider2D::onEnable() {
    Overlaps2D::get().add(*this);
}

void Collider2D::onDisable() {
    Overlaps2D::get().remove(*this);
}

void Collider2D::describe(Type<Collider2D>& type) {
    type.members<&Collider2D::centre, &Collider2D::contactOrder>();
}

Outline2D BoxCollider2D::outline() const {
    const Mat4& matrix = object().matrix();
    // Columns 0 and 1 of the matrix carry the object's turn and scale: at scale 3 a size of 2
    // gives a half side of 3. Dropping z flattens a tilted box onto the x-y plane.
    return {Vec2(matrix * Vec4(centre, 0, 1)), Vec2(matrix[0]) * (size.x / 2), Vec2(matrix[1]) * (size.y / 2)};
}

void BoxCollider2D::describe(Type<BoxCollider2D>& type) {
    type.base<Collider2D>().members<&BoxCollider2D::size>();
}

Outline2D CircleCollider2D::outline() const {
    const Mat4& matrix = object().matrix();
    // The larger scale is taken so that the outline stays a circle: radius 0.5 under scales 2 and
    // 3 becomes 1.5.
    float scale = std::max(glm::length(Vec2(matrix[0])), glm::length(Vec2(matrix[1])));
    return {Vec2(matrix * Vec4(centre, 0, 1)), {}, {}, std::abs(radius) * scale};
}

void CircleCollider2D::describe(Type<CircleCollider2D>& type) {
    type.base<Collider2D>().members<&CircleCollider2D::radius>();
}

std::vector<Collider2D*> colliders2DAt(Vec2 worldPoint, LayerMask layers) {
    std::vector<Collider2D*> found;
    for (const auto& entry : Overlaps2D::get().entries) {
        if (isFindable(*entry.collider, layers) && entry.collider->outline().contains(worldPoint))
            found.push_back(entry.collider);
    }
    return found;
}

std::vector<Hit2D> castRay2D(const Ray& ray, float maxDistance, LayerMask layers) {
    std::vector<Hit2D> hits;
    // A ray that runs level with the flat shapes never crosses their depth, and the division below
    // would fail.
    if (ray.direction.z == 0) return hits;
    for (const auto& entry : Overlaps2D::get().entries) {
        float distance = (entry.collider->object().position().z - ray.origin.z) / ray.direction.z;
        if (distance < 0 || distance > maxDistance || !isFindable(*entry.collider, layers)) continue;
        if (entry.collider->outline().contains(Vec2(ray.at(distance))))
            hits.push_back({entry.collider, ray.at(distance), distance});
    }
    // Being stable, the sort keeps colliders at equal distance in the order in which they were
    // switched on.
    std::stable_sort(hits.begin(), hits.end(), [](const Hit2D& a, const Hit2D& b) { return a.distance < b.distance; });
    return hits;
}

}  // namespace engine
