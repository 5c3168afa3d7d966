#include "engine/render/lighting.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float brightConeShare = 0.6f;  // Of a spot's angle; beyond it the light fades to the rim.

Lamp lampOf(const Light& light) {
    Lamp lamp{light.object().position(), light.range, linear(light.color) * light.intensity};
    lamp.layers = light.layers;
    lamp.source = &light;
    lamp.castsShadows = light.shadows;
    if (light.kind == Light::Kind::Spot) {
        float halfAngle = glm::radians(clamp(light.spotAngle, 1, 179) / 2);
        float rim = std::cos(halfAngle), steepness = 1 / (std::cos(halfAngle * brightConeShare) - rim);
        lamp.cone = light.object().forward() * steepness;
        lamp.coneOffset = -rim * steepness;
    }
    return lamp;
}

float brightness(Vec3 light) {
    return light.r + light.g + light.b;
}

}  // namespace

bool Lamp::reaches(const Bounds& bounds, int layer) const {
    Vec3 gap = glm::clamp(position, bounds.min, bounds.max) - position;
    return layers.has(layer) && glm::dot(gap, gap) < range * range;
}

bool Lamp::shinesOn(const Bounds& bounds, int layer) const {
    if (!reaches(bounds, layer)) return false;
    float steepness = glm::length(cone);
    if (steepness <= 0) return true;
    float rim = -coneOffset / steepness;  // The cosine of half the cone's angle.
    Vec3 axis = cone / steepness;
    // A cone no wider than a half-space keeps to one side of some planes through the lamp: of the one across its axis,
    // and of those along the world's axes that lie far enough from it. A box wholly on the other side is dark, however
    // large it is, as the ceiling is under a lamp that shines down.
    if (rim >= 0) {
        Vec3 foremost = glm::mix(bounds.min, bounds.max, glm::step(Vec3(0), axis));
        if (glm::dot(foremost - position, axis) <= 0) return false;
        float sideways = std::sqrt(1 - std::min(rim * rim, 1.0f));  // The sine of half the cone's angle.
        for (int i = 0; i < 3; ++i) {
            if (axis[i] <= -sideways && bounds.min[i] >= position[i]) return false;
            if (axis[i] >= sideways && bounds.max[i] <= position[i]) return false;
        }
    }
    // Otherwise the box is taken for the ball about it.
    Vec3 toCentre = bounds.centre() - position;
    float distance = glm::length(toCentre), radius = glm::length(bounds.size()) / 2;
    if (distance <= radius) return true;
    float fromAxis = std::acos(clamp(glm::dot(toCentre / distance, cone / steepness), -1, 1));
    return fromAxis < std::acos(clamp(rim, -1, 1)) + std::asin(radius / distance);
}

bool Lamp::shinesOnAny(const Mesh& mesh, const Mat4& toWorld, int layer, bool twoSided) const {
    if (!layers.has(layer)) return false;
    glm::mat3 turn(toWorld), normalToWorld = glm::transpose(glm::inverse(turn));
    std::vector<Vec3> places(mesh.vertices.size()), normals(mesh.vertices.size());
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        places[i] = turn * mesh.vertices[i].position + Vec3(toWorld[3]);
        normals[i] = glm::normalize(normalToWorld * mesh.vertices[i].normal);
    }
    // Between corners the normal and the place are blends of theirs, so a face is dark where each corner's normal
    // points away from the lamp at every corner; a little short of that is taken for lit, against rounding.
    constexpr float grazing = -1e-3f;
    auto facesAway = [&](const std::uint32_t* corners) {
        for (int i = 0; i < 3; ++i) {
            for (int k = 0; k < 3; ++k) {
                Vec3 toLamp = position - places[corners[k]];
                if (glm::dot(normals[corners[i]], toLamp) > grazing * glm::length(toLamp)) return false;
            }
        }
        return true;
    };
    // The ball about a large triangle's box reaches well past the triangle: one that only comes near the cone is
    // halved, a few times, to tell.
    constexpr int mostHalvings = 3;
    bool spot = glm::length(cone) > 0;
    auto inCone = [&](auto& self, Vec3 a, Vec3 b, Vec3 c, int halvings) -> bool {
        Bounds box;
        for (Vec3 corner : {a, b, c}) box.include(corner);
        if (!shinesOn(box, layer)) return false;
        if (!spot || halvings == 0) return true;
        Vec3 ab = (a + b) / 2.0f, bc = (b + c) / 2.0f, ca = (c + a) / 2.0f;
        return self(self, a, ab, ca, halvings - 1) || self(self, ab, b, bc, halvings - 1) ||
               self(self, ca, bc, c, halvings - 1) || self(self, ab, bc, ca, halvings - 1);
    };
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const std::uint32_t* corners = &mesh.indices[i];
        const Vec3 &a = places[corners[0]], &b = places[corners[1]], &c = places[corners[2]];
        Bounds box;
        for (Vec3 corner : {a, b, c}) box.include(corner);
        if (reaches(box, layer) && (twoSided || !facesAway(corners)) && inCone(inCone, a, b, c, mostHalvings)) {
            return true;
        }
    }
    return false;
}

bool Lamp::sameReach(const Lamp& other) const {
    return position == other.position && range == other.range && cone == other.cone && coneOffset == other.coneOffset &&
           layers == other.layers;
}

