/*
 * Small interface helpers that copy one element's state to another or switch pictures.
 * `ResizeGrid` and `UpdateString` can push their data in every frame, while `ToogleImg` waits for
 * calls. Its operations end in a few setters, each of which checks `isActive` and its target.
 */
#include "behaviours/interface/widgets.h"

#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"

using namespace engine;

void ResizeGrid::onStart() {
    thisRect = object().component<UiRect>();
}

void ResizeGrid::onFrame() {
    if (parent) parent->size = thisRect->rect().size();
    if (cover) cover->size = thisRect->rect().size();
}

void ResizeGrid::describe(Type<ResizeGrid>& type) {
    using T = ResizeGrid;
    type.members<&T::col, &T::row, &T::thisRect, &T::parent, &T::cover>();
}

void UpdateString::onEnable() {
    if (isActive && whenEnabled) updateString();
}

void UpdateString::onFrame() {
    if (isActive && update) updateString();
}

// `isActive` holds back just the automatic calls; a direct call copies regardless. A null
// `fromString` empties the target.
void UpdateString::updateString() {
    if (!toString) return logInfo("{} : null toString!", object().name);
    if (useCustomString) {
        toString->text = customString;
    } else {
        toString->text = fromString ? fromString->text : "";
    }
}

void UpdateString::describe(Type<UpdateString>& type) {
    using T = UpdateString;
    type.members<&T::isActive, &T::update, &T::toString, &T::fromString, &T::useCustomString, &T::customString,
                 &T::updateString>();
    // C++ allows no field with the name of the method `onEnable`, so the scene name is given by
    // hand.
    type.member<&T::whenEnabled>("onEnable");
}

void ToogleImg::setSprite(int index) {
    if (!isActive || !image) return;
    // The index is stored even when it is out of range; the picture then stays as it was.
    if (index != sameIndex) indexSprite = index;
    if (sprites.hasIndex(indexSprite)) setSprite(sprites[indexSprite]);
}

// `indexSprite` is left alone, so next and back go on from the last index chosen.
void ToogleImg::setSprite(const SpriteRef& sprite) {
    if (isActive && image && sprite) image->sprite = sprite;
}

void ToogleImg::setSpriteNext() {
    setSprite(indexSprite + 1 < sprites.count() ? indexSprite + 1 : 0);
}

void ToogleImg::setSpriteBack() {
    // With three sprites, 0 goes back to 2. An empty list gives -1, which is `sameIndex`, so the
    // stored index stays.
    setSprite(indexSprite > 0 ? indexSprite - 1 : sprites.count() - 1);
}

void ToogleImg::setImg(bool shown) {
    if (isActive && image) image->setEnabled(shown);
}

void ToogleImg::toogleImg() {
    if (image) setImg(!image->enabled());
}

void ToogleImg::setMask(bool masking) {
    if (isActive && mask) mask->setEnabled(masking);
}

void ToogleImg::toogleMask() {
    if (mask) setMask(!mask->enabled());
}

void ToogleImg::setMaskGraph(bool shown) {
    if (isActive && mask) mask->showGraphic = shown;
}

void ToogleImg::toogleMaskGraph() {
    if (mask) setMaskGraph(!mask->showGraphic);
}

void ToogleImg::describe(Type<ToogleImg>& type) {
    using T = ToogleImg;
    type.members<&T::isActive, &T::image, &T::indexSprite, &T::sprites, &T::mask, &T::setSpriteNext, &T::setSpriteBack,
                 &T::setImg, &T::toogleImg, &T::enableImg, &T::disableImg, &T::toogleMask, &T::enableMask,
                 &T::disableMask, &T::toogleMaskGraph, &T::enableMaskGraph, &T::disableMaskGraph>();
    // A binding gives nothing, an index or a sprite's path.
    type.operation("setSprite", [](T& self, const Value& choice) {
        // `setSprite` is overloaded, so this lambda picks the form: nothing shows the current
        // index again, "2" an entry of the list, other text a sprite by its path.
        if (choice.isNone()) return self.setSprite();
        const std::string text = choice.toText();
        parseInt(text) ? self.setSprite(static_cast<int>(choice.toInt())) : self.setSprite(SpriteRef::find(text));
    });
}
