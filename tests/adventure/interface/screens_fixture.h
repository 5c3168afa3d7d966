/*
 * Starts the four-screen scene before each test and gives the tests short ways to change screens,
 * fill the inventory and read the console, mostly through driver scripts that wait on game state.
 */
#pragma once

#include "adventure/interface/saves/sav_control.h"
#include "adventure/objects/inventory/obj_control.h"
#include "engine/ui/text.h"
#include "shell/feedback/console_msg.h"
#include "support/scene_test.h"

/// The whole start scene, playing tests/scenes/four_screens.yaml with a free cursor.
class FourScreens : public SceneTest {
protected:
    void SetUp() override { launchYard(); }

    void launchYard(const std::string& options = "") {
        launch("--scene " + (testsFolder() / "scenes/four_screens.yaml").string() + " " + options);
        play("call Control_0.instance.unLockCursor\nuntil Gui_Control.instance.fade_view.cv.alpha == 0\nframes 3");
    }
    void carry(const engine::List<int>& items) {
        Obj_Control::inventory = items;
        Obj_Control::instance->Inventario_Refresh();
    }
    // The new level alone does not mark the end of a move, so the script also waits for
    // isNavigating to clear.
    void walkTo(const std::string& arrow, const std::string& screen) {
        play("click \"Arrow " + arrow + "\"\nuntil Nav_Control.currentLevel == " + screen +
             "\nuntil Nav_Control.isNavigating == false\nframes 2");
    }
    std::string consoleLine() { return Console_Msg::instance->console_msg->text; }
};
