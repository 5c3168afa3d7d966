#pragma once

#include "engine/scene/component.h"

/// Keeps the picture of the sprite beside it in memory only while its object is on.
class FreeMemSprite : public engine::Component {
public:
    std::string spriteName;
    std::string pathName;
    bool level = true;     ///< The path begins in "Level/".
    bool sprites = false;  ///< Or else in "Sprites/".

    void loadSprite();
    void dropSprite();
    /// Notes where the sprite that is shown comes from.
    void updatePathName();

    static void describe(engine::Type<FreeMemSprite>& type);

private:
    void onEnable() override { loadSprite(); }
    void onDisable() override { dropSprite(); }
};

/// A scene builder's tool that works on every `FreeMemSprite` at once. The first switch that is set counts.
class InitFreeMemSprite : public engine::Component {
public:
    bool sendToRenderer = false;
    bool clearRenderer = false;
    bool updateFromRenderer = false;

    static void describe(engine::Type<InitFreeMemSprite>& type);

private:
    void onEnable() override;
};
