#include "adventure/interface/panels/label_panel.h"

#include "adventure/interface/hub.h"
#include "adventure/interface/panels/inv_slot.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/feedback/fade_tela.h"
#include "shell/game/control_0.h"
#include "shell/language/string_data_base.h"
#include "shell/settings/settings_control.h"

using namespace engine;

namespace {

constexpr int useText = 10;
constexpr int withText = 11;
constexpr float belowPointer = 16;
/// With the cursor locked the pointer is the centre of the view, where the player looks: the label stands low in the
/// view instead, so that it does not cover what lies just beside what is named (the next row of a board), and above
/// the console's box. A share of the view's height, from its bottom.
constexpr float lockedLabelHeight = 0.27f;
constexpr float touchOffsetShare = 0.0675f;  ///< Of the screen's width and height together.

bool onTouchDevice() {
    return SettingsControl::android || (SettingsControl::instance && SettingsControl::instance->simulateAndroid);
}

}  // namespace

void Label_Panel::onWake() {
    if (!instance) instance = this;
    labelMsg = label->component<Text>();
    showLabel("");
    clearLabelVerbs();
}

void Label_Panel::onStart() {
    if (onTouchDevice()) updateOffSetAndroid();
}

void Label_Panel::onFrame() {
    if (Control_0::GameMode() && Control_0::gameMode != Mode::Dialogue) {
        label->setPosition({labelPlace(), 0});
    } else if (labelMsg && !labelMsg->text.empty()) {
        showLabel("");
        clearLabelVerbs();
    }
}

// After the fades have stepped, so that the label is as dark as the view in the same picture.
void Label_Panel::onLateFrame() {
    if (!group || !Gui_Control::instance || !hub().fade_view) return;
    group->alpha = 1 - hub().fade_view->cv->alpha;
}

Vec2 Label_Panel::labelPlace() const {
    if (onTouchDevice()) return input::mousePosition() + Vec2(0, offSetAndroid);
    if (Control_0::cursorLocked) return mainCamera()->viewportToScreen(Vec2(0.5f, lockedLabelHeight));
    return input::mousePosition() - Vec2(0, belowPointer);
}

void Label_Panel::showLabel(const std::string& texto) {
    if (!labelMsg) return;
    if (!activeLabel) {
        labelMsg->text.clear();
    } else if (Inv_Slot::dragging && !texto.empty()) {
        labelMsg->text =
            StringDataBase::getString(useText) + Inv_Slot::useLabel + StringDataBase::getString(withText) + texto;
    } else {
        labelMsg->text = texto;
    }
    if (backing) backing->setEnabled(!labelMsg->text.empty());
}

void Label_Panel::showLabelVerbs(bool show) {
    for (const Ref<Image>& icon : {leftVerb, rightVerb}) {
        if (!icon) continue;
        if (!show) icon->sprite = nullptr;
        icon->setEnabled(bool(icon->sprite));
    }
}

void Label_Panel::setLabelVerbs(const SpriteRef& leftImg, const SpriteRef& rightImg) {
    leftVerb->sprite = leftImg;
    rightVerb->sprite = rightImg;
    // An image without a sprite would show as a plain square.
    if (!leftImg) leftVerb->setEnabled(false);
    if (!rightImg) rightVerb->setEnabled(false);
}

void Label_Panel::updateOffSetAndroid() {
    const Vec2i screen = platform().screenSize();
    offSetAndroid = roundToInt(static_cast<float>(screen.x + screen.y) * touchOffsetShare);
}

void Label_Panel::describe(Type<Label_Panel>& type) {
    using T = Label_Panel;
    type.members<&T::instance, &T::offSetAndroid, &T::activeLabel, &T::label, &T::leftVerb, &T::rightVerb, &T::backing,
                 &T::group, &T::labelMsg, &T::showLabel, &T::showLabelVerbs, &T::setLabelVerbs, &T::clearLabelVerbs,
                 &T::updateOffSetAndroid>();
}
