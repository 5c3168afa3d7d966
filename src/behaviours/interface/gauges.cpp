/*
 * Shows numbers on panel instruments by sliding, scrolling or turning interface elements. A value
 * enters at `setValue`, which hands it to the gauge's own `show`; that stores it, moves the
 * graphic, writes the label and returns a `Relay` to the next gauge, or an empty one to end the
 * chain. Enabling a gauge sends its stored value down the same path, so `show` must give the same
 * picture when repeated with the same input.
 */
#include "behaviours/interface/gauges.h"

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"

using namespace engine;

namespace {

constexpr float digitsOnStrip = 10;
constexpr float lastDigit = 9;

void write(const Ref<Text>& label, float value) {
    if (label) label->text = formatNumber(value, "000");
}

void turn(const Ref<UiRect>& hand, float degrees) {
    if (!hand) return;
    const Vec3 angles = hand->object().localEuler();
    hand->object().setLocalEuler({angles.x, angles.y, degrees});
}

}  // namespace

void Gauge::setValue(float given) {
    List<const Gauge*> passed;
    for (Relay next{this, given}; next.gauge && next.gauge->isActive; next = next.gauge->show(next.value)) {
        // Two pointers that drive each other both show once; when the first comes up again, the
        // walk ends instead of running forever.
        if (passed.contains(next.gauge)) {
            return logError("{}: its chain of gauges loops back to {}", object().path(), next.gauge->object().path());
        }
        passed.push_back(next.gauge);
    }
}

void Gauge::describe(Type<Gauge>& type) {
    using T = Gauge;
    type.members<&T::isActive, &T::setValue>();
}

void LiveGauge::onFrame() {
    if (debugUpdate) setValue(lastGiven());
}

void LiveGauge::describe(Type<LiveGauge>& type) {
    type.base<Gauge>().members<&LiveGauge::debugUpdate>();
}

Gauge::Relay ArrowIndicator::show(float given) {
    // The input is kept apart from `value`, since a repeat must not scale twice: with a factor of
    // 2, 10 gives 20 and would then give 40.
    rawValue = given;
    value = valueOffSet + valueFactor * given;
    auto along = [this](float offset, float factor, float low, float high, bool clamped) {
        // A value of 0 lands on the offset, as `minValue` is not subtracted. With the defaults, 50
        // gives 50 * 230 / 200 = 57.5.
        const float place = offset + value * factor * (high - low) / (maxValue - minValue);
        return clamped ? clamp(place, low, high) : place;
    };
    if (moveX) currentX = along(offSetX, factorX, minX, maxX, clampX);
    if (moveY) currentY = along(offSetY, factorY, minY, maxY, clampY);
    if (arrow) {
        const Vec3 place = arrow->object().localPosition();
        arrow->object().setLocalPosition({moveX ? currentX : place.x, moveY ? currentY : place.y, place.z});
    }
    write(valueTxt, value);
    return {};
}

void ArrowIndicator::describe(Type<ArrowIndicator>& type) {
    using T = ArrowIndicator;
    type.base<Gauge>()
        .members<&T::arrow, &T::value, &T::valueFactor, &T::valueOffSet, &T::maxValue, &T::minValue, &T::moveX,
                 &T::currentX, &T::factorX, &T::offSetX, &T::maxX, &T::minX, &T::clampX, &T::moveY, &T::currentY,
                 &T::factorY, &T::offSetY, &T::maxY, &T::minY, &T::clampY, &T::valueTxt>();
}

Gauge::Relay CompassBar::show(float given) {
    heading = given;
    if (rawImg) {
        Rect& window = rawImg->window;
        // The start is taken once. Taken again later it would include the previous shift, and the
        // band would creep.
        if (autoStart && !std::exchange(startTaken, true)) {
            startX = window.x;
            startY = window.y;
            startWidth = window.width;
            startHeight = window.height;
        }
        if (moveX) window.x = startX + factor * (headingOffSet + heading) / maxValue;
    }
    write(headingTxt, heading < 0 ? heading + 360 : heading);
    return {};
}

void CompassBar::describe(Type<CompassBar>& type) {
    using T = CompassBar;
    type.base<Gauge>()
        .members<&T::rawImg, &T::headingTxt, &T::heading, &T::headingOffSet, &T::factor, &T::maxValue, &T::moveX,
                 &T::autoStart, &T::startX, &T::startY, &T::startWidth, &T::startHeight>();
}

