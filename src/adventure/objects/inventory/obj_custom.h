#pragma once

#include "engine/scene/component.h"

/// The state of the item actions that a save keeps.
struct ObjCustomSave {
    int ammoA = 1;
    int ammoB = 10;
    bool testBool = false;

    static void describe(engine::Type<ObjCustomSave>& type);
};

/// What single items do. It sits beside the object controller and answers the messages that the object table names.
class Obj_Custom : public engine::Component {
public:
    std::string Version = "English 1.0";
    int offSetIndex = 0;                        ///< The object number that stands for the first of `weapons`.
    engine::List<engine::TemplateRef> weapons;  ///< Using the first one's item puts the held weapon away.

    ObjCustomSave objCustomSave;
    int objA = 0, objB = 0;  ///< The pair that was offered last.
    static inline int changeWepIndex = 0;

    /// True when the pair has a combination of its own, which has then run.
    bool combineObjs(int objectA, int objectB);
    /// Whether this is the offered pair; `ambos` takes it in either order.
    bool checkObjs(int objectA, int objectB, bool ambos) const;
    void cutRatPoster();
    void pasteRatSign();
    void cleanPlate();

    void phoneTime();
    void knowAboutkeysInsideShoes();
    void keysInsideShoes();
    void openPlumberBag();
    void eatSpaguetti();
    void eatCroissant();
    void openCapsule();
    void closeCapsule();
    void getCapInSoup();

    void selectWeapon();
    // "Lamparina" is the oil lamp.
    void getLamparina();
    void reloadLamparina();
    void lookLamparina();

    static void describe(engine::Type<Obj_Custom>& type);

private:
    engine::Routine changeWepCall();
};
