/*
 * Renders small scenes and compares single pixels, or whole pictures, with what geometry and light
 * demand. Most tests load objects, then ask seenAt() for the colour at a place in the world, which
 * takes a new picture for each question, so a change to an object or setting shows in the next
 * question without a frame passing. Time is advanced with frames() or seconds() where a test needs
 * it, as for particles, trails and markers. Colours that must match exactly come from unlit
 * materials, while lit ones are compared with a reference taken in the same test.
 */
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/render/markers.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"
#include "support/scene_test.h"

using namespace engine;

namespace {

constexpr Pixel black{0, 0, 0, 255}, red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255};

class Drawing : public SceneTest {
protected:
    // The window size matters: several tests name pixels directly, counted in a picture of 320 by
    // 180.
    void SetUp() override { launch("--bare --window 320x180"); }

    void addEye() { load("- {name: Eye, components: [Camera: {main: true}]}"); }
    // The eye hangs 8 above the floor and looks straight down, so tests can name a spot on the
    // floor by x and z.
    void addFloorUnderEye() {
        load(R"(
- {name: Eye, position: [0, 8, 0], rotation: [90, 0, 0], components: [Camera: {main: true}]}
- {name: Floor, components: [MeshRenderer: {parts: [{quad: 20, axis: y}], material: {color: "#c0c0c0"}}]})");
    }
    // The text in place is pasted into the object's description, so it can hold more than a
    // position, for example "position: [0, 0, 9], layer: 30". The material is unlit, so the card
    // shows its exact colour whatever the lamps do.
    void addCard(const std::string& name, const std::string& place, const std::string& color) {
        load(
            fmt::format("- {{name: {}, {}, components: [MeshRenderer: {{parts: [{{quad: 1}}], "
                        "material: {{color: '{}', unlit: true}}}}]}}",
                        name, place, color));
    }

    // Needs a main camera, and a place inside its picture, since the pixel is not checked. It
    // tells what is drawn at that pixel, which is the nearer thing if something stands between the
    // camera and the place.
    static Pixel seenAt(Vec3 place) {
        Vec2i pixel(mainCamera()->worldToScreen(place));
        return captureScreen().at(pixel.x, pixel.y);
    }
};

}  // namespace

TEST_F(Drawing, ProjectionsAgreeWithThePictureAndEachOther) {
    // The camera fills only the right half of the screen, so a projection that forgot the viewport
    // would be off by half the picture.
    load(
        "- {name: Eye, position: [1, 2, -3], rotation: [10, 20, 0], components: [Camera: {viewport: [0.5, 0, 0.5, "
        "1]}]}");
    const Vec3 place(4, 2, 5);
    addCard("Card", "position: [4, 2, 5]", "#ff0000");
    for (bool orthographic : {false, true}) {
        Camera& camera = get<Camera>("Eye");
        camera.orthographic = orthographic;
        Vec3 screen = camera.worldToScreen(place);
        EXPECT_EQ(seenAt(place), red);
        // The card reaches 0.5 above its centre, so one metre higher there is only background.
        EXPECT_EQ(seenAt(place + worldUp), black);
        EXPECT_LT(glm::distance(camera.screenToWorld(screen), place), 0.001f);
        Ray ray = camera.screenRay(screen);
        // The cross product with a unit direction is the distance of the place from the ray's
        // line, so this checks that the ray passes through it.
        EXPECT_LT(glm::length(glm::cross(place - ray.origin, ray.direction)), 0.001f);
    }
}

