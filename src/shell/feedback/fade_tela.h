#pragma once

#include "engine/scene/component.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

/// A black overlay. `FadeOut` turns the screen black and `FadeIn` clears it; speeds are in whole fades a second.
class Fade_Tela : public engine::Component {
public:
    engine::Ref<engine::CanvasGroup> cv;
    engine::Ref<engine::Image> cv_preto;
    bool running = false;

    void FadeOut(float vel = 2);
    void FadeIn(float vel = 2);
    void FadePiscar();  ///< To black and back.
    // At once. A fade that is running goes on from there.
    void FadeBlack();
    void FadeWhite();

    // For routines: start the fade and wait until none is running.
    engine::Routine toBlack(float speed = 2);
    engine::Routine toClear(float speed = 2);

    static void describe(engine::Type<Fade_Tela>& type);

private:
    void onWake() override;
    engine::Routine fadeInObj(float speed);   ///< The overlay comes in.
    engine::Routine fadeOutObj(float speed);  ///< The overlay goes.
    engine::Routine FadePiscando();
};
