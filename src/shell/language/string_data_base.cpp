/*
 * Looks texts up by a code or in a pair parted by a slash, and spreads a change of language to
 * whatever shows texts. The lookups are static: they read the language of the one current table
 * and the shared maps that onWake has filled. A change refreshes the items, the talk, the panels
 * and the weapon display, each behind its own flag.
 */
#include "shell/language/string_data_base.h"

#include "adventure/interface/dialogue/talk_data_base.h"
#include "adventure/objects/inventory/obj_data_base.h"
#include "engine/engine.h"
#include "engine/storage/preferences.h"
#include "shell/language/translated.h"
#include "shooting/weapons/display/wep_gui.h"

using namespace engine;

std::string Bilingual::text() const {
    // The pointer is tested first because a std::string cannot be built from null.
    return portuguese && StringDataBase::inPortuguese() ? portuguese : english;
}

void StringDataBase::onWake() {
    // While one table is current, another that wakes does nothing.
    if (current) return;
    current = this;
    currentLanguage = storedLanguage().value_or(currentLanguage);
    retextPanels();
    createDataBase();
}

std::optional<StringDataBase::Languages> StringDataBase::storedLanguage() {
    auto stored = static_cast<Languages>(preferences().getInt(preferenceKey, -1));
    // With nothing stored the value is -1, which, like a stray 7, gives no language.
    if (stored != Languages::English && stored != Languages::Portugues) return std::nullopt;
    return stored;
}

std::string StringDataBase::getString(int stringCode) {
    // The contains test comes before the [], which would add an empty text to the map for a
    // missing code.
    if (language() == Languages::English && English.contains(stringCode)) return English[stringCode];
    if (inPortuguese() && Portugues.contains(stringCode)) return Portugues[stringCode];
    if (English.contains(stringCode)) {
        logInfo("String não Encontrada -> Mandando English Default");
        return English[stringCode];
    }
    logInfo("String não Encontrada no StringDataBase!!");
    return "";
}

std::string StringDataBase::getString(const std::string& stringCodeRaw) {
    tempString = split(stringCodeRaw, '/').front();
    long long code = parseInt(trim(tempString)).value_or(0);
    // "12/x" looks up code 12. "Open" and "0" both end as 0 and come back whole, as does a number
    // that an int cannot hold.
    return code != 0 && code == static_cast<int>(code) ? getString(static_cast<int>(code)) : stringCodeRaw;
}

std::string StringDataBase::getStringSplit(const std::string& stringCodeRaw) {
    tempSplit = split(stringCodeRaw, '/');
    int index = static_cast<int>(language());
    // In Portuguese the index is 1, so "Yes/Sim" gives "Sim". A text without a slash has just part
    // 0 and gives that.
    return tempString = tempSplit[tempSplit.hasIndex(index) ? index : 0];
}

void StringDataBase::setLanguage(int select) {
    // Set before the refreshes, so that a lookup made during one of them already gets the new
    // language.
    currentLanguage = static_cast<Languages>(select);
    if (uptadeObjDataBase && ObjDataBase::current) ObjDataBase::updateDB(select);
    if (updateTalkDataBase) TalkDataBase::updateDB(select);
    retextPanels();
    if (updateWepGUI && WepGUI::instance) WepGUI::instance->startGUI();
}

void StringDataBase::retextPanels() {
    if (!updateGUI) return;
    for (const Ref<StringGUI>& panel : stringGUIs) {
        if (panel) panel->setLanguage(static_cast<int>(currentLanguage));
    }
}

void StringDataBase::describe(Type<StringDataBase>& type) {
    using T = StringDataBase;
    type.members<&T::current, &T::English, &T::Portugues, &T::tempString, &T::tempSplit, &T::currentLanguage,
                 &T::uptadeObjDataBase, &T::updateTalkDataBase, &T::updateGUI, &T::updateWepGUI, &T::stringGUIs,
                 &T::setLanguage, &T::createDataBase>();
    // The text form reads a code given as a number too.
    type.member<static_cast<std::string (*)(const std::string&)>(&T::getString)>("getString");
    type.members<&T::getStringSplit>();
}
