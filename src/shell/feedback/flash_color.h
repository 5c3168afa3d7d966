#pragma once

#include "engine/scene/component.h"
#include "shell/vocabulary.h"

namespace engine {
class Image;
}

/// Pulses its object's image towards a colour, to mark a result or an alert. Codes 1 to 4 choose the colour, 0 ends the
/// flash, and any other flashes the colour that was chosen last.
class Flash_Color : public engine::Component {
public:
    static inline engine::Ref<Flash_Color> instance;

    engine::Color Cor_selected, Cor_1, Cor_2, Cor_3, Cor_4;
    float Flash_Vel = 3;

    engine::Ref<engine::Image> Imagem;
    engine::Color Cor_0;  ///< At rest.
    bool Flashing = false;

    void FlashLongo(int cor);  ///< Four seconds.
    void FlashCurto(int cor);  ///< Two and a half.
    void Flash(int cor);       ///< Until it is stopped.
    /// A `duracao` of 0 is the short flash; below 0 it goes on until it is stopped.
    void FlashCustom(int cor = 0, float duracao = -1);
    static void flash(int color = 0, float time = 4);
    void Cor_Select(int cor);
    void Reset();       ///< Back to rest at once.
    void flashReset();  ///< Eases back to rest.

    static void describe(engine::Type<Flash_Color>& type);

private:
    void onWake() override;
    engine::Routine pulse();
    engine::Routine endAfter(float duration);
    engine::Routine easeToRest();
};
