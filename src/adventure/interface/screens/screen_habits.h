#pragma once

#include "engine/render/texture.h"
#include "engine/scene/component.h"

/// For a first-person screen among point-and-click ones. While its screen is on the cursor is locked and the sights,
/// which mean nothing to a lamp, are off. On leaving it puts away what the player holds.
class FirstPersonScreen : public engine::Component {
    void onEnable() override;
    void onDisable() override;

    bool hadAimPoint = true;
};

/// Gives the console's speaking character this face for as long as its object is switched on.
class SpeakerPortrait : public engine::Component {
public:
    engine::SpriteRef portrait;

    static void describe(engine::Type<SpeakerPortrait>& type);

private:
    void onEnable() override { swapPortraits(); }
    void onDisable() override { swapPortraits(); }

    void swapPortraits();
};