Gauge::Relay NeedleIndicator::show(float given) {
    value = given;
    currentAngle = valueOffSet + angleOffSet + factor * value * (maxAngle - minAngle) / (maxValue - minValue);
    if (clampAngle) currentAngle = clamp(currentAngle, minAngle, maxAngle);
    turn(needle, currentAngle);
    write(valueTxt, value);
    return {};
}

void NeedleIndicator::describe(Type<NeedleIndicator>& type) {
    using T = NeedleIndicator;
    type.base<LiveGauge>()
        .members<&T::needle, &T::value, &T::valueOffSet, &T::factor, &T::maxValue, &T::minValue, &T::currentAngle,
                 &T::angleOffSet, &T::clampAngle, &T::maxAngle, &T::minAngle, &T::valueTxt>();
}

Gauge::Relay PointerIndicator::show(float given) {
    rawValue = given;
    value = valueOffSet + given * factorValue;
    // `APV` carries no sign, so the direction comes from `factorAngle`. With the defaults it is
    // 360, and a value of 0.25 gives 360 * 0.25 * -1 = -90 degrees.
    APV = std::abs((maxAngle - minAngle) / (maxValue - minValue));
    currentAngle = minAngle + angleOffSet + APV * value * factorAngle;
    // `maxAngle` may lie below `minAngle`, as in the defaults, so the bounds are sorted first.
    if (clampAngle) currentAngle = clamp(currentAngle, std::min(minAngle, maxAngle), std::max(minAngle, maxAngle));
    turn(pointer, currentAngle);
    write(valueTxt, value);
    return {sendValueTo ? toPointer.get() : nullptr, sendRaw ? rawValue : value};
}

void PointerIndicator::describe(Type<PointerIndicator>& type) {
    using T = PointerIndicator;
    type.base<LiveGauge>()
        .members<&T::pointer, &T::valueTxt, &T::rawValue, &T::value, &T::currentAngle, &T::factorValue, &T::valueOffSet,
                 &T::factorAngle, &T::angleOffSet, &T::maxValue, &T::minValue, &T::maxAngle, &T::minAngle,
                 &T::clampAngle, &T::APV, &T::sendValueTo, &T::sendRaw, &T::toPointer>();
}

Gauge::Relay RollDigitIndicator::show(float given) {
    rawValue = given;
    // Scaling and wrapping pick one digit: 47 with a factor of 0.1 gives 4.7, cut to 4, and a
    // `fraction` of 0.4.
    value = std::fmod(factor * (valueOffSet + given), maxValue);
    if (!continuousMode) value = std::trunc(value);
    fraction = std::abs(std::fmod(value / maxValue, 1.0f));
    if (rawImg) moveStrip();

    if (!sendValueToNext || !nextDigit) return {};
    // Set before the relay returns, because the next drum reads it in `moveStrip`. `value` has
    // already lost the higher places, so a drum that picks its digit from the whole number needs
    // `sendRaw`.
    nextDigit->rollOverFactor = carry();
    return {nextDigit.get(), sendRaw ? rawValue : value};
}

// In continuous mode the last tenth of the turn pulls the next drum: 9.5 gives 0.95 * 10 - 9 =
// 0.5. A stepped drum resting on 9 hands on the pull it received, so at 199.5 the hundreds move
// along with the tens.
float RollDigitIndicator::carry() const {
    if (continuousMode) return value > lastDigit ? fraction * digitsOnStrip - lastDigit : 0;
    return value >= lastDigit ? rollOverFactor : 0;
}

void RollDigitIndicator::moveStrip() {
    Rect& window = rawImg->window;
    if (autoStartXY && !std::exchange(startTaken, true)) {
        startX = window.x;
        startY = window.y;
    }
    // A stepped drum at 4 with a pull of 0.5 stands at 0.4 + 0.05 = 0.45, halfway to 5.
    const float place = continuousMode ? fraction : fraction + rollOverFactor / digitsOnStrip;
    if (moveX) window.x = startX + place;
    if (moveY) window.y = startY + place;
}

void RollDigitIndicator::describe(Type<RollDigitIndicator>& type) {
    using T = RollDigitIndicator;
    type.base<LiveGauge>()
        .members<&T::rawImg, &T::rawValue, &T::value, &T::factor, &T::valueOffSet, &T::continuousMode, &T::moveX,
                 &T::moveY, &T::autoStartXY, &T::startX, &T::startY, &T::sendValueToNext, &T::sendRaw, &T::nextDigit,
                 &T::maxValue, &T::fraction, &T::rollOverFactor>();
}
