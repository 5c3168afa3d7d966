#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

/// The inventory bar at the top of the screen. With auto-hide it comes when the pointer reaches for it.
class Inv_Panel : public engine::Component {
public:
    static inline engine::Ref<Inv_Panel> instance;

    engine::Ref<engine::Image> invImg;  ///< The object's own when empty.
    engine::Ref<engine::Button> nextButton, backButton;
    engine::Ref<engine::Object> coverInv;  ///< Lies over it while the game is busy.
    float topHeightInv = 0.85f;            ///< Where its zone begins, as a fraction of the screen's height.

    engine::Rect inventoryScreenRect;      ///< It stays while the pointer is in here.
    engine::Rect inventoryScreenRectHalf;  ///< It comes when the pointer is in here.
    bool isInvVisible = false;
    bool isQuickShowInv = false;
    bool coveredGui = false;
    bool locked = false;  ///< The current screen keeps it away.

    void updateScreenRect();
    void showInventory();
    void hideInventory();
    void toggleAutoHideInv(bool hide);
    /// Shows an auto-hiding bar for a few seconds.
    void quickShowInv();

    static void describe(engine::Type<Inv_Panel>& type);

private:
    void onWake() override;
    void onStart() override { updateScreenRect(); }
    void onFrame() override;

    void hidePageButtons();
    void followPointer();
    void turnPagesByWheel();
    engine::Routine quickHideInv();

    engine::Vec2i measuredScreen;
};

/// The pulse of colour with which a slot announces a new item.
class FlashSlot : public engine::Component {
public:
    engine::Ref<engine::Image> slotImg;  ///< The object's own when empty.
    float speed = 3;
    float seconds = 2;
    engine::Color normalColor, flashColor;
    engine::AudioClipRef flashSnd;
    float volume = 1;

    bool isFlashing = false;
    float totalTime = 0;

    void flash();
    void stopFlash() { isFlashing = false; }

    static void describe(engine::Type<FlashSlot>& type);

private:
    void onWake() override;
    engine::Routine flashCall();
};
