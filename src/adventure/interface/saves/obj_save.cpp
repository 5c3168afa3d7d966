/*
 * Copies the state of every saved object in the world into a scene's table of records and back,
 * and numbers the objects so that each has an entry there. Gathering and applying both run through
 * forEachKind, which calls one action for each pairing of a component list with its record list. A
 * record finds its object by saveIndex and its component by place, so numbers and list order must
 * be the same at save and at load. InitSavIndex hands out the numbers and passes the count to
 * Sav_Control, which sizes its tables by it.
 */
#include "adventure/interface/saves/obj_save.h"

#include "adventure/interface/saves/pose_numbers.h"
#include "adventure/interface/saves/sav_control.h"
#include "adventure/interface/saves/save_slot.h"
#include "adventure/interface/screens/nav_level.h"
#include "behaviours/looks/sky_light.h"
#include "engine/engine.h"
#include "engine/scene/world.h"
#include "puzzles/block/block_puzzle.h"
#include "puzzles/jigsaw/jig_saw_puzzle.h"
#include "puzzles/slide/slide_puzzle.h"

using namespace engine;

namespace {

/// Pairs a list of an `Obj_Save` with the records that a `SaveData` keeps for it.
template <auto Components, auto Stored>
struct SavedKind {
    template <class T>
    static void findOn(const Object& object, List<Ref<T>>& list) {
        // Assigning drops what the list held before, entries set by hand included. The order found
        // here becomes the order of the records.
        std::vector<T*> own = object.components<T>();
        list.assign(own.begin(), own.end());
    }

    void find(Obj_Save& saved) const { findOn(saved.object(), saved.*Components); }

    // An empty list leaves the record list unset, which apply and check accept. An empty place in
    // a filled list still gets a default record, so that the places after it do not shift:
    // components A, none, C give three records, with C at index 2.
    void gather(Obj_Save& saved, SaveData& data) const {
        if ((saved.*Components).empty()) return;
        auto& records = (data.*Stored).emplace();
        for (const auto& component : saved.*Components) {
            auto& record = records.emplace_back();
            if (component) record = component->saveValues(record);
        }
    }

    void apply(Obj_Save& saved, const SaveData& data) const {
        const auto& components = saved.*Components;
        const auto& records = data.*Stored;
        if (components.empty()) return;
        // Too few records skip the whole kind rather than restore a part of it; surplus records
        // are ignored. With three components, two records restore none of them, while four records
        // restore all three.
        if (!records || records->size() < components.size()) {
            return logWarning("{}: the save has too few records for its components", saved.object().path());
        }
        for (int i = 0; i < components.count(); ++i) {
            if (components[i]) components[i]->loadValues((*records)[i]);
        }
    }

    /// Only for the kinds whose records can name what their component lacks.
    void check(const Obj_Save& saved, const SaveData& data) const {
        // This is a copy, because the lists of a sleeping object are found below without changing
        // the object itself.
        auto components = saved.*Components;
        const auto& records = data.*Stored;
        // As the load will find them: a saved object that has not woken fills its lists then.
        if (!saved.awake() && saved.autoGetComponents && saved.allowInitGetComponents) {
            findOn(saved.object(), components);
        }
        if (!records) return;
        for (int i = 0; i < components.count() && i < records->count(); ++i) {
            // Kinds whose component has no checkValues for its record compile to an empty loop
            // body, so a new kind need not provide one.
            if constexpr (requires { components[i]->checkValues((*records)[i]); }) {
                if (components[i]) components[i]->checkValues((*records)[i]);
            }
        }
    }

