#pragma once

#include "engine/scene/component.h"

namespace engine {
class SpriteRenderer;
class Text;
}  // namespace engine

class StringDataBase;

struct StringLanguages {
    engine::List<std::string> strings;  ///< In the order of the panel's texts.

    static void describe(engine::Type<StringLanguages>& type);
};

/// A panel whose texts the string table changes with the language.
class StringGUI : public engine::Component {
public:
    bool getFromCurrentGUI = false;   ///< When enabled, takes the texts that are shown as language 0's.
    bool setForAllLanguages = false;  ///< And as every other language's.
    bool updateControl = false;       ///< When enabled, hands every panel with `isActive` to the table.
    engine::Ref<StringDataBase> stringDataBase;
    bool isActive = false;
    engine::List<engine::Ref<engine::Text>> texts;
    engine::List<StringLanguages> stringLanguages;

    void setLanguage(int select);

    static void describe(engine::Type<StringGUI>& type);

private:
    void onEnable() override;
    void captureTexts();
    void registerPanels();
};

/// A sprite that has a picture for each language.
class SpriteLanguage : public engine::Component {
public:
    static constexpr int currentLanguage = -1;

    bool isActive = false;
    int langIndex = currentLanguage;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;  ///< The object's own when empty.
    std::string pathName;
    engine::List<std::string> sprites;

    void updateSprite(int index);
    static void updateAllSprites();

    static void describe(engine::Type<SpriteLanguage>& type);

private:
    void onWake() override;
    void onEnable() override;
};

/// Keeps its own object's text, text in the world or drop-down options in the current language. Unlike a `StringGUI`
/// it needs no registering, so it also serves in levels.
class Caption : public engine::Component {
public:
    std::string en, pt;  ///< The options of a drop-down list are parted by "|".
    /// In place of those where the game is played by touch or in a browser, when given: the keys and the words for a
    /// click differ there.
    std::string touchEn, touchPt, browserEn, browserPt;

    static void describe(engine::Type<Caption>& type);

private:
    void onEnable() override { show(); }
    void onLateFrame() override;
    void show();

    bool shownInPortuguese = false;
};
