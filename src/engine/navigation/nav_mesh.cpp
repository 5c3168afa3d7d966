/*
 * Turns triangles into a Detour mesh and answers nearest-point and path queries on it. The
 * constructor runs a temporary `Baker` through Recast's stages, from voxels over open ground and
 * outlines to polygons, each stage reading what an earlier one left, and packs the result into a
 * single tile. The tile and the query over it live in a `Finder`. The pointer to that stays null
 * when nothing is walkable, and both queries take null as an empty mesh.
 */
#include "engine/navigation/nav_mesh.h"

#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include <array>
#include <cmath>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/error.h"

namespace engine {
namespace {

// Metres. Heights become counts of these: 1.8 m of headroom is 72 cells and a step of 0.3 m is 12.
constexpr float cellHeight = 0.025f;
// Bounds the grid seen from above. With cells of 0.1 m it allows about 400 by 400 m.
constexpr double mostCells = 16e6;
constexpr float smallestIsland = 0.5f;  // Square metres.
constexpr float outlineError = 1.1f;    // Cells.
constexpr float detailSpacing = 6;      // Cells.
// Detour packs no polygon with more than 6 corners, so this cannot be raised.
constexpr int cornersPerPolygon = 6;
constexpr int searchNodes = 4096;
// Limits both the polygons that a path crosses and the corners it returns.
constexpr int longestPath = 1024;
// A default `dtQueryFilter` passes over polygons without any flag, so every polygon needs one to
// be found.
constexpr unsigned short walkableFlag = 1;
/// A destination further than this from the mesh has not been reached.
constexpr float destinationReach = 1;
constexpr float closeBy = 0.5f;

// Recast's objects must go back to its own free functions, hence a deleter chosen for each object.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void require(bool done, const char* step) {
    if (!done) throw Error("cannot build the navigation mesh: {} failed", step);
}

/// Takes triangles through voxels and outlines to walkable polygons.
class Baker {
public:
    // Does all the Recast work, so that `fill` has only to pack the result. The size is checked
    // before `voxelise` asks for the grid.
    Baker(const Triangles& geometry, const NavMesh::Settings& settings) : geometry(geometry), settings(settings) {
        if (settings.cellSize <= 0) throw Error("a navigation mesh needs a cell size above 0");
        for (Vec3 vertex : geometry.vertices) bounds.include(vertex);
        // Gives even a flat floor some height: ground at 0 with an agent of 1.8 m spans 0 to 1.8.
        bounds.max.y += settings.agentHeight;
        if (double(bounds.size().x) * bounds.size().z / (settings.cellSize * settings.cellSize) > mostCells)
            throw Error("the ground is too large for navigation cells of {} m", settings.cellSize);
        voxelise();
        findOpenGround();
        tracePolygons();
    }

    /// False when nothing is walkable.
    bool fill(dtNavMesh& mesh) {
        if (polygons->npolys == 0) return false;
        std::fill_n(polygons->flags, polygons->npolys, walkableFlag);
        dtNavMeshCreateParams tile = describeTile();
        unsigned char* bytes = nullptr;
        int size = 0;
        require(dtCreateNavMeshData(&tile, &bytes, &size), "packing");
        // The flag hands the packed bytes to the mesh, which frees them along with its tile.
        require(dtStatusSucceed(mesh.init(bytes, size, DT_TILE_FREE_DATA)), "loading");
        return true;
    }

private:
    // Rounded up, so that a gap slightly too low for the agent does not pass: 1.81 m needs 73
    // cells, not 72.
    int headroomCells() const { return static_cast<int>(std::ceil(settings.agentHeight / cellHeight)); }
    int stepCells() const { return roundToInt(settings.stepHeight / cellHeight); }