TEST_F(Drawing, AShadowDarkensAndFollowsWhatCastsIt) {
    addFloorUnderEye();
    load(R"(
- {name: Sun, rotation: [45, 90, 0], components: [Light: {kind: Sun}]}
- {name: Crate, position: [0, 2, 0], components: [MeshRenderer: {parts: [{box: 1}]}]})");
    int sunlit = seenAt({2, 0, 3}).r;
    // The sun shines down at 45 degrees towards positive x, so a crate at height 2 throws its
    // shadow 2 to the side.
    EXPECT_LT(seenAt({2, 0, 0}).r, sunlit - 40);

    for (float z : {3.0f, -3.0f}) {
        object("Crate").setPosition({0, 2, z});
        EXPECT_LT(seenAt({2, 0, z}).r, sunlit - 40);
        // The place that was dark before must be fully lit again, or an old shadow has been left
        // behind.
        EXPECT_EQ(seenAt({2, 0, 0}).r, sunlit);
        EXPECT_EQ(seenAt({2, 0, -z}).r, sunlit);
    }
    // Where the floor reaches past the shadows, that part goes without them; the rest keeps them.
    video().shadowDistance = 6;
    EXPECT_LT(seenAt({2, 0, -3}).r, sunlit - 40);
    EXPECT_NEAR(seenAt({7, 0, 4}).r, sunlit, 1);
    EXPECT_NEAR(seenAt({-7, 0, -4}).r, sunlit, 1);
    video().shadows = ShadowMode::Off;
    EXPECT_NEAR(seenAt({2, 0, -3}).r, sunlit, 1);
}

TEST_F(Drawing, LampsLightWhatIsNearWhetherSteadyLiveOrBeyondThePixelLights) {
    addFloorUnderEye();
    int dark = seenAt({3, 0, 0}).r;
    // With a range of 4 the lamp cannot reach the spot 6 away on the other side, which serves as
    // the dark reference.
    load("- {name: Lamp, position: [3, 1, 0], components: [Light: {range: 4}]}");
    EXPECT_GT(seenAt({3, 0, 0}).r, dark + 50);
    EXPECT_EQ(seenAt({-3, 0, 0}).r, dark);

    object("Lamp").setPosition({-3, 1, 0});
    int byPixel = seenAt({-3, 0, 0}).r;
    EXPECT_GT(byPixel, dark + 50);
    EXPECT_EQ(seenAt({3, 0, 0}).r, dark);
    // With no pixel lights left the lamp has to be drawn by the other path, which should look
    // nearly the same.
    video().pixelLights = 0;
    EXPECT_NEAR(seenAt({-3, 0, 0}).r, byPixel, 6);

    get<Light>("Lamp").kind = Light::Kind::Spot;
    // A turn of -90 degrees points the spot upwards, away from the floor.
    object("Lamp").setEuler({-90, 0, 0});
    EXPECT_EQ(seenAt({-3, 0, 0}).r, dark);

    Environment::current().ambientMode = AmbientMode::Flat;
    Environment::current().ambientColor = {0, 0, 0};
    // With the ambient light at zero nothing may remain, which shows that the dark reference was
    // ambient light alone.
    EXPECT_EQ(seenAt({3, 0, 0}), black);
}

TEST_F(Drawing, APixelLampCastsTheShadowOfWhatStandsInItsLightAsTheSettingsAllow) {
    addFloorUnderEye();
    load(R"(
- {name: Lamp, position: [0, 4, 0], components: [Light: {range: 12}]}
- {name: Crate, position: [2, 2, 0], components: [MeshRenderer: {parts: [{box: 1}]}]})");
    int lit = seenAt({-4, 0, 0}).r;
    // The crate hangs halfway between the lamp at height 4 and the floor, so its shadow falls at
    // twice its distance to the side: 2 becomes 4.
    EXPECT_LT(seenAt({4, 0, 0}).r, lit - 25);

    object("Crate").setPosition({-2, 2, 0});
    EXPECT_LT(seenAt({-4, 0, 0}).r, lit - 25);
    EXPECT_NEAR(seenAt({4, 0, 0}).r, lit, 2);

    // The plus signs turn the lambdas into plain function pointers; without them each would have
    // its own type and the list could not be deduced.
    for (auto settings :
         {+[](VideoSettings& v) { v.shadows = ShadowMode::Off; }, +[](VideoSettings& v) { v.pixelLights = 0; },
          +[](VideoSettings& v) { v.shadowDistance = 0; }}) {
        VideoSettings kept = video();
        settings(video());
        EXPECT_NEAR(seenAt({-4, 0, 0}).r, lit, 6);
        // Put back after each round, so that every setting is shown to remove the shadow by
        // itself.
        video() = kept;
    }
    get<Light>("Lamp").shadows = false;
    EXPECT_NEAR(seenAt({-4, 0, 0}).r, lit, 2);
}