    void describe(Type<Obj_Save>& type) const { type.members<Components>(); }
};

/// Every kind of component that is saved, in the order in which they are restored.
template <class Action>
void forEachKind(Action action) {
    // A kind takes part in finding, gathering, checking, applying and describing through its line
    // here. A new one needs a list in Obj_Save, an optional record list in SaveData and one more
    // line.
    action(SavedKind<&Obj_Save::objGame, &SaveData::objGame>());
    action(SavedKind<&Obj_Save::objAction, &SaveData::objAction>());
    action(SavedKind<&Obj_Save::objTrigger, &SaveData::objTrigger>());
    action(SavedKind<&Obj_Save::camPos, &SaveData::camPos>());
    action(SavedKind<&Obj_Save::npc_PFSav, &SaveData::npc_PFSav>());
    action(SavedKind<&Obj_Save::player_FPSSav, &SaveData::player_FPSSav>());
    action(SavedKind<&Obj_Save::skyLightSav, &SaveData::skyLightSave>());
    action(SavedKind<&Obj_Save::jigSawPuzzleSav, &SaveData::jigSawPuzzleSav>());
    action(SavedKind<&Obj_Save::blockPuzzleSav, &SaveData::blockPuzzleSav>());
    action(SavedKind<&Obj_Save::slidePuzzleSav, &SaveData::slidePuzzleSav>());
}

void logLeftOut(const Obj_Save& saved) {
    logInfo("Ignorando objeto ------------------------ -> {}", saved.saveIndex);
}

void logUnnumbered(const Obj_Save& saved) {
    logInfo("Ignorando Prefab - {}", saved.object().name);
}

}  // namespace

void Obj_Save::onEnable() {
    if (autoGetComponents) getComponents();
}

void Obj_Save::getComponents() {
    // The switch binds outside callers too, so InitSavIndex also leaves the lists of such an
    // object as they are.
    if (!allowInitGetComponents) return;
    logInfo("rodou autoGetComponents - {}", object().name);
    findComponents();
}

void Obj_Save::checkRecords(const SaveData& data) const {
    forEachKind([&](auto kind) { kind.check(*this, data); });
}

void Obj_Save::findComponents() {
    forEachKind([this](auto kind) { kind.find(*this); });
}

// Entries that no object claims keep what they held. If two objects share an index, the one met
// later replaces the record of the other.
void Obj_Save::gatherAll(SceneData& table) {
    for (Obj_Save* saved : findAll<Obj_Save>(Search::All)) {
        if (!saved->saveObject) {
            logLeftOut(*saved);
        } else if (saved->saveIndex < 0) {
            logUnnumbered(*saved);
        } else {
            // A count that was set too low must not cost the player an object.
            if (!table.saveDataArray.hasIndex(saved->saveIndex)) table.saveDataArray.resize(saved->saveIndex + 1);
            table.saveDataArray[saved->saveIndex] = saved->gather();
        }
    }
}

void Obj_Save::applyAll(const SceneData& table) {
    for (Obj_Save* saved : findAll<Obj_Save>(Search::All)) {
        // The objects are collected before the first one is restored, so one that is no longer
        // alive when its turn comes is passed over.
        if (!saved->alive() || !saved->saveObject) continue;
        if (saved->saveIndex < 0) {
            logUnnumbered(*saved);
        } else if (!table.saveDataArray.hasIndex(saved->saveIndex)) {
            // An index beyond the end of the table ends here; an index inside it whose entry is
            // empty ends in the last branch. Both leave the object unchanged.
            logInfo("saveIndex não encontrado! - {} {}", saved->saveIndex, saved->object().name);
        } else if (const std::optional<SaveData>& data = table.saveDataArray[saved->saveIndex]) {
            guarded(*saved, "loading", [&] { saved->apply(*data); });
        } else {
            logInfo("saveIndex não encontrado!");
        }
    }
}

SaveData Obj_Save::gather() {
    // An object that has never been switched on has not filled its lists yet.
    if (!awake() && autoGetComponents && allowInitGetComponents) findComponents();

    SaveData data;
    data.testBool = testBool;
    data.wasActive = object().active();
    // apply goes by the same two flags, so an object has to have them set alike at save and at
    // load. Otherwise it would be moved to numbers that were not gathered from it.
    if (savePosition) data.position = toNumbers(object().position());
    if (saveRotation) data.rotation = toNumbers(object().rotation());
    forEachKind([&](auto kind) { kind.gather(*this, data); });
    // Runs parallel to objGame, with 0 for an empty place: clickables numbered 4, none and 9 give
    // 4, 0, 9. apply does not read it back.
    for (const Ref<Obj_Game>& clickable : objGame) data.testIntArray.push_back(clickable ? clickable->Obj_Num : 0);
    return data;
}