    void voxelise() {
        const float *min = glm::value_ptr(bounds.min), *max = glm::value_ptr(bounds.max);
        int width = 0, depth = 0;
        rcCalcGridSize(min, max, settings.cellSize, &width, &depth);
        require(rcCreateHeightfield(&context, *voxels, width, depth, min, max, settings.cellSize, cellHeight),
                "voxels");
        // Indices left over after the last whole triangle are ignored.
        for (std::size_t i = 0; i + 2 < geometry.indices.size(); i += 3) {
            auto corner = [&](int n) -> const Vec3& { return geometry.vertices[geometry.indices[i + n]]; };
            // Either winding will do: an underside is dropped later for lack of headroom.
            Vec3 normal = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
            // Compares the normal's upward share with the cosine of the limit, about 0.71 for 45
            // degrees, without dividing by its length. A triangle without area gives 0 > 0 and so
            // counts as steep. Steep triangles still go into the grid, as obstacles.
            bool gentle = std::abs(normal.y) > glm::length(normal) * std::cos(glm::radians(settings.slopeLimit));
            rcRasterizeTriangle(&context, &corner(0).x, &corner(1).x, &corner(2).x,
                                gentle ? RC_WALKABLE_AREA : RC_NULL_AREA, *voxels, stepCells());
        }
        // The order matters: this filter makes low obstacles such as kerbs walkable, and would
        // undo the ledge filter's work if it came after it.
        rcFilterLowHangingWalkableObstacles(&context, stepCells(), *voxels);
        rcFilterLedgeSpans(&context, headroomCells(), stepCells(), *voxels);
        rcFilterWalkableLowHeightSpans(&context, headroomCells(), *voxels);
    }

    void findOpenGround() {
        // The small subtraction absorbs rounding: 0.3 / 0.1 may come out just above 3, which would
        // otherwise round up to 4 cells.
        int radiusCells = static_cast<int>(std::ceil(settings.agentRadius / settings.cellSize - 0.001f));
        int islandCells = roundToInt(smallestIsland / (settings.cellSize * settings.cellSize));
        require(rcBuildCompactHeightfield(&context, headroomCells(), stepCells(), *voxels, *ground), "open ground");
        require(rcErodeWalkableArea(&context, radiusCells, *ground), "keeping off walls");
        require(rcBuildDistanceField(&context, *ground), "distances");
        // Regions are grown from the distances just built. With cells of 0.1 m, islands under 50
        // cells are dropped and regions under 400 are merged into neighbours where possible.
        require(rcBuildRegions(&context, *ground, 0, islandCells, 8 * islandCells), "regions");
    }

    void tracePolygons() {
        Owned<rcContourSet> outlines{rcAllocContourSet(), rcFreeContourSet};
        require(rcBuildContours(&context, *ground, outlineError, 0, *outlines), "outlines");
        // Leaves `polygons` empty, which `fill` reports as nothing walkable.
        if (outlines->nconts == 0) return;
        require(rcBuildPolyMesh(&context, *outlines, cornersPerPolygon, *polygons), "polygons");
        require(
            rcBuildPolyMeshDetail(&context, *polygons, *ground, detailSpacing * settings.cellSize, cellHeight, *detail),
            "heights");
    }

    // Sizes are in metres here, not in cells. The arrays are only borrowed, so the result must not
    // outlive this object. What stays zero puts the tile at 0, 0, 0, where `Finder::nearest` looks
    // for it.
    dtNavMeshCreateParams describeTile() const {
        dtNavMeshCreateParams tile{};
        tile.verts = polygons->verts;
        tile.vertCount = polygons->nverts;
        tile.polys = polygons->polys;
        tile.polyAreas = polygons->areas;
        tile.polyFlags = polygons->flags;
        tile.polyCount = polygons->npolys;
        tile.nvp = polygons->nvp;
        tile.detailMeshes = detail->meshes;
        tile.detailVerts = detail->verts;
        tile.detailVertsCount = detail->nverts;
        tile.detailTris = detail->tris;
        tile.detailTriCount = detail->ntris;
        tile.walkableHeight = settings.agentHeight;
        tile.walkableRadius = settings.agentRadius;
        tile.walkableClimb = settings.stepHeight;
        rcVcopy(tile.bmin, polygons->bmin);
        rcVcopy(tile.bmax, polygons->bmax);
        tile.cs = settings.cellSize;
        tile.ch = cellHeight;
        return tile;
    }