TEST_F(Drawing, EachOfThePixelLampsCastsItsOwnShadows) {
    addFloorUnderEye();
    load(R"(
- {name: West, position: [-8, 4, 0], components: [Light: {range: 14}]}
- {name: East, position: [8, 4, 0], components: [Light: {range: 14}]}
- {name: West Crate, position: [-6, 2, 0], components: [MeshRenderer: {parts: [{box: 1}]}]}
- {name: East Crate, position: [6, 2, 0], components: [MeshRenderer: {parts: [{box: 1}]}]})");
    // Both lamps need a place among the pixel lights, since a lamp beyond them casts no shadow.
    video().pixelLights = 2;
    // Each crate's shadow reaches from 2.4 to about 6.7 sideways of its own lamp, which covers the
    // spot 5 away. The spot at z = -3 is at the same x but outside the shadow's width.
    for (float x : {-3.0f, 3.0f}) EXPECT_LT(seenAt({x, 0, 0}).r, seenAt({x, 0, -3}).r - 20) << x;
}

// A held weapon sways by less than a lamp's texel from one picture to the next, and its shadow is drawn only when
// that adds up to a visible share of one: it must add up from where the shadow was drawn, not from the last picture.
TEST_F(Drawing, AShadowFollowsACasterThatCreepsByLessThanATexelInEachPicture) {
    addFloorUnderEye();
    load(R"(
- {name: Lamp, position: [0, 4, 0], components: [Light: {range: 12}]}
- {name: Crate, position: [2, 2, 0], components: [MeshRenderer: {parts: [{box: 1}]}]})");
    const Vec3 edge(3.4f, 0, 0);  // Lit until the crate has crept, then in its shadow.
    int lit = seenAt(edge).r;
    for (int step = 1; step <= 500; ++step) {
        object("Crate").setPosition({2 - 0.0005f * static_cast<float>(step), 2, 0});
        // The picture itself is not used, but it has to be drawn: the small movements add up from
        // one picture to the next.
        captureScreen();
    }
    Picture crept = captureScreen();
    EXPECT_LT(seenAt(edge).r, lit - 25);

    // Taken away and put back, it is drawn at once where it stands.
    object("Crate").setPosition({-2, 2, 0});
    captureScreen();
    // The same place where the creeping ended: 2 - 500 * 0.0005 = 1.75. The picture taken with the
    // crate on the other side forces its shadow to be drawn afresh here, as the reference.
    object("Crate").setPosition({1.75f, 2, 0});
    Picture drawn = captureScreen();
    int apart = 0;
    for (std::size_t i = 0; i < drawn.pixels.size(); ++i) {
        Pixel a = drawn.pixels[i], b = crept.pixels[i];
        // Adds one for each pixel in which some colour channel differs by more than 4.
        apart += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 4;
    }
    EXPECT_EQ(apart, 0);
}

TEST_F(Drawing, TheTopSpriteWinsAndAFlipMirrorsIt) {
    addEye();
    load(R"(
- {name: Far, position: [0, 0, 5], components: [SpriteRenderer: {sortingOrder: 1}]}
- {name: Near, position: [0, 0, 4], components: [SpriteRenderer: {}]})");
    // One pixel for each unit makes the sprite 2 wide, so x = -0.8 lies in its left, red pixel.
    Picture halves({2, 1}, red);
    halves.at(1, 0) = green;
    auto& far = get<SpriteRenderer>("Far");
    far.sprite = Sprite::fromPicture(halves, 1);
    get<SpriteRenderer>("Near").sprite = Sprite::fromPicture(Picture({4, 4}, blue), 1);

    // The blue sprite is nearer and covers this spot too, so red shows that the sorting order
    // counts before the distance.
    EXPECT_EQ(seenAt({-0.8f, 0, 5}), red);
    far.flipX = true;
    EXPECT_EQ(seenAt({-0.8f, 0, 5}), green);
    far.sortingOrder = 0;
    // With equal orders the nearer sprite wins.
    EXPECT_EQ(seenAt({-0.8f, 0, 5}), blue);
}

