#pragma once

#include <array>

#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

/// The screen of the numbered slots, each with the date and the picture of its save.
class SaveLoadGUI : public engine::Component {
public:
    enum ScreenMode { NoSlots, Save, Load };
    enum ColorRole { FreeImage, UsedImage, FreeText, UsedText };

    static inline engine::Ref<SaveLoadGUI> instance;

    engine::Ref<engine::Object> saveLoadPanel, slotsPanel;
    engine::Ref<engine::Object> savingPanel;         ///< Shown while a numbered slot is written.
    std::array<engine::Color, 4> colors;             ///< By `ColorRole`.
    engine::List<engine::Ref<engine::Image>> slots;  ///< By slot number; each has a text under it.
    engine::Ref<engine::Text> currentModeTxt;
    engine::Ref<engine::Text> noticeTxt;  ///< Above every menu; its object is on only while it says something.

    int currentMode = NoSlots;

    void clickOpenSaveLoad(int mode);
    void clickSlot(int slot);
    void clickBack();
    void updateSlots();
    /// Hides the screen and lets go of the slots' pictures.
    void close();
    /// Says for a few seconds why a slot was refused.
    void showNotice(const std::string& line);
    /// Says it on the console, and also over the menus while they are open.
    static void tell(const std::string& line);

    /// Both are empty when the file is missing or damaged.
    static engine::SpriteRef LoadSpritePNG(const std::string& filePath);
    static engine::TextureRef LoadPNG(const std::string& filePath);

    /// Whether there is a slot screen and it is open.
    static bool isOpen();

    static void describe(engine::Type<SaveLoadGUI>& type);

private:
    void onWake() override;

    void updateSlot(int slot);
    void loadFrom(int slot);
    void saveInto(int slot);
    void returnToGame();
    engine::Routine holdNotice();

    engine::List<engine::SpriteRef> blankFaces;  ///< What each slot shows without a thumbnail.
};