// The fall-off is the same as that of pixel lights in mesh.glsl.
void lightCorners(std::vector<CornerLight>& corners, const Mesh& mesh, const Mat4& toWorld,
                  const std::vector<Lamp>& lamps, float bounce, bool twoSided) {
    if (lamps.empty()) return;
    // A spot lights only what lies within its cone, so only that much comes back off the surroundings: the share of all
    // directions that the cone takes in. A lamp that shines down leaves the ceiling above it dim.
    std::vector<float> bounces;
    for (const Lamp& lamp : lamps) {
        float steepness = glm::length(lamp.cone);
        float rim = steepness > 0 ? -lamp.coneOffset / steepness : -1;  // The cosine of half the cone's angle.
        bounces.push_back(bounce * (1 - rim) / 2);
    }
    glm::mat3 turn(toWorld), normalToWorld = glm::transpose(glm::inverse(turn));
    for (std::size_t i = 0; i < corners.size(); ++i) {
        Vec3 place = turn * mesh.vertices[i].position + Vec3(toWorld[3]);
        Vec3 normal = glm::normalize(normalToWorld * mesh.vertices[i].normal);
        for (std::size_t k = 0; k < lamps.size(); ++k) {
            const Lamp& lamp = lamps[k];
            Vec3 toLamp = lamp.position - place;
            float squared = glm::dot(toLamp, toLamp);
            if (squared >= lamp.range * lamp.range) continue;
            float reach = squared / (lamp.range * lamp.range);
            toLamp /= std::sqrt(squared + 1e-8f);
            float cone = clamp01(lamp.coneOffset - glm::dot(toLamp, lamp.cone));
            float facing = glm::dot(normal, toLamp);
            float arriving = (1 - reach) * (1 - reach) / (1 + 4 * reach);
            float direct = arriving * cone * cone * (twoSided ? std::abs(facing) : std::max(facing, 0.0f));
            corners[i].light += lamp.light * (direct + arriving * bounces[k]);
            corners[i].towards += toLamp * (direct * direct * brightness(lamp.light));
        }
    }
}

void Lighting::gather(const std::vector<Light*>& lights, const Environment* environment) {
    takeEnvironment(environment);
    sunLight = {};
    sunShadows = false;
    steadyLamps.clear();
    liveLamps.clear();
    pixelLamps.clear();
    std::erase_if(histories, [](const auto& entry) { return !entry.second.light; });
    for (Light* light : lights) {
        if (light->intensity <= 0) continue;
        if (light->kind == Light::Kind::Sun) {
            takeSun(*light);
        } else if (light->range > 0) {
            takeLamp(*light);
        }
    }
}

void Lighting::choosePixelLamps(const VideoSettings& video, Vec3 eye) {
    bool shadows = video.shadows != ShadowMode::Off && video.shadowDistance > 0;
    for (std::vector<Lamp>* lamps : {&liveLamps, &steadyLamps}) {
        for (Lamp lamp : *lamps) {
            lamp.castsShadows =
                lamp.castsShadows && shadows && glm::distance(lamp.position, eye) < video.shadowDistance + lamp.range;
            pixelLamps.push_back(lamp);
        }
    }
    // A lamp whose shadows show wins over a brighter one without: else a muzzle flash would take the shadows away.
    auto weight = [&](const Lamp& lamp) {
        return brightness(lamp.light) * lamp.range / (lamp.range + 4 * glm::distance(lamp.position, eye));
    };
    std::stable_sort(pixelLamps.begin(), pixelLamps.end(), [&](const Lamp& a, const Lamp& b) {
        return a.castsShadows != b.castsShadows ? a.castsShadows : weight(a) > weight(b);
    });
    pixelLamps.resize(
        std::min(pixelLamps.size(), static_cast<std::size_t>(std::clamp(video.pixelLights, 0, mostPixelLamps))));
    for (std::vector<Lamp>* lamps : {&liveLamps, &steadyLamps}) {
        std::erase_if(*lamps, [&](const Lamp& lamp) {
            return std::any_of(pixelLamps.begin(), pixelLamps.end(),
                               [&](const Lamp& chosen) { return chosen.source == lamp.source; });
        });
    }
}

void Lighting::takeEnvironment(const Environment* environment) {
    static const Environment plain;
    if (!environment) environment = &plain;
    AmbientLight light = environment->ambient();
    ambient[0] = linear(light.above);
    ambient[1] = linear(light.around);
    ambient[2] = linear(light.below);
    sky = environment->sky.get();
    fogColor = environment->fogColor;
    fogDistance = environment->fogDistance;
}

void Lighting::takeSun(const Light& sun) {
    Vec3 light = linear(sun.color) * sun.intensity;
    if (brightness(light) <= brightness(sunLight)) return;
    sunLight = light;
    sunColor = sun.color;
    toSun = -sun.object().forward();
    sunShadows = sun.shadows;
}

void Lighting::takeLamp(Light& light) {
    Lamp lamp = lampOf(light);
    History& history = histories.try_emplace(&light, History{light, lamp}).first->second;
    history.changed = history.changed || history.lamp != lamp;
    (light.live || history.changed ? liveLamps : steadyLamps).push_back(lamp);
}

}  // namespace engine