TEST_F(Drawing, ALaterCameraDrawsItsLayerInFrontAndAViewShowsInTheOverlay) {
    load(R"(
- {name: Eye, components: [Camera: {layers: 0}]}
- {name: Hand, components: [Camera: {order: 1, clear: Depth, layers: 30}]}
- {name: Watch, rotation: [0, 180, 0], components: [Camera: {target: back, background: "#0000ff"}]})");
    addCard("Wall", "position: [0, 0, 2]", "#ff0000");
    addCard("Held", "position: [0, 0, 9], layer: 30", "#00ff00");
    TextureRef view = std::make_shared<Texture>();
    view->view = "back";
    graphics().fillOverlay = [&](Overlay& overlay) {
        // The last rectangle cuts the quad down to its left half, 20 of its 40 units.
        overlay.push_back({OverlayQuad::cornersOf({0, 0, 40, 40}), {0, 0, 1, 1}, {}, view, Rect{0, 0, 20, 40}});
    };

    // At twice the size each overlay unit covers two pixels, so the cut at 20 lies at pixel 40,
    // between the two pixels checked last.
    Picture twice = captureScreen(2);
    ASSERT_EQ(twice.size, Vec2i(640, 360));
    // The held card is at 9, far behind the wall at 2. It is in front only because the later
    // camera clears the depth before drawing.
    EXPECT_EQ(twice.at(320, 180), green);
    EXPECT_EQ(twice.at(370, 180), red);
    EXPECT_EQ(twice.at(38, 78), blue);
    EXPECT_EQ(twice.at(42, 78), black);
}

TEST_F(Drawing, WhatTheFrontCameraHoldsHidesTheSkyAndTheMistBehindItAndItsGlassShowsThemThrough) {
    load(R"(
- {name: Eye, components: [Camera: {main: true, layers: 0}, Environment: {sky: {clouds: 0}}]}
- {name: Hand, components: [Camera: {order: 1, clear: Depth, layers: 30}]}
- name: Mist
  position: [0, 0, 1.5]
  components: [MeshRenderer: {parts: [{quad: 3}], material: {color: '#0000ff80', unlit: true, blend: Alpha}}])");
    addCard("Wall", "position: [0, 0, 2]", "#ff0000");
    addCard("Held", "position: [0, 0, 9], layer: 30", "#00ff00");
    load(R"(
- name: Glass
  position: [0.35, 0, 4]
  layer: 30
  components: [MeshRenderer: {parts: [{quad: 0.2}], material: {color: '#ffffff80', unlit: true, blend: Alpha}}])");

    // The held card lies behind the mist in depth, but the front camera draws it, so neither mist
    // nor wall may cover it.
    EXPECT_EQ(seenAt({0, 0, 9}), green);
    Pixel throughGlass = seenAt({0.35f, 0, 4});  // White over blue over red, each half.
    // Half blue over red leaves about (127, 0, 128); half white over that gives about (191, 128,
    // 191).
    EXPECT_NEAR(throughGlass.r, 191, 3);
    EXPECT_NEAR(throughGlass.g, 128, 3);
    EXPECT_NEAR(throughGlass.b, 191, 3);
    // At distance 2 the wall ends at 0.5, so this line of sight passes over it and meets the sky
    // through the mist.
    Pixel sky = seenAt({0, 0.9f, 2});
    EXPECT_GT(sky.b, sky.r);
}

