#pragma once

#include <map>
#include <optional>

#include "engine/scene/component.h"

class StringGUI;

/// One text in both languages, for the tables that stand in code.
struct Bilingual {
    const char* english = "";
    const char* portuguese = nullptr;  ///< Null when the English serves for both.

    std::string text() const;  ///< In the current language.
};

/// The current language, and the texts that are known by a code.
class StringDataBase : public engine::Component {
public:
    enum class Languages { English, Portugues };

    static constexpr const char* preferenceKey = "CurrentLanguage";

    static inline engine::Ref<StringDataBase> current;
    static inline std::map<int, std::string> English, Portugues;
    static inline std::string tempString;               ///< The last text that a lookup took apart or returned.
    static inline engine::List<std::string> tempSplit;  ///< The parts of the last pair that was split.

    Languages currentLanguage = Languages::English;
    // What a change of language refreshes.
    bool uptadeObjDataBase = true;
    bool updateTalkDataBase = true;
    bool updateGUI = true;
    bool updateWepGUI = true;
    engine::List<engine::Ref<StringGUI>> stringGUIs;

    /// English while there is no table.
    static Languages language() { return current ? current->currentLanguage : Languages::English; }
    static bool inPortuguese() { return language() == Languages::Portugues; }
    /// Empty when none is stored, or what is stored is no language.
    static std::optional<Languages> storedLanguage();

    static std::string getString(int stringCode);
    /// A text that begins with a code other than 0 is looked up; any other is itself.
    static std::string getString(const std::string& stringCodeRaw);
    /// The current language's part of "English/Portuguese".
    static std::string getStringSplit(const std::string& stringCodeRaw);

    /// Does not store it: `SettingsControl::setLanguage` does.
    void setLanguage(int select);
    static void createDataBase();

    static void describe(engine::Type<StringDataBase>& type);

private:
    void onWake() override;
    void retextPanels();
};
