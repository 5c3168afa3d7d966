#pragma once

#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

/// The line that follows the pointer and names what is under it, with the verbs of the two mouse buttons.
class Label_Panel : public engine::Component {
public:
    static inline engine::Ref<Label_Panel> instance;

    int offSetAndroid = 54;  ///< How far above the finger it stands.
    bool activeLabel = true;
    engine::Ref<engine::Object> label;
    engine::Ref<engine::Image> leftVerb, rightVerb;
    engine::Ref<engine::Image> backing;  ///< Keeps the text readable; drawn only while there is some.
    /// The label's own group. The label stands over the fade of the game view with the rest of the interface, but it
    /// names something in the view, and so goes dark with it.
    engine::Ref<engine::CanvasGroup> group;

    engine::Ref<engine::Text> labelMsg;

    void showLabel(const std::string& texto);
    void showLabelVerbs(bool show);
    /// `showLabelVerbs` shows them.
    void setLabelVerbs(const engine::SpriteRef& leftImg, const engine::SpriteRef& rightImg);
    void clearLabelVerbs() { showLabelVerbs(false); }
    void updateOffSetAndroid();

    static void describe(engine::Type<Label_Panel>& type);

private:
    void onWake() override;
    void onStart() override;
    void onFrame() override;
    void onLateFrame() override;

    engine::Vec2 labelPlace() const;
};