// With samples the sky goes under the picture once it is drawn: through glass, at edges and in a second camera's own
// part of the screen it has to come out as the sky that they were drawn over.
TEST_F(Drawing, TheSkyUnderAPictureWithSamplesIsTheSkyThatItWasDrawnOver) {
    load(R"(
- {name: Eye, components: [Camera: {main: true}, Environment: {sky: {clouds: 0.5}}]}
- {name: Up, rotation: [-90, 0, 0], components: [Camera: {order: 1, viewport: [0, 0, 0.3, 0.3]}]}
- name: Glass
  position: [0.5, 0, 3]
  components: [MeshRenderer: {parts: [{quad: 1}], material: {color: '#0000ff80', unlit: true, blend: Alpha}}])");
    addCard("Wall", "position: [-0.6, 0.3, 3], rotation: [0, 0, 20]", "#ff0000");
    // Both pictures are taken with no frame between them, so only the number of samples differs.
    video().samples = 0;
    Picture single = captureScreen();
    video().samples = 2;
    Picture sampled = captureScreen();

    int apart = 0, opaque = 0;
    for (int y = 0; y < single.size.y; ++y) {
        for (int x = 0; x < single.size.x; ++x) {
            Pixel a = single.at(x, y), b = sampled.at(x, y);
            int most = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            apart += most > 2;
            opaque += b.a == 255;
        }
    }
    // The sampled picture must be opaque everywhere, including where the sky was put underneath
    // afterwards.
    EXPECT_EQ(opaque, single.size.x * single.size.y);
    EXPECT_LT(apart, 400);  // The wall's edges, which samples smooth.
    // The lower limit proves that the samples had an effect; without it two identical pictures
    // would pass.
    EXPECT_GT(apart, 20);
}

TEST_F(Drawing, AViewWithFewerPixelsThanTheScreenIsEnlargedUnderASharpOverlay) {
    addEye();
    addCard("Wall", "position: [-0.5, 0, 2]", "#ff0000");  // Its right edge runs down the middle of the screen.
    graphics().fillOverlay = [](Overlay& overlay) {
        // The green bar covers x from 0 up to but not including 101, so pixels 100 and 101 lie on
        // either side of its edge.
        overlay.push_back({OverlayQuad::cornersOf({0, 80, 101, 20}), {0, 0, 1, 1}, {0, 1, 0, 1}});
    };
    auto edges = [] {
        Picture picture = captureScreen();
        int blended = 0;
        // Counts the pixels around the wall's edge at 160 that are neither pure wall nor pure
        // background, which is how enlarging shows.
        for (int x = 150; x < 170; ++x) blended += picture.at(x, 90) != red && picture.at(x, 90) != black;
        return std::tuple(picture.size, blended, picture.at(100, 90), picture.at(101, 90));
    };

    EXPECT_EQ(edges(), std::tuple(Vec2i(320, 180), 0, green, red));
    // A quarter of the window in each direction, so each pixel of the view is spread over about
    // four on the screen.
    graphics().largestViewPixels = 80 * 45;
    auto [size, blended, inside, beside] = edges();
    EXPECT_EQ(size, Vec2i(320, 180));
    EXPECT_GE(blended, 2);
    EXPECT_EQ(inside, green);
    EXPECT_EQ(beside, red);
}