void Obj_Save::apply(const SaveData& data) {
    // The kinds below go through the lists, and a sleeping object has not had onEnable fill them,
    // so without this step its components would get no values.
    if (!awake() && autoGetComponents && allowInitGetComponents) findComponents();

    if (savePosition) object().setPosition(fromNumbers(data.position));
    if (saveRotation) object().setRotation(fromNumbers(data.rotation));
    forEachKind([&](auto kind) { kind.apply(*this, data); });
    testBool = data.testBool;
    // Last, so that the components find their values in place when they are enabled.
    object().setActive(data.wasActive);
}

void Obj_Save::describe(Type<Obj_Save>& type) {
    using T = Obj_Save;
    type.members<&T::autoGetComponents, &T::allowInitGetComponents, &T::saveIndex, &T::saveObject, &T::savePosition,
                 &T::saveRotation, &T::testBool, &T::getComponents>();
    // The component lists are registered through their kinds, so a new kind needs no change in
    // this method.
    forEachKind([&](auto kind) { kind.describe(type); });
}

// The order matters at the end: numberObjects sets the total that updateControl writes. That is
// why updateControl also depends on runIndex, as it would otherwise pass on an old total.
void InitSavIndex::onEnable() {
    if (runAutoGetComponent) {
        for (Obj_Save* saved : findAll<Obj_Save>(Search::All)) {
            if (inMyScene(*saved)) saved->getComponents();
        }
    }
    if (GetNavLevelArray) listScreens();
    if (runIndex) numberObjects();
    if (runIndex && autoUpdateControl) updateControl();
}

bool InitSavIndex::inMyScene(const Component& component) const {
    return component.object().sceneIndex() == object().sceneIndex();
}

void InitSavIndex::listScreens() {
    Nav_Control* controller = nullptr;
    // If the scene has several active controllers, the last one met gets the list.
    for (Nav_Control* candidate : findAll<Nav_Control>(Search::Active)) {
        if (inMyScene(*candidate)) controller = candidate;
    }
    if (!controller) return logInfo("Array do Nav_Control Não Encontrado!");

    // Entry 0 is kept, or created empty, and the screens follow from index 1. Two listed screens
    // therefore make three entries, and running this again replaces the old ones instead of adding
    // to them.
    controller->levels.resize(1);
    for (Nav_Level* screen : findAll<Nav_Level>(Search::All)) {
        if (screen->allowInLevelList && inMyScene(*screen)) controller->levels.push_back(screen->object());
    }
    logInfo("Array do Nav_Control Atualizado!");
}

// Numbers this scene's saved objects from 0 without gaps, in the order in which they are met. With
// three objects of which one has saveObject off, the others get 0 and 1 and the total is 2. Adding
// or removing a saved object can shift the numbers after it, and records written earlier then
// belong to other objects.
void InitSavIndex::numberObjects() {
    // The counter is static and keeps its value between scenes, so each numbering has to start it
    // again.
    Sav_Control::saveTotal = 0;
    for (Obj_Save* saved : findAll<Obj_Save>(Search::All)) {
        if (!saved->saveObject) {
            logLeftOut(*saved);
        } else if (inMyScene(*saved)) {
            saved->saveIndex = Sav_Control::saveTotal++;
            logInfo("{} -> {}", saved->object().name, saved->saveIndex);
        } else {
            logInfo("Ignorando objeto de outra cena");
        }
    }
    // Templates are files, not objects of the world, so none is ever met here.
    logInfo("Prefabs ignorados = 0");
    total = Sav_Control::saveTotal;
    logInfo("ATUALIZAR index objsTotal no Sav_Control!!! Total = {}", total);
}

void InitSavIndex::updateControl() {
    const int scene = object().sceneIndex();
    for (Sav_Control* control : findAll<Sav_Control>(Search::All)) {
        // The start scene's controller has made itself persistent by now.
        if (control->object().sceneIndex() > 0) {
            logInfo("Nao fez update");
        } else if (!control->objsTotal.hasIndex(scene)) {
            // The list is not grown here: with four entries, scenes 0 to 3 can be written, and
            // scene 4 ends in this message.
            logInfo("Nao fez update - Aumentar o Array do Sav_Control!");
        } else {
            control->objsTotal[scene] = total;
            logInfo("Update Okay! - {}", total);
        }
    }
}

void InitSavIndex::describe(Type<InitSavIndex>& type) {
    using T = InitSavIndex;
    type.members<&T::runIndex, &T::runAutoGetComponent, &T::GetNavLevelArray, &T::autoUpdateControl, &T::total>();
}
