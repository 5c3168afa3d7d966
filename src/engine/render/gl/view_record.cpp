/*
 * Writes all that goes into a view's picture, value after value, into one string of bytes, so that
 * comparing two views is comparing two strings. The constructor drives it, and the overloads break
 * compound values down to plain ones. Whatever newly affects the picture must be added here too,
 * or a change in it would go unnoticed.
 */
#include "engine/render/gl/view_record.h"

namespace engine {

ViewRecord::ViewRecord(const DrawList& list, const Lighting& lighting, const VideoSettings& video) {
    addCamera(list.camera);
    addLight(lighting);
    addVideo(video);
    for (const MeshDraw& draw : list.meshes) {
        // The batch goes in by its address but the material by its values, so a material altered
        // in place counts as a change.
        add(draw.batch);
        add(*draw.material);
        add(draw.toWorld);
        add(draw.color);
        add(draw.layer);
        add(draw.sortingOrder);
    }
    for (const FlatDraw& draw : list.flats.draws) {
        add(draw.texture);
        add(draw.sortingOrder);
        add(draw.additive);
        add(draw.softness);
        add(draw.first);
        add(draw.count);
    }
    for (const FlatVertex& corner : list.flats.vertices) {
        add(corner.position);
        add(corner.uv);
        add(corner.color);
    }
}

// Floats by their bits, so that the same value always reads the same.
void ViewRecord::add(float value) {
    // Floats need their own overload, as the template's assertion refuses them. By bits, 0 and -0
    // differ, which costs a needless drawing at most, while a NaN equals itself.
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

void ViewRecord::add(Vec2 value) {
    add(value.x);
    add(value.y);
}

void ViewRecord::add(Vec3 value) {
    add(value.x);
    add(value.y);
    add(value.z);
}

void ViewRecord::add(Color value) {
    add(Vec3(value.r, value.g, value.b));
    add(value.a);
}

void ViewRecord::add(const Mat4& value) {
    for (int column = 0; column < 4; ++column) add(Vec3(value[column]));
    // The bottom row matters as well, since the camera's projection comes through here.
    for (int column = 0; column < 4; ++column) add(value[column].w);
}

void ViewRecord::add(const Texture* texture) {
    // Without the cast this overload would call itself for ever.
    add(static_cast<const void*>(texture));
    if (!texture) return;
    // The address stays the same when the contents are edited, so the revision tells of that.
    add(texture->revision());
    if (!texture->view.empty()) steady = false;
}

void ViewRecord::add(const Material& material) {
    add(material.color);
    add(material.texture.get());
    add(material.tile.metres);
    add(material.gloss);
    add(material.metal);
    add(material.emission);
    add(material.blend);
    add(material.unlit);
    add(material.twoSided);
    add(material.decal);
}

void ViewRecord::add(const Lamp& lamp) {
    add(lamp.position);
    add(lamp.range);
    add(lamp.light);
    add(lamp.cone);
    add(lamp.coneOffset);
    add(lamp.layers.bits);
    add(lamp.source);
    add(lamp.castsShadows);
}

void ViewRecord::addCamera(const Camera& camera) {
    Vec2 range = camera.depthRange();
    add(camera.worldToClip(range.x, range.y));
    add(camera.object().position());
    // The same matrix can fill another part of the target, so the area is recorded beside it.
    Rect area = camera.pixelRect();
    add(Vec2(area.x, area.y));
    add(area.size());
    add(camera.clear);
    add(camera.background);
    add(camera.layers.bits);
}

void ViewRecord::addLight(const Lighting& lighting) {
    for (Vec3 light : lighting.ambient) add(light);
    add(lighting.toSun);
    add(lighting.sunLight);
    add(lighting.sunColor);
    add(lighting.sunShadows);
    add(lighting.fogColor);
    add(lighting.fogDistance);
    // A missing sky leaves just its null address. A present one adds its values, as they can
    // change in place.
    add(static_cast<const void*>(lighting.sky));
    if (const Sky* sky = lighting.sky) {
        for (Color color : {sky->zenith, sky->horizon, sky->ground, sky->cloudColor}) add(color);
        add(sky->clouds);
        add(sky->sunSize);
    }
    for (const auto* lamps : {&lighting.steadyLamps, &lighting.liveLamps, &lighting.pixelLamps}) {
        // The counts keep the lists apart: a lone lamp reads as 1, lamp, 0 when steady but as 0,
        // 1, lamp when live.
        add(lamps->size());
        for (const Lamp& lamp : *lamps) add(lamp);
    }
}

void ViewRecord::addVideo(const VideoSettings& video) {
    add(video.shadows);
    add(video.shadowCascades);
    add(video.shadowResolution);
    add(video.shadowDistance);
    add(video.anisotropy);
    add(video.pixelLights);
    add(video.softParticles);
    add(video.samples);
    add(video.textureSizeLimit);
}

}  // namespace engine
