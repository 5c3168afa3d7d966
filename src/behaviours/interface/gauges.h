#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace engine {
class RawImage;
class Text;
class UiRect;
}  // namespace engine

/// An instrument on an interface panel. It shows its last value again whenever it is enabled.
class Gauge : public engine::Component {
public:
    bool isActive = true;

    /// Shows the value here and on the gauges that this one drives, up to the first that is switched off.
    void setValue(float given);

    static void describe(engine::Type<Gauge>& type);

protected:
    /// A value on its way to the next gauge of a chain.
    struct Relay {
        Gauge* gauge = nullptr;
        float value = 0;
    };

    virtual Relay show(float given) = 0;
    virtual float lastGiven() const = 0;

private:
    void onEnable() override { setValue(lastGiven()); }
};

/// A gauge that can also follow its stored value, for tuning and for animation.
class LiveGauge : public Gauge {
public:
    bool debugUpdate = false;  ///< Shows the stored value in every frame.

    static void describe(engine::Type<LiveGauge>& type);

private:
    void onFrame() override;
};

/// An arrow that slides along a scale.
class ArrowIndicator : public Gauge {
public:
    engine::Ref<engine::UiRect> arrow;
    float value = 0;  ///< Scaled. A scene's file gives the first value here, unscaled.
    float valueFactor = 1, valueOffSet = 0;
    float maxValue = 100, minValue = -100;
    bool moveX = true, clampX = true;
    float factorX = 1, offSetX = 0, maxX = 115, minX = -115;
    bool moveY = false, clampY = true;
    float factorY = 1, offSetY = 0, maxY = 115, minY = -115;
    engine::Ref<engine::Text> valueTxt;

    float currentX = 0, currentY = 0;

    static void describe(engine::Type<ArrowIndicator>& type);

private:
    Relay show(float given) override;
    float lastGiven() const override { return rawValue.value_or(value); }

    std::optional<float> rawValue;
};

/// A band that scrolls by one width for a full turn.
class CompassBar : public Gauge {
public:
    engine::Ref<engine::RawImage> rawImg;
    engine::Ref<engine::Text> headingTxt;
    float heading = 0, headingOffSet = 0;
    float factor = 1;
    float maxValue = 360;
    bool moveX = true;
    bool autoStart = true;  ///< Takes the next four from the image, before it first moves.
    float startX = 0, startY = 0, startWidth = 0, startHeight = 0;

    static void describe(engine::Type<CompassBar>& type);

private:
    Relay show(float given) override;
    float lastGiven() const override { return heading; }

    bool startTaken = false;
};

/// A needle that swings to both sides of its rest.
class NeedleIndicator : public LiveGauge {
public:
    engine::Ref<engine::UiRect> needle;
    float value = 0;
    float valueOffSet = 0;  ///< Degrees, like `angleOffSet`.
    float factor = 1;
    float maxValue = 1, minValue = -1;
    float angleOffSet = 0;
    bool clampAngle = true;
    float maxAngle = 90, minAngle = -90;
    engine::Ref<engine::Text> valueTxt;

    float currentAngle = 0;

    static void describe(engine::Type<NeedleIndicator>& type);

private:
    Relay show(float given) override;
    float lastGiven() const override { return value; }
};

/// A clock hand, which may drive further hands.
class PointerIndicator : public LiveGauge {
public:
    engine::Ref<engine::UiRect> pointer;
    engine::Ref<engine::Text> valueTxt;
    float rawValue = 0;
    float factorValue = 1, valueOffSet = 0;
    float factorAngle = -1, angleOffSet = 0;
    float maxValue = 1, minValue = 0;
    float maxAngle = -360, minAngle = 0;
    bool clampAngle = true;
    bool sendValueTo = false;
    bool sendRaw = false;  ///< Passes on the value as given, not as scaled.
    engine::Ref<PointerIndicator> toPointer;

    float value = 0, currentAngle = 0;
    float APV = 1;  ///< Degrees for each unit of the value.

    static void describe(engine::Type<PointerIndicator>& type);

private:
    Relay show(float given) override;
    float lastGiven() const override { return rawValue; }
};

/// One drum of a counter: a window onto a strip of the ten digits.
class RollDigitIndicator : public LiveGauge {
public:
    engine::Ref<engine::RawImage> rawImg;
    float rawValue = 0;
    float factor = 1;  ///< Its decimal place: 0.1 for the tens.
    float valueOffSet = 0;
    bool continuousMode = false;  ///< Turns smoothly, and drags the next drum along from 9 to 0.
    bool moveX = false, moveY = true;
    bool autoStartXY = true;  ///< Takes the next two from the image, before it first moves.
    float startX = 0, startY = 0;
    bool sendValueToNext = false, sendRaw = false;
    engine::Ref<RollDigitIndicator> nextDigit;
    float maxValue = 10;

    float value = 0;
    float fraction = 0;        ///< The digit's place on the strip, from 0 to 1.
    float rollOverFactor = 0;  ///< How far the drum before has dragged this one towards its next digit.

    static void describe(engine::Type<RollDigitIndicator>& type);

private:
    Relay show(float given) override;
    float lastGiven() const override { return rawValue; }
    float carry() const;
    void moveStrip();

    bool startTaken = false;
};