TEST_F(Drawing, AViewIsPaintedAgainWhenAnythingThatItShowsChanges) {
    // The watch sees only the middle of the card. The sun's cascades lie about the eye, which stands by the card, and
    // the shade, out of the lamp's reach, darkens that middle in the sun.
    video().shadowDistance = 10;
    load(R"(
- {name: Eye, components: [Camera: {layers: 0}]}
- {name: Watch, position: [0, 0, -2], components: [Camera: {target: card, background: "#0000ff", layers: 1,
                                                      fieldOfView: 2}]}
- {name: Lamp, position: [1.5, 0, -1], components: [Light: {range: 6}]}
- {name: Sun, rotation: [45, 0, 0], components: [Light: {kind: Sun}]}
- {name: Blocker, position: [1.2, 0, -0.8], components: [MeshRenderer: {parts: [{box: 0.04}]}]}
- {name: Shade, position: [0, 7, -7], components: [MeshRenderer: {parts: [{box: 0.5}]}]}
- {name: Card, layer: 1, components: [MeshRenderer: {parts: [{quad: 4}], material: {color: "#c0c0c0"}}]})");
    TextureRef view = std::make_shared<Texture>();
    view->view = "card";
    graphics().fillOverlay = [&](Overlay& overlay) {
        overlay.push_back({OverlayQuad::cornersOf({0, 0, 40, 40}), {0, 0, 1, 1}, {}, view, Rect{0, 0, 40, 40}});
    };
    // The middle of the overlay quad, and so the middle of what the watch sees.
    auto shown = [] { return captureScreen().at(20, 20); };

    Pixel last = shown();
    // Each change builds on the ones before it and is compared with the picture just before, so
    // the order of the calls below is part of the test.
    auto expectChange = [&](const char* what, const std::function<void()>& change) {
        change();
        Pixel now = shown();
        EXPECT_NE(now, last) << what;
        last = now;
    };
    // The first move makes the blocker a moving caster; the second moves only what moves.
    expectChange("a shadow that leaves it", [&] { object("Blocker").setPosition({1.2f, 0.08f, -0.8f}); });
    expectChange("a shadow that moves back", [&] { object("Blocker").setPosition({1.2f, 0, -0.8f}); });
    // The sun shines at 45 degrees, so from (0, 7, -7) the shade falls on the card's middle; one
    // metre sideways it misses.
    expectChange("the sun's shadow that leaves it", [&] { object("Shade").setPosition({1, 7, -7}); });
    expectChange("the sun's shadow that moves back", [&] { object("Shade").setPosition({0, 7, -7}); });
    // The cascades follow the eye and no longer reach the card: its shadow in the sun is gone.
    expectChange("the sun's cascades that leave it", [&] { object("Eye").setPosition({-14, 0, 0}); });
    expectChange("settings", [&] { video().shadows = ShadowMode::Off; });
    expectChange("colour", [&] { get<MeshRenderer>("Card").color = {1, 0, 0}; });
    expectChange("lamp", [&] { get<Light>("Lamp").intensity = 0.5f; });
    // The card ends at x = 2, so the watch now looks past it at its blue background, until the
    // next change brings the card after it.
    expectChange("camera", [&] { object("Watch").setPosition({3, 0, -2}); });
    expectChange("object", [&] { object("Card").setPosition({3, 0, 0}); });
    expectChange("a new decal", [&] {
        load(
            "- {name: Hole, layer: 1, position: [3, 0, -0.01], components: [MeshRenderer: {parts: [{quad: 1}], "
            "material: {color: '#606060', decal: true}}]}");
    });
    expectChange("the ambient light", [&] {
        Environment::current().ambientMode = AmbientMode::Flat;
        Environment::current().ambientColor = {0.5f, 0.5f, 0.5f};
    });
    expectChange("fog", [&] { Environment::current().fogDistance = 3; });
}

TEST_F(Drawing, WorldTextShowsLettersThatAreNewSinceTheLastPicture) {
    addEye();
    load(
        "- {name: Sign, position: [0, 0, 5], components: [WorldText: {text: o, size: 5, color: '#ff0000', bold: "
        "true}]}");
    EXPECT_EQ(seenAt({0, -0.4f, 5}), black);
    // The letter was not in the first picture, so it has to be made ready for the second one
    // without a frame in between.
    get<WorldText>("Sign").text = "I";
    EXPECT_EQ(seenAt({0, -0.4f, 5}), red);
}

TEST_F(Drawing, AScopeTellsTwoMillimetresApartAt300Metres) {
    load("- {name: Eye, components: [Camera: {fieldOfView: 2}]}");
    addCard("Ring", "position: [0, 0, 299.998]", "#ff0000");
    addCard("Board", "position: [0, 0, 300]", "#00ff00");
    // Its left edge is at 0.55 - 0.5 = 0.05, so it leaves the centre free. It puts something near
    // into the same picture, so that precision far away may not be bought by giving up what is
    // close.
    addCard("Post", "position: [0.55, 0, 5]", "#0000ff");
    // The two cards cover the same pixels and differ only by 0.002 in distance, so this needs a
    // depth that can still tell them apart.
    EXPECT_EQ(seenAt({0, 0, 300}), red);
    EXPECT_EQ(seenAt({0.1f, 0, 5}), blue);
}

