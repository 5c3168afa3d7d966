#pragma once

#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
class Mask;
class Text;
class UiRect;
}  // namespace engine

/// Keeps two other elements as large as its own.
class ResizeGrid : public engine::Component {
public:
    int col = 0, row = 0;  ///< Without effect.
    engine::Ref<engine::UiRect> parent, cover;

    engine::Ref<engine::UiRect> thisRect;

    static void describe(engine::Type<ResizeGrid>& type);

private:
    void onStart() override;
    void onFrame() override;
};

/// Copies one text into another.
class UpdateString : public engine::Component {
public:
    bool isActive = true;
    bool whenEnabled = false;  ///< `onEnable` in scene files.
    bool update = true;        ///< In every frame.
    engine::Ref<engine::Text> toString, fromString;
    bool useCustomString = false;
    std::string customString;

    void updateString();

    static void describe(engine::Type<UpdateString>& type);

private:
    void onEnable() override;
    void onFrame() override;
};

/// Operations on an image and a mask, for buttons and toggles to call.
class ToogleImg : public engine::Component {
public:
    static constexpr int sameIndex = -1;

    bool isActive = true;
    engine::Ref<engine::Image> image;
    int indexSprite = 0;
    engine::List<engine::SpriteRef> sprites;
    engine::Ref<engine::Mask> mask;

    void setSprite(int index = sameIndex);
    void setSprite(const engine::SpriteRef& sprite);
    void setSpriteNext();
    void setSpriteBack();

    void setImg(bool shown);
    void toogleImg();
    void enableImg() { setImg(true); }
    void disableImg() { setImg(false); }
    void toogleMask();
    void enableMask() { setMask(true); }
    void disableMask() { setMask(false); }
    void toogleMaskGraph();
    void enableMaskGraph() { setMaskGraph(true); }
    void disableMaskGraph() { setMaskGraph(false); }

    static void describe(engine::Type<ToogleImg>& type);

private:
    void setMask(bool masking);
    void setMaskGraph(bool shown);
};
