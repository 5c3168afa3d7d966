#include "bench.h"
#include "engine/physics/physics.h"
#include "engine/scene/describe/type.h"
#include "engine/scene/time.h"

namespace bench {
namespace {

using namespace engine;

constexpr int objectsInARow = 100;
constexpr float spacing = 3;
constexpr int warmUpFrames = 30;
constexpr int timedFrames = 240;

/// Drives its object round a small circle.
class Circler : public Component {
    static constexpr float speed = 0.5f;
    static constexpr float turnSpeed = 90;

    void onFrame() override {
        object().rotate({0, turnSpeed * frameTime(), 0});
        object().translate({0, 0, speed * frameTime()});
    }
};

/// Each object runs a script and carries a collider, which physics has to follow.
double frameMilliseconds(int count) {
    Driver driver(emptyWorld());
    for (int i = 0; i < count; ++i) {
        Object& object = Object::create("Mover");
        object.setPosition(Vec3(i % objectsInARow, 0, i / objectsInARow) * spacing);
        object.add<BoxCollider>();
        object.add<Circler>();
    }
    auto frame = [&] { driver.frames(); };
    timeEach(warmUpFrames, frame);
    return percentile(timeEach(timedFrames, frame), 0.5);
}

}  // namespace

void measureMovingObjects() {
    report("objects_1k_ms", frameMilliseconds(1000));
    report("objects_10k_ms", frameMilliseconds(10000));
}

}  // namespace bench
