#pragma once

#include <deque>

#include "engine/render/renderer.h"

namespace engine {

/// A ribbon along the way that its object has come.
class TrailRenderer : public Renderer {
public:
    float time = 1;       ///< Seconds for which a piece stays.
    float width = 0.02f;  ///< Metres, at the object. A trail is never drawn thinner than a pixel.
    float endWidth = 0.02f;
    Color color;
    Color endColor{1, 1, 1, 0};
    bool additive = false;
    float spacing = 0.1f;  ///< Metres between its points, at least.

    void clear() { points.clear(); }
    Bounds bounds() const override;
    void draw(DrawList& list) const override;

    static void describe(Type<TrailRenderer>& type);

private:
    struct Point {
        Vec3 position;
        float age = 0;
    };

    void onEnable() override;
    void advance(float seconds) override;

    std::deque<Point> points;  ///< The newest first.
};

}  // namespace engine
