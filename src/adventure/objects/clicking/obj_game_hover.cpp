// The verb icons that show while the pointer rests on a clickable object.
#include "adventure/interface/panels/inv_slot.h"
#include "adventure/interface/panels/label_panel.h"
#include "adventure/objects/clicking/interaction.h"
#include "adventure/objects/clicking/obj_game.h"
#include "engine/engine.h"
#include "shell/game/control_0.h"
#include "shell/game/gui_control.h"

using namespace engine;

namespace {

using Verb = Obj_Game::RightVerbs;

/// The order of `Gui_Control::verbsSprite`.
enum class Icon { None = -1, Look, Use, Pickup, Talk, Okay, Cancel, Select };

// Verbs that have no icon of their own, such as Trigger, Single or TriggerScript, fall through to
// the Use icon.
Icon iconFor(Verb verb) {
    switch (verb) {
        case Verb::None:
        case Verb::Combine: return Icon::None;
        case Verb::Select: return Icon::Select;
        case Verb::Look:
        case Verb::Inspect: return Icon::Look;
        case Verb::Pickup: return Icon::Pickup;
        case Verb::Talk:
        case Verb::Dialog: return Icon::Talk;
        case Verb::Okay: return Icon::Okay;
        case Verb::Cancel: return Icon::Cancel;
        default: return Icon::Use;
    }
}

// Icon::None is -1, which is no index in the list, so it yields an empty sprite, as does a list
// shorter than the enum.
SpriteRef spriteOf(Icon icon) {
    const List<SpriteRef>& sprites = Gui_Control::instance->verbsSprite;
    const int index = static_cast<int>(icon);
    return sprites.hasIndex(index) ? sprites[index] : SpriteRef();
}

}  // namespace

void Obj_Game::onPointerEnter(PointerEvent&) {
    if (showLabelVerb) start("pointerEnter", pointerEnter());
}

// Also runs when the pointer leaves. The routine is stopped before the icons are hidden, so that
// it cannot show them again.
void Obj_Game::onDisable() {
    stop("pointerEnter");
    hideIcons();
}

void Obj_Game::hideIcons() {
    alcance = false;
    if (Label_Panel::instance) Label_Panel::instance->showLabelVerbs(false);
}

// Runs for as long as the pointer rests here, alternating between waiting for play mode within
// reach and showing the icons until either ends. A paused game ends it, and the next pointer entry
// starts it anew.
Routine Obj_Game::pointerEnter() {
    bool shownForDrag = false;
    while (true) {
        hideIcons();
        updateLabelVerb();
        while (Control_0::gameMode != Mode::Play || distanceFromCamera(object()) > reach()) {
            if (Control_0::gamePaused) {
                hideIcons();
                co_return;
            }
            co_await nextFrame();
        }

        alcance = true;
        Label_Panel::instance->showLabelVerbs(true);
        while (Control_0::GameMode(Allows::FreePlay) && distanceFromCamera(object()) < reach()) {
            // Swaps in the current drag state and compares it with the last one, so the icons are
            // rebuilt only when a drag starts or stops.
            if (std::exchange(shownForDrag, Inv_Slot::dragging) != Inv_Slot::dragging) {
                updateLabelVerb();
                Label_Panel::instance->showLabelVerbs(true);
            }
            co_await nextFrame();
        }

        hideIcons();
        if (Control_0::gamePaused) co_return;
        // This wait keeps the outer loop from spinning within one frame: at a distance exactly
        // equal to the reach, both inner loops are skipped.
        co_await nextFrame();
    }
}

void Obj_Game::updateLabelVerb() {
    if (Inv_Slot::dragging) {
        // A dragged item gets one icon, which tells whether this object takes part in combining.
        Label_Panel::instance->setLabelVerbs(spriteOf(Combine == Verbs::None ? Icon::Cancel : Icon::Okay), {});
    } else {
        Label_Panel::instance->setLabelVerbs(iconOf(LeftMouse, leftVerb), iconOf(RightMouse, rightVerb));
    }
}

SpriteRef Obj_Game::iconOf(RightVerbs verb, const SpriteRef& own) {
    // An own icon wins even if the verb's mode is None; only a button without a verb ignores it.
    if (verb != Verb::None && own) return own;
    const Verbs* mode = modeOf(verb);
    // A null mode is not the same as Verbs::None: Trigger has no mode and still gets an icon,
    // while Look with its mode at None gets none.
    return mode && *mode == Verbs::None ? SpriteRef() : spriteOf(iconFor(verb));
}
