#pragma once

#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "shell/vocabulary.h"

class Inv_Slot;
class Obj_Action;
class Obj_Custom;
class Obj_Game;
class Obj_Trigger;

/// What `Obj_Control::Obj_Combine` is asked for.
namespace Combination {
inline constexpr int Refuse = -1;
inline constexpr int Recipe = 0;
inline constexpr int UseObject = 1;
inline constexpr int UseItem = 2;
}  // namespace Combination

/// Keeps the selection and the inventory, and drives the inspect panel, which also serves as the opened inventory.
class Obj_Control : public engine::Component {
public:
    bool autoLoadDataBase = false;
    bool useStringDataBase = false;  ///< Refusals and inspect pictures follow the language.
    bool allowAutoDeselect = true;
    bool hideInvPanel = false;
    float quickShowTime = 4;
    int inventory_PageSize = 1;
    bool forceAndroidVerbCoin = true;
    bool useVerbCoin = false;
    bool closeVerbCoin = false;
    bool useObjCustom = false;
    engine::Ref<Obj_Custom> objCustom;  ///< The object's own when empty.
    bool useDebugInv = false;
    engine::List<int> debugInv;  ///< The starting inventory.

    static inline engine::Ref<Obj_Control> instance;
    static inline engine::List<int> inventory;  ///< Object numbers, in the order in which they came.
    static inline engine::List<engine::Ref<Inv_Slot>> inv_Slot;
    static inline int Inventory_Page = 0;

    static inline int Obj_Combine_A = 0;  ///< The selection's number; 0 for none.
    static inline int Obj_Combine_B = 0;  ///< The number of what it is used on.
    static inline engine::Ref<engine::Object> Obj_Selected, Obj_Combined;
    static inline bool Obj_Inventory = false;  ///< The selection is an inventory slot.
    static inline bool noResidual = false;     ///< Deselecting leaves the console alone.

    static inline int Inspect_Page = 0;
    static inline engine::List<engine::SpriteRef> Inspect_Sprites;
    static inline int gameModePreviousInspect = Mode::Idle;
    static inline bool cursorPreviousInspect = false;
    engine::Vec3 fp, lp;     ///< The first and the last point of a touch.
    float dragDistance = 0;  ///< Pixels that make it a swipe.

    // Whom the walker is busy for.
    engine::Ref<Obj_Action> targetAction;
    engine::Ref<Obj_Trigger> targetTrigger;
    static inline engine::Ref<Obj_Game> targetObj;

    void selectObj(engine::Object& obj, int objNum, bool verbPanel, bool autoDeselect);
    void selectObj_Inv(engine::Object& obj, int objNum, bool verbPanel, bool autoDeselect);
    void deselectObj(bool cutMsg, bool closeInspect);

    static void setTargetObj(Obj_Game* target);
    /// Stops what the target is doing. It stays the target.
    static void clearTargetObj(bool stopPlayer);
    void setTargetAction(Obj_Action* action);
    void clearTargetAction() { targetAction = nullptr; }
    void setTargetTrigger(Obj_Trigger* trigger);
    void clearTargetTrigger() { targetTrigger = nullptr; }

    void inventoryReset();
    /// Removes the first of each of `removed`, then appends `added`. It does not redraw.
    static void exchangeItems(const engine::List<int>& removed, const engine::List<int>& added);
    void Inventario_Refresh();
    void InvLastPage();
    void Inventory_PageNext(bool deselect) { turnInventoryPage(1, deselect); }
    void Inventory_PagePrev(bool deselect) { turnInventoryPage(-1, deselect); }
    /// Pages to the item and clicks its slot.
    void invAutoSelect(int obj);
    void openInventory();
    void closeInventory();
    void toggleInventory();

    void Inspect_On(bool resetPage);
    void Inspect_Off();
    void Inspect_OnOff();
    void Inspect_Refresh(bool clear);
    void Inspect_PageNext();
    void Inspect_PagePrev();
    /// Shows these pictures, and leaves the game mode alone.
    void InspectLevel_On(const engine::List<engine::SpriteRef>& inspectSprites);

    /// Uses `Obj_Combine_A` on `Obj_Combine_B`; `type` is one of `Combination`.
    void Obj_Combine(int type);

    static void describe(engine::Type<Obj_Control>& type);

private:
    void onWake() override;
    void onStart() override;
    void onFrame() override;

    void select(engine::Object& obj, int objNum, bool inInventory, bool verbPanel, bool autoDeselect);
    engine::Routine waitForDeselect(bool inInventory);
    int lastInventoryPage() const;
    void turnInventoryPage(int step, bool deselect);
    bool loadInspectPages();
    void showInspectPanel();
    void handleCloseKeys();
    void handleSwipe();
    void refuse() const;
};

inline bool carried(int item) {
    return Obj_Control::inventory.contains(item);
}