TEST_F(Drawing, EveryVideoSettingChangesThePicture) {
    // Starts again in place of the launch from SetUp(), with a scene that has something for each
    // setting to act on.
    launch("--bare --window 320x180 --scene " + (testsFolder() / "scenes/yard.yaml").string());
    load("- {name: Flare, position: [0.5, 0.3, -1.5], components: [Light: {live: true, range: 2}]}");
    frames();
    const std::pair<const char*, void (*)(VideoSettings&)> changes[] = {
        {"soft", [](VideoSettings& v) { v.shadows = ShadowMode::Soft; }},
        {"cascades", [](VideoSettings& v) { v.shadowCascades = 4; }},
        {"resolution", [](VideoSettings& v) { v.shadowResolution = ShadowResolution::High; }},
        {"distance", [](VideoSettings& v) { v.shadowDistance = 10; }},
        {"pixel lights", [](VideoSettings& v) { v.pixelLights = 0; }},
        {"anisotropy", [](VideoSettings& v) { v.anisotropy = Anisotropy::On; }},
        {"soft particles", [](VideoSettings& v) { v.softParticles = true; }},
        {"samples", [](VideoSettings& v) { v.samples = 0; }},
        {"texture size", [](VideoSettings& v) { v.textureSizeLimit = 5; }},
    };
    Picture before = captureScreen();
    // Two pictures with nothing changed must be identical, or the differences found below would
    // prove nothing.
    ASSERT_TRUE(captureScreen().pixels == before.pixels);
    for (const auto& [name, change] : changes) {
        // The changes pile up, and each is compared with the picture before it. A setting has to
        // differ from the value in force at its turn, or its round fails.
        change(video());
        Picture after = captureScreen();
        EXPECT_FALSE(after.pixels == before.pixels) << name;
        before = after;
    }
}

TEST_F(Drawing, ParticlesAndTrailsShowAndDieAway) {
    addEye();
    load(R"(
- name: Puff
  components: [ParticleEmitter: {burst: 5, speed: 0, size: 1, lifetime: 0.5, color: "#ff0000"}]
- {name: Shot, position: [-3, 2, 5], components: [TrailRenderer: {time: 0.5, width: 0.3, endWidth: 0.3}]})");
    object("Puff").setPosition({0, 0, 5});
    // Lets the trail begin at x = -3 before the object jumps to 3, so that it runs through the
    // middle at x = 0.
    frames();
    object("Shot").setPosition({3, 2, 5});
    frames();
    EXPECT_GT(seenAt({0, 0, 5}).r, 200);
    EXPECT_GT(seenAt({0, 2, 5}).g, 200);
    EXPECT_TRUE(get<ParticleEmitter>("Puff").playing());

    // Longer than the 0.5 seconds that both the particles and the trail last.
    seconds(0.6);
    EXPECT_EQ(seenAt({0, 0, 5}), black);
    EXPECT_EQ(seenAt({0, 2, 5}), black);
    EXPECT_FALSE(get<ParticleEmitter>("Puff").playing());
}

TEST_F(Drawing, ARendererIsVisibleWhileACameraFacesIt) {
    addEye();
    addCard("Card", "position: [0, 0, 5]", "#ff0000");
    const auto& card = get<MeshRenderer>("Card");
    EXPECT_TRUE(card.visible());
    // No picture is taken in this test: visible() has to answer from where the camera stands now.
    object("Eye").setEuler({0, 90, 0});
    EXPECT_FALSE(card.visible());
    // Turned back first, so that the camera's layers are the only reason left for the card not to
    // be visible.
    object("Eye").setEuler({});
    get<Camera>("Eye").layers = LayerMask::only(3);
    EXPECT_FALSE(card.visible());
}

TEST_F(Drawing, MarkersShowOnlyToAnAuthorAndForOneFrame) {
    for (bool authoring : {false, true}) {
        // Replaces the launch made in SetUp(), because authoring is chosen at the start.
        launch(authoring ? "--bare --window 320x180 --authoring" : "--bare --window 320x180");
        addEye();
        markSphere({0, 0, 5}, 1, {1, 0, 0});
        markLine({-3, 2, 5}, {3, 2, 5}, {0, 1, 0});
        EXPECT_EQ(seenAt({0.7f, 0, 5}), authoring ? red : black);
        // This is already a second picture, so markers last for the whole frame and not just for
        // one drawing.
        EXPECT_EQ(seenAt({0, 2, 5}), authoring ? green : black);
        frames();
        EXPECT_EQ(seenAt({0, 0, 5}), black);
    }
}
