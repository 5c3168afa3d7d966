#include "engine/render/gl/mesh_painter.h"

#include <algorithm>
#include <cstddef>

namespace engine {
namespace {

constexpr int lampCounts[] = {0, 1, 2, 4, 10};  // Few shaders serve every count: spare lamps are dark.
constexpr int mostPixelLamps = Lighting::mostPixelLamps;
constexpr float steadyBounce = 0.14f;
constexpr int picturesKeptUnseen = 1200;
// What was kept for renderers that have gone is swept away in the next picture after a scene's worth of them leave, and
// otherwise now and then: shots and hides take a few away in many frames.
constexpr int sceneOfRenderers = 64;
constexpr int picturesBetweenSweeps = 30;
/// Shaders that the last settings or scene needed and these do not (a map less, a lamp less, another scene's fog) are
/// dropped this many pictures after a change, when those that are needed now have been made.
constexpr int picturesToForgetShaders = 4;

/// Lamps' light changes slowly across a mesh: a held weapon that sways by less than this keeps the light of its
/// corners, which spares working it out again in every picture.
constexpr float unseenSway = 0.01f;  // Metres, and the same share of a metre along each axis, about half a degree.

/// What is smaller than 2 m is lit where its box is, near enough.
bool smallEnoughToLight(const Bounds& bounds) {
    constexpr float largest = 2;  // Metres.
    Vec3 size = bounds.size();
    return std::max({size.x, size.y, size.z}) < largest;
}

bool movedToShow(const Mat4& from, const Mat4& to) {
    for (int column = 0; column < 4; ++column) {
        Vec3 change = glm::abs(Vec3(to[column]) - Vec3(from[column]));
        if (std::max({change.x, change.y, change.z}) > unseenSway) return true;
    }
    return false;
}

void setState(const MeshDraw& draw) {
    const Material& material = *draw.material;
    gl::setEnabled(GL_CULL_FACE, !material.twoSided);
    glFrontFace(glm::determinant(glm::mat3(draw.toWorld)) < 0 ? GL_CCW : GL_CW);
    gl::setEnabled(GL_POLYGON_OFFSET_FILL, material.decal);
    glPolygonOffset(-1, -2);
}

}  // namespace

MeshPainter::Variant::Variant(const Features& features)
    : program("mesh", {{"TEXTURED", features.textured},
                       {"CUTOUT", features.cutout},
                       {"UNLIT", features.unlit},
                       {"GLOSSY", features.glossy},
                       {"TWO_SIDED", features.twoSided},
                       {"FOG", features.fog},
                       {"SUN", features.sun},
                       {"SOFT_SHADOWS", features.softShadows},
                       {"CASCADES", features.cascades},
                       {"LAMPS", features.lamps},
                       {"LAMP_SHADOWS", features.lampShadows}}) {}

bool MeshPainter::beginPicture(const std::vector<Renderer*>& live, int gone) {
    rehearsed = ++picture == 1;
    const int left = gone - goneAtSweep;
    const bool sceneLeft = left >= sceneOfRenderers;
    const bool sweeps = sceneLeft || (left > 0 && picture - sweptPicture >= picturesBetweenSweeps);
    std::vector<const Renderer*> owners;
    if (sweeps) {
        owners.assign(live.begin(), live.end());
        std::sort(owners.begin(), owners.end());
        goneAtSweep = gone;
        sweptPicture = picture;
    }
    auto stale = [&](const auto& entry) {
        return entry.second.batch.expired() || picture - entry.second.lastPicture > picturesKeptUnseen ||
               (sweeps && !std::binary_search(owners.begin(), owners.end(), entry.first.first));
    };
    std::erase_if(litMeshes, stale);
    std::erase_if(sunFacings, stale);
    std::erase_if(lampReaches, stale);

    const auto settings = std::make_tuple(video.shadows, video.shadowCascades, video.pixelLights);
    if (std::exchange(shaderSettings, settings) != settings || sceneLeft) needsChanged = picture;
    if (picture != needsChanged + picturesToForgetShaders) return false;
    return std::erase_if(variants, [&](const auto& entry) { return entry.second.lastPicture < needsChanged; }) > 0;
}

void MeshPainter::beginView(const Mat4& viewToClip, Vec3 viewEye) {
    worldToClip = viewToClip;
    eye = viewEye;
    ++view;
}

void MeshPainter::draw(const MeshDraw& draw) {
    const Material& material = *draw.material;
    chooseLamps(draw);
    const GpuMesh& mesh = store.mesh(*draw.batch);
    glBindVertexArray(steadyLamps.empty() && cornerLamps.empty() ? mesh.layout : litLayout(draw, mesh));
    if (material.texture) store.bind(material.texture.get(), Sampling::of(material, video));
    setState(draw);

    Features features = featuresOf(draw);
    rehearseFlash(features, draw);
    if ((features.lamps > 0 || features.cascades > 0) && mesh.stretches.size() > 1 &&
        !smallEnoughToLight(draw.bounds)) {
        drawInStretches(draw, mesh, features);
        return;
    }
    useVariant(features, draw);
    mesh.draw();
}

/// A lamp that lights a pool at one end of a long floor leaves the rest dark, and the sun's shadows end some way off
/// over open ground: the rest is drawn without them, which spares those pixels the lamp's light and shadows, and the
/// look at the sun's map. Where no triangle of a stretch lies within a lamp's reach and cone, or within the cascades,
/// that is nothing there, so the picture is the same.
void MeshPainter::drawInStretches(const MeshDraw& draw, const GpuMesh& mesh, Features features) {
    constexpr unsigned inCascades = 1u << mostPixelLamps;
    stretchParts.clear();
    for (const Bounds& stretch : mesh.stretches) {
        Bounds seen = stretch.transformed(draw.toWorld);
        unsigned parts = features.cascades > 0 && shadows.covers(seen) ? inCascades : 0;
        for (std::size_t i = 0; i < pixelLamps.size(); ++i) {
            if (pixelLamps[i].shinesOn(seen, draw.layer)) parts |= 1u << i;
        }
        stretchParts.push_back(parts);
    }
    const unsigned all = (1u << pixelLamps.size()) - 1 + (features.cascades > 0 ? inCascades : 0);
    if (std::all_of(stretchParts.begin(), stretchParts.end(), [&](unsigned parts) { return parts == all; })) {
        useVariant(features, draw);
        mesh.draw();
        return;
    }
    allPixelLamps = pixelLamps;
    const int count = static_cast<int>(stretchParts.size());
    for (int first = 0, end = 0; first < count; first = end) {
        const unsigned parts = stretchParts[first];
        while (end < count && stretchParts[end] == parts) ++end;
        pixelLamps.clear();
        for (std::size_t i = 0; i < allPixelLamps.size(); ++i) {
            if (parts & (1u << i)) pixelLamps.push_back(allPixelLamps[i]);
        }
        Features part = featuresOf(draw);
        if (!(parts & inCascades)) part.cascades = 0;
        part.softShadows = (part.cascades > 0 || part.lampShadows > 0) && video.shadows == ShadowMode::Soft;
        useVariant(part, draw);
        mesh.draw(first, end);
    }
}

void MeshPainter::chooseLamps(const MeshDraw& draw) {
    steadyLamps.clear();
    cornerLamps.clear();
    pixelLamps.clear();
    if (draw.material->unlit) return;
    for (const Lamp& lamp : lighting.steadyLamps) {
        if (lamp.reaches(draw.bounds, draw.layer)) steadyLamps.push_back(lamp);
    }
    for (const Lamp& lamp : lighting.liveLamps) {
        if (lamp.reaches(draw.bounds, draw.layer)) cornerLamps.push_back(lamp);
    }
    for (const Lamp& lamp : lighting.pixelLamps) {
        if (lamp.shinesOn(draw.bounds, draw.layer) && lightsAnyTriangle(draw, lamp)) pixelLamps.push_back(lamp);
    }
}

/// A lamp that lights one end of a long wall, or nothing of the wall across the room from it, still has the whole of it
/// within its box. Looking at the triangles spares its pixels the lamp and its shadows.
bool MeshPainter::lightsAnyTriangle(const MeshDraw& draw, const Lamp& lamp) {
    if (smallEnoughToLight(draw.bounds)) return true;

    LampReach& reach = lampReaches[{draw.owner, draw.batch}];
    bool twoSided = draw.material->twoSided;
    if (reach.batch.expired() || reach.toWorld != draw.toWorld || reach.twoSided != twoSided) {
        reach = {draw.batch->weak_from_this(), draw.toWorld, twoSided, {}, picture};
    }
    // What it knows of lamps that it was not drawn with in the last picture is forgotten, such as a muzzle flash's.
    if (reach.lastPicture != picture) {
        std::erase_if(reach.lamps, [&](const auto& known) {
            return std::none_of(lighting.pixelLamps.begin(), lighting.pixelLamps.end(),
                                [&](const Lamp& lit) { return lit.sameReach(known.first); });
        });
        reach.lastPicture = picture;
    }
    for (const auto& [known, lights] : reach.lamps) {
        if (known.sameReach(lamp)) return lights;
    }
    bool lights = lamp.shinesOnAny(draw.batch->mesh, draw.toWorld, draw.layer, twoSided);
    reach.lamps.emplace_back(lamp, lights);
    return lights;
}

GLuint MeshPainter::litLayout(const MeshDraw& draw, const GpuMesh& mesh) {
    auto [entry, isNew] = litMeshes.try_emplace({draw.owner, draw.batch});
    LitMesh& lit = entry->second;
    lit.lastPicture = picture;
    if (isNew) {
        lit.batch = draw.batch->weak_from_this();
        glBindVertexArray(lit.layout);
        mesh.describeLayout();
        glBindBuffer(GL_ARRAY_BUFFER, lit.light);
        gl::setAttribute(4, 3, GL_FLOAT, sizeof(CornerLight), offsetof(CornerLight, light));
        gl::setAttribute(5, 3, GL_FLOAT, sizeof(CornerLight), offsetof(CornerLight, towards));
    }
    bool steadyChanged = isNew || movedToShow(lit.toWorld, draw.toWorld) || lit.steadyLamps != steadyLamps;
    if (!steadyChanged && lit.liveLamps == cornerLamps) return lit.layout;

    const Mesh& corners = draw.batch->mesh;
    if (steadyChanged) {
        lit.toWorld = draw.toWorld;
        lit.steadyLamps = steadyLamps;
        lit.steadyLight.assign(corners.vertices.size(), {});
        lightCorners(lit.steadyLight, corners, draw.toWorld, steadyLamps, steadyBounce, draw.material->twoSided);
    }
    lit.liveLamps = cornerLamps;
    std::vector<CornerLight> light = lit.steadyLight;
    lightCorners(light, corners, draw.toWorld, cornerLamps, 0, draw.material->twoSided);
    glBindBuffer(GL_ARRAY_BUFFER, lit.light);
    glBufferData(GL_ARRAY_BUFFER, light.size() * sizeof(CornerLight), light.data(), GL_DYNAMIC_DRAW);
    return lit.layout;
}

MeshPainter::Features MeshPainter::featuresOf(const MeshDraw& draw) {
    const Material& material = *draw.material;
    Features features{};
    features.textured = static_cast<bool>(material.texture);
    features.cutout = material.blend == Material::Blend::Cutout;
    features.fog = lighting.fogDistance > 0;
    features.unlit = material.unlit;
    if (material.unlit) return features;

    features.glossy = material.gloss >= Material::visibleGloss || material.metal > 0;
    features.twoSided = material.twoSided;
    features.sun = features.glossy && lighting.hasSun();
    // Where the sun cannot reach, or no cascade, the sun's light is the same with or without a look at the map.
    bool sunMatters = shadows.covers(draw.bounds) && (features.twoSided || facesSun(draw));
    features.cascades = sunMatters ? shadows.cascadeCount() : 0;
    features.lamps =
        *std::lower_bound(std::begin(lampCounts), std::end(lampCounts), static_cast<int>(pixelLamps.size()));
    features.lampShadows = lampShadows.shadowedCount(pixelLamps);
    features.softShadows = (features.cascades > 0 || features.lampShadows > 0) && video.shadows == ShadowMode::Soft;
    return features;
}

bool MeshPainter::facesSun(const MeshDraw& draw) {
    SunFacing& facing = sunFacings[{draw.owner, draw.batch}];
    facing.lastPicture = picture;
    if (facing.batch.expired() || facing.toWorld != draw.toWorld || facing.toSun != lighting.toSun) {
        facing = {draw.batch->weak_from_this(), draw.toWorld, lighting.toSun, false, picture};
        glm::mat3 normalToWorld = glm::transpose(glm::inverse(glm::mat3(draw.toWorld)));
        const auto& corners = draw.batch->mesh.vertices;
        facing.faces = std::any_of(corners.begin(), corners.end(), [&](const Vertex& corner) {
            return glm::dot(normalToWorld * corner.normal, lighting.toSun) > 0;
        });
    }
    return facing.faces;
}

/// Drivers finish a shader when it first draws. Doing that beforehand, one in each picture, spares the first muzzle
/// flash a stutter.
void MeshPainter::rehearseFlash(Features features, const MeshDraw& draw) {
    if (rehearsed || features.unlit || features.lamps > 0 || video.pixelLights < 1) return;
    features.lamps = 1;
    features.lampShadows = 0;
    if (variants.contains(features)) return;
    rehearsed = true;
    MeshDraw nothing = draw;
    nothing.toWorld = glm::scale(draw.toWorld, Vec3(0));
    useVariant(features, nothing);
    glDrawElements(GL_TRIANGLES, 3, GL_UNSIGNED_INT, nullptr);
}

void MeshPainter::useVariant(const Features& features, const MeshDraw& draw) {
    Variant& variant = variants.try_emplace(features, features).first->second;
    variant.lastPicture = picture;
    gl::Program& program = variant.program;
    program.use();
    if (std::exchange(variant.view, view) != view) setViewUniforms(program);
    if (features.lamps > 0) setLampUniforms(program, features);

    const Material& material = *draw.material;
    Vec4 color = material.color.vec() * draw.color.vec();
    float alpha = material.transparent() || color.a < 1 ? clamp01(color.a) : -1;
    program.set("toClip", worldToClip * draw.toWorld);
    program.set("toWorld", draw.toWorld);
    program.set("normalToWorld", glm::transpose(glm::inverse(glm::mat3(draw.toWorld))));
    program.set("color", Vec3(color));
    program.set("emission", linear(material.emission));
    program.set("levelBias", store.levelBias(Sampling::of(material, video)));
    program.set("uvScale", uvScaleOf(material));
    program.set("finish", Vec4(material.gloss, material.metal, alpha, material.blend != Material::Blend::Additive));
}

void MeshPainter::setViewUniforms(gl::Program& program) const {
    program.set("eye", eye);
    program.set("ambient", lighting.ambient, 3);
    program.set("toSun", lighting.toSun);
    program.set("sunLight", lighting.sunLight);
    program.set("fog", lighting.fogColor.withAlpha(lighting.fogDistance).vec());
    shadows.setUniforms(program);
}

void MeshPainter::setLampUniforms(gl::Program& program, const Features& features) const {
    int count = features.lamps;
    Vec4 places[mostPixelLamps], colors[mostPixelLamps];
    Vec3 cones[mostPixelLamps];
    for (std::size_t i = 0; i < pixelLamps.size(); ++i) {
        const Lamp& lamp = pixelLamps[i];
        places[i] = Vec4(lamp.position, 1 / (lamp.range * lamp.range));
        colors[i] = Vec4(lamp.light, lamp.coneOffset);
        cones[i] = lamp.cone;
    }
    program.set("lampPlaces", places, count);
    program.set("lampColors", colors, count);
    program.set("lampCones", cones, count);
    if (features.lampShadows > 0) lampShadows.setUniforms(program, pixelLamps, features.lampShadows);
}

}  // namespace engine
