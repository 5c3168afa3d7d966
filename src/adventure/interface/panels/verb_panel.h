#pragma once

#include <array>

#include "engine/scene/component.h"

namespace engine {
class Button;
class GridLayout;
class Image;
}  // namespace engine

class Inv_Slot;
class Obj_Game;

/// The verb coin: six buttons that offer the verbs of the selected object or inventory item.
class Verb_Panel : public engine::Component {
public:
    static constexpr int verbCount = 6;

    static inline engine::Ref<Verb_Panel> instance;

    bool useEnable = false;  ///< Verbs that are not on offer are hidden, not only locked.
    bool showBackPanel = true;
    std::array<engine::Ref<engine::Button>, verbCount> buttons;  ///< Look, use, pick up, talk, okay, cancel.
    engine::Ref<engine::GridLayout> verbsGrid;
    engine::Ref<engine::Image> coinImg;
    engine::Ref<engine::Object> coinVerbsImg;   ///< Holds the buttons.
    engine::Ref<engine::Object> coverVerbCoin;  ///< Lies over them while the game is busy.
    bool floatingCoinVerb = false;              ///< The player may drag it about.
    bool rememberPos = false;
    bool clampInsideParent = true;
    engine::Vec3 coinVerbInvPos;  ///< Its local position for an inventory item.

    bool inventory = false;  ///< It serves `inv_slot`, not `obj_game`.
    engine::Ref<Obj_Game> obj_game;
    engine::Ref<Inv_Slot> inv_slot;
    bool isVerbsVisible = false;
    bool coveredGui = false;
    bool tempFloating = false;  ///< It has been placed for an item during this showing.

    void Select(engine::Ref<engine::Object> objeto);
    void SelectInventory(engine::Ref<engine::Object> objeto);
    void verbCancelActive();
    void ResetPan();
    void ResetOn();
    void Refresh(bool Look, bool Use, bool PickUp, bool Talk, bool Okay, bool Cancel);
    void showVerbCoin();
    void hideVerbCoin();
    void showButImg() { setButtonImages(true); }
    void hideButImg() { setButtonImages(false); }
    void toggleFloatingCoinVerb(bool floating);
    void verbSize(int size);

    void Look_Verb();
    void Use_Verb();
    void Pickup_Verb();
    void Talk_Verb();
    void Okay_Verb();
    void Cancel();

    static void describe(engine::Type<Verb_Panel>& type);

private:
    using Offer = std::array<bool, verbCount>;

    void onWake() override;
    void onFrame() override;

    void offer(const Offer& verbs, bool activate);
    void setButtonImages(bool shown);
    void runOnObject(void (Obj_Game::*verb)());
    void fitButtons();
    void moveToItemPosition();
    engine::Routine updateToLeft();
};
