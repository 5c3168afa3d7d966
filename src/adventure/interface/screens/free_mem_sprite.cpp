/*
 * Loads sprites by a path built from names, and lets them go again to free memory.
 * `updatePathName` works the other way and notes the names from the sprite on show, so it has to
 * run before that sprite is dropped.
 */
#include "adventure/interface/screens/free_mem_sprite.h"

#include "engine/engine.h"
#include "engine/render/sprite_renderer.h"

using namespace engine;

void FreeMemSprite::loadSprite() {
    // `level` wins over `sprites`. With `level` set, "Cave" and "wall" give "Level/Cave/wall";
    // with neither switch they give "Cave/wall".
    const std::string root = level ? "Level/" : sprites ? "Sprites/" : "";
    object().require<SpriteRenderer>().sprite = SpriteRef::find(root + pathName + "/" + spriteName);
}

void FreeMemSprite::dropSprite() {
    // The renderer's reference has to go first, or the sprite would still count as used in the
    // release below.
    if (auto* renderer = object().component<SpriteRenderer>()) renderer->sprite = nullptr;
    releaseUnusedAssets();
}

void FreeMemSprite::updatePathName() {
    if (level) {
        // The folder is named after the grandparent object; without one the old `pathName` stays.
        const Object* parent = object().parent();
        if (parent && parent->parent()) pathName = parent->parent()->name;
    } else if (sprites) {
        pathName = "Sprites";
    }
    if (const SpriteRef& sprite = object().require<SpriteRenderer>().sprite) spriteName = sprite->name;
}

void FreeMemSprite::describe(Type<FreeMemSprite>& type) {
    using T = FreeMemSprite;
    type.members<&T::spriteName, &T::pathName, &T::level, &T::sprites, &T::updatePathName>();
}

void InitFreeMemSprite::onEnable() {
    for (FreeMemSprite* sprite : findAll<FreeMemSprite>(Search::All)) {
        if (sendToRenderer) {
            sprite->loadSprite();
        } else if (clearRenderer) {
            sprite->dropSprite();
        } else if (updateFromRenderer) {
            sprite->updatePathName();
        }
    }
}

void InitFreeMemSprite::describe(Type<InitFreeMemSprite>& type) {
    using T = InitFreeMemSprite;
    type.members<&T::sendToRenderer, &T::clearRenderer, &T::updateFromRenderer>();
}
