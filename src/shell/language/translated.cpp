/*
 * Puts texts and pictures into the current language in three ways. A StringGUI holds a list of
 * strings for each language and changes when the string table it is registered with calls it. A
 * SpriteLanguage picks a sprite name when it is enabled or when updateAllSprites runs, while a
 * Caption compares the language late in each frame and changes itself. StringGUI also has set-up
 * steps that run on enable when their flags are set.
 */
#include "shell/language/translated.h"

#include "engine/engine.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/dropdown.h"
#include "shell/language/string_data_base.h"

using namespace engine;

void StringLanguages::describe(Type<StringLanguages>& type) {
    type.members<&StringLanguages::strings>();
}

void StringGUI::setLanguage(int select) {
    // A language without an entry leaves the shown texts as they are.
    if (!stringLanguages.hasIndex(select)) return;
    for (int i = 0; i < texts.count(); ++i) {
        if (texts[i]) {
            // Strings and texts pair up by index, so a new order of the texts has to be made in
            // each language's list too.
            texts[i]->text = stringLanguages[select].strings[i];
        } else {
            logInfo("StringGUI null em i = {}", i);
        }
    }
}

void StringGUI::onEnable() {
    if (isActive && getFromCurrentGUI) captureTexts();
    // The flag is cleared as it is read, so one request gives one registration.
    if (std::exchange(updateControl, false)) registerPanels();
}

void StringGUI::captureTexts() {
    // Drops the old strings. With 3 texts and 2 languages, language 1 ends with 3 empty strings
    // unless setForAllLanguages is on. Where there are texts, at least one language entry is
    // expected, since entry 0 takes what is shown.
    for (StringLanguages& language : stringLanguages) language.strings = List<std::string>(texts.size());
    for (int i = 0; i < texts.count(); ++i) {
        stringLanguages[0].strings[i] = texts[i]->text;
        if (!setForAllLanguages) continue;
        for (StringLanguages& language : stringLanguages) {
            language.strings[i] = texts[i]->text;
            const Object* parent = texts[i]->object().parent();
            logInfo("Adicionado -> {}", parent ? parent->name : "");
        }
    }
    // Cleared so that the next enable does not capture again over strings edited since.
    getFromCurrentGUI = setForAllLanguages = false;
    logInfo("{} -> StringGUI Updated / Total = {}", object().name, texts.size());
}

void StringGUI::registerPanels() {
    if (!stringDataBase) return logInfo("Não foi especificado o Control de StringDataBase!");
    // The list is rebuilt from nothing, so no panel stands in it twice and those without isActive
    // drop out.
    stringDataBase->stringGUIs.clear();
    for (StringGUI* panel : findAll<StringGUI>(Search::All)) {
        if (!panel->isActive) continue;
        stringDataBase->stringGUIs.push_back(panel);
        logInfo("Adicionado -> {}", panel->object().name);
    }
    logInfo("Control StringDataBase - Atualizado / Total = {}", stringDataBase->stringGUIs.size());
}

void StringGUI::describe(Type<StringGUI>& type) {
    using T = StringGUI;
    type.members<&T::getFromCurrentGUI, &T::setForAllLanguages, &T::updateControl, &T::stringDataBase, &T::isActive,
                 &T::texts, &T::stringLanguages, &T::setLanguage>();
}

void SpriteLanguage::onWake() {
    if (!spriteRenderer) spriteRenderer = object().component<SpriteRenderer>();
}

void SpriteLanguage::onEnable() {
    if (isActive) updateSprite(langIndex);
}

void SpriteLanguage::updateSprite(int index) {
    if (sprites.empty()) return;
    // Turns -1 into 0 or 1. An index past the list then falls back to picture 0, so a single
    // sprite can serve both languages.
    if (index == currentLanguage) index = static_cast<int>(StringDataBase::language());
    const std::string& name = sprites[sprites.hasIndex(index) ? index : 0];
    if (!spriteRenderer) spriteRenderer = object().require<SpriteRenderer>();  // It may never have woken.
    // An empty name keeps the picture that is there.
    if (!name.empty()) spriteRenderer->sprite = SpriteRef::find(pathName + "/" + name);
}

void SpriteLanguage::updateAllSprites() {
    for (SpriteLanguage* sprite : findAll<SpriteLanguage>(Search::All)) {
        if (sprite->isActive) sprite->updateSprite(currentLanguage);
    }
}

void SpriteLanguage::describe(Type<SpriteLanguage>& type) {
    using T = SpriteLanguage;
    type.members<&T::isActive, &T::langIndex, &T::spriteRenderer, &T::pathName, &T::sprites, &T::updateSprite,
                 &T::updateAllSprites>();
}

void Caption::onLateFrame() {
    if (shownInPortuguese != StringDataBase::inPortuguese()) show();
}

void Caption::show() {
    shownInPortuguese = StringDataBase::inPortuguese();
    const std::string *english = &en, *portuguese = &pt;
    PlatformKind build = platform().info.kind;
    // The pair is swapped as a whole: with touchEn given and touchPt empty, a touch player in
    // Portuguese reads touchEn, not pt.
    if (build == PlatformKind::Touch && !touchEn.empty()) {
        english = &touchEn;
        portuguese = &touchPt;
    } else if (build == PlatformKind::Browser && !browserEn.empty()) {
        english = &browserEn;
        portuguese = &browserPt;
    }
    const std::string& text = shownInPortuguese && !portuguese->empty() ? *portuguese : *english;
    // The first of the three that the object has is served: for a drop-down, "Low|High" becomes
    // two options. Text comes last and is required, so a Caption needs one of them.
    if (auto* list = object().component<Dropdown>()) {
        list->options = split(text, '|');
    } else if (auto* sign = object().component<WorldText>()) {
        sign->text = text;
    } else {
        object().require<Text>().text = text;
    }
}

void Caption::describe(Type<Caption>& type) {
    type.members<&Caption::en, &Caption::pt, &Caption::touchEn, &Caption::touchPt, &Caption::browserEn,
                 &Caption::browserPt>();
}