    // Not copied, so it must outlive the baker.
    const Triangles& geometry;
    NavMesh::Settings settings;
    Bounds bounds;
    rcContext context{false};
    Owned<rcHeightfield> voxels{rcAllocHeightfield(), rcFreeHeightField};
    Owned<rcCompactHeightfield> ground{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
    Owned<rcPolyMesh> polygons{rcAllocPolyMesh(), rcFreePolyMesh};
    Owned<rcPolyMeshDetail> detail{rcAllocPolyMeshDetail(), rcFreePolyMeshDetail};
};

}  // namespace

// Must stay at one address, because the query keeps a pointer to the mesh beside it. The query
// also reuses its search nodes between calls, so two threads cannot share one.
struct NavMesh::Finder {
    struct Spot {
        dtPolyRef polygon = 0;
        Vec3 point;
    };

    /// Looks close by first, where nearly every answer lies.
    Spot nearest(Vec3 point) const {
        Spot spot;
        const dtMeshHeader& tile = *mesh.getTileAt(0, 0, 0)->header;
        Vec3 low = glm::make_vec3(tile.bmin), high = glm::make_vec3(tile.bmax);
        // A search takes as long as it is wide, so one from far away starts nearer.
        float span = glm::distance(low, high);
        // After this no part of the mesh is more than twice `span` away along any axis, so the
        // second, wider search covers all of it.
        point = glm::clamp(point, low - span, high + span);
        for (float reach : {closeBy, 2 * span}) {
            Vec3 extent(reach);
            query.findNearestPoly(&point.x, &extent.x, &filter, &spot.polygon, &spot.point.x);
            // The search covers a box, so a find near its corner may lie beyond `reach` while
            // something nearer sits just outside a face. With 0.45 m along both x and z the find
            // is 0.64 m away, and the wide search decides.
            if (spot.polygon && glm::distance(spot.point, point) <= reach) break;
        }
        return spot;
    }

    dtNavMesh mesh;
    dtNavMeshQuery query;
    dtQueryFilter filter;
};

NavMesh::NavMesh(const Triangles& geometry, const Settings& settings) {
    if (geometry.indices.empty()) return;
    auto made = std::make_unique<Finder>();
    if (!Baker(geometry, settings).fill(made->mesh)) return;
    require(dtStatusSucceed(made->query.init(&made->mesh, searchNodes)), "the path finder");
    // Set last, so that a failure on the way leaves no finder.
    finder = std::move(made);
}

// Defined here because `Finder` is incomplete in the header.
NavMesh::~NavMesh() = default;

std::optional<Vec3> NavMesh::nearestPoint(Vec3 point) const {
    Finder::Spot spot = finder ? finder->nearest(point) : Finder::Spot{};
    return spot.polygon ? std::optional(spot.point) : std::nullopt;
}

NavPath NavMesh::findPath(Vec3 from, Vec3 to) const {
    if (!finder) return {};
    Finder::Spot start = finder->nearest(from), end = finder->nearest(to);
    std::array<dtPolyRef, longestPath> corridor;
    int polygons = 0;
    // When the end cannot be reached, Detour gives the way to the polygon it found nearest to it.
    finder->query.findPath(start.polygon, end.polygon, &start.point.x, &end.point.x, &finder->filter, corridor.data(),
                           &polygons, longestPath);
    if (polygons == 0) return {};

    dtPolyRef last = corridor[polygons - 1];
    // The path stops short, so its end moves to the spot on the last polygon closest to the wanted
    // place.
    if (last != end.polygon) finder->query.closestPointOnPoly(last, &to.x, &end.point.x, nullptr);
    // Height is left out, so a destination well above the floor can still be reached. One 3 m
    // beyond the mesh's edge gives a partial path, one 0.8 m beyond it a complete one.
    bool reached = last == end.polygon && std::hypot(end.point.x - to.x, end.point.z - to.z) <= destinationReach;

    // Room for the longest path, cut to the true count below.
    NavPath path{reached ? NavPath::Status::Complete : NavPath::Status::Partial, std::vector<Vec3>(longestPath)};
    int corners = 0;
    finder->query.findStraightPath(&start.point.x, &end.point.x, corridor.data(), polygons, &path.corners[0].x, nullptr,
                                   nullptr, &corners, longestPath);
    path.corners.resize(corners);
    return corners > 0 ? path : NavPath{};
}

}  // namespace engine
