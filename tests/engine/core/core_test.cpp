/*
 * Checks the engine's maths, curves, random numbers and text functions by calling them directly,
 * without a scene or a world.
 */
#include <gtest/gtest.h>

#include "engine/core/curve.h"
#include "engine/core/maths.h"
#include "engine/core/random.h"
#include "engine/core/text.h"

using namespace engine;

namespace {

testing::AssertionResult near(Vec3 a, Vec3 b) {
    // Angles are compared as plain numbers, so 359.9999 is not near 0. A result that is not a
    // number fails too.
    if (glm::distance(a, b) < 1e-3f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << a.x << " " << a.y << " " << a.z;
}

}  // namespace

TEST(Maths, PositivePitchLooksDownAndPositiveYawTurnsRight) {
    EXPECT_TRUE(near(fromEuler(90, 0, 0) * worldForward, -worldUp));
    EXPECT_TRUE(near(fromEuler(0, 90, 0) * worldForward, worldRight));
    // Angles come back between 0 and 360, so -30 is read as 330 and -100 as 260.
    EXPECT_TRUE(near(toEuler(fromEuler(-30, -100, 20)), {330, 260, 20}));
    // Looking straight down, yaw and roll turn about the same axis; the whole turn is given to
    // yaw.
    EXPECT_TRUE(near(toEuler(fromEuler(90, 40, 0)), {90, 40, 0}));
    EXPECT_TRUE(near(toEuler(lookRotation({1, -std::sqrt(2.0f), 1})), {45, 45, 0}));
}

TEST(Maths, TurnsGoTheShortWayAndSurviveOppositeDirections) {
    EXPECT_FLOAT_EQ(deltaAngle(350, 10), 20);
    // From 10 to 300 the short way is 70 degrees backwards, and a step of 30 ends at -20, which is
    // 340.
    EXPECT_TRUE(near(toEuler(rotateTowards(fromEuler(0, 10, 0), fromEuler(0, 300, 0), 30)), {0, 340, 0}));
    // Opposite directions leave the turning axis undetermined, so one has to be chosen.
    EXPECT_TRUE(near(fromToRotation(worldUp, -worldUp) * worldUp, -worldUp));
    EXPECT_TRUE(near(lookRotation(worldUp) * worldForward, worldUp));
}

TEST(Maths, SmoothDampingIsTheSameAtAnyFrameRateAndNeverOvershoots) {
    auto after = [](int fps, float velocity) {
        float value = 0;
        for (int frame = 0; frame < fps / 2; ++frame) value = smoothDamp(value, 10, velocity, 0.3f, 1.0f / fps);
        return value;
    };
    EXPECT_NEAR(after(20, 0), after(240, 0), 1e-3);
    // At this speed the first frame alone would cover over 16 units, so the value must be stopped
    // at exactly 10.
    EXPECT_EQ(after(60, 1000), 10);
}

TEST(Maths, ACurvePassesThroughItsKeysWithTheirSlopes) {
    Curve line{{{0, 0, 2, 2}, {2, 4, 2, 2}}};
    EXPECT_FLOAT_EQ(line.evaluate(0.5f), 1);
    // Past its last key a curve holds that key's value instead of following the slope.
    EXPECT_FLOAT_EQ(line.evaluate(9), 4);
}

TEST(Random, WholeNumbersCoverTheirRangeWithoutItsEnd) {
    Random random(3);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(random.rangeInt(-2, 2));
    EXPECT_EQ(seen, (std::set{-2, -1, 0, 1}));
}

TEST(Text, NumbersFollowTheirPatterns) {
    // Halves round away from zero, # leaves out a digit that is not needed, and a value that
    // rounds to zero loses its minus sign.
    const std::tuple<double, const char*, const char*> cases[] = {
        {0.4, "##.", ""},      {99.5, "##.", "100"},    {0.25, "##.#", ".3"}, {70, "##.#", "70"}, {7, "000", "007"},
        {1234, "000", "1234"}, {-1.005, "0.0", "-1.0"}, {-0.2, "F0", "0"},    {2.5, "F0", "3"},   {0.05, "F2", "0.05"},
    };
    for (const auto& [value, pattern, text] : cases) EXPECT_EQ(formatNumber(value, pattern), text) << pattern;
    EXPECT_EQ(formatNumber(0.1f), "0.1");
    // MM is the month and mm the minute; hh runs on a twelve-hour clock, so midnight reads 12.
    EXPECT_EQ(formatDateTime({2024, 3, 9, 0, 5, 7, 42}, "yyyyMMdd-hhmmss-fff"), "20240309-120507-042");
}

TEST(Text, OnlyWholeNumbersParse) {
    EXPECT_EQ(parseNumber("-1.25e2"), -125.0);
    EXPECT_EQ(parseNumber(".5"), 0.5);
    for (const char* text : {"", "-", "1,5", "1.2.3", "1e", "nan", "1e999"}) EXPECT_FALSE(parseNumber(text)) << text;
}

TEST(Text, LettersAreNeverCutInHalf) {
    // Positions count letters, not bytes: ç and ã take two bytes each. A lead byte without its
    // continuation gives one replacement character and keeps the z; the invalid three-byte
    // sequence also gives one.
    EXPECT_EQ(letters("Munição", 4, 2), "çã");
    EXPECT_EQ(decodeUtf8("a\xC3z\xE0\x80\x80"), U"a\uFFFDz\uFFFD");
}
