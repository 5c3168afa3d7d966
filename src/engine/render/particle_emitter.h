#pragma once

#include <optional>

#include "engine/core/data.h"
#include "engine/core/random.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace engine {

/// Dust, smoke, sparks, flashes and rain: small unlit pictures that face the camera. They leave along the object's
/// forward axis.
class ParticleEmitter : public Renderer {
public:
    /// Each particle draws its own value. Scene files write one number or `[low, high]`.
    struct Span {
        float low = 0, high = 0;

        static Span fromData(const Data& data);
    };

    bool playOnEnable = true;
    bool loop = false;
    bool prewarm = false;  ///< Begins as if it had been running for a while.
    float duration = 1;    ///< Seconds for which `rate` holds, and between the bursts of a loop.
    int burst = 0;         ///< Particles at the start.
    float rate = 0;        ///< Particles a second.
    int limit = 1000;
    Vec3 area;          ///< The box about the object in which they appear.
    float spread = 25;  ///< Degrees off the forward axis; 180 is every way.
    Span speed{1, 1};
    Span lifetime{1, 1};
    Span size{0.1f, 0.1f};  ///< Metres across.
    float growth = 1;       ///< The size at the end of life against the first.
    float gravity = 0;      ///< Times the world's; negative rises.
    float drag = 0;         ///< The share of its speed that a particle loses in a second, roughly.
    float spin = 0;         ///< Degrees a second either way, at most.
    float stretch = 0;      ///< Seconds of its motion that a particle is drawn long: sparks and rain.
    bool local = false;     ///< Particles move with the object.
    Color color;            ///< Fades away towards the end of life.
    std::optional<Color> endColor;
    TextureRef texture;  ///< A soft dot when empty.
    bool additive = false;

    void play();
    void stopEmitting() { emitting = false; }
    void emit(int count);
    /// It is emitting, or some of its particles are left.
    bool playing() const { return emitting || !particles.empty(); }
    int particleCount() const { return static_cast<int>(particles.size()); }

    Bounds bounds() const override;
    void draw(DrawList& list) const override;

    static void describe(Type<ParticleEmitter>& type);

private:
    struct Particle {
        Vec3 position, velocity;
        float age, lifetime, size, angle, spin;
    };

    void onWake() override;
    void onEnable() override;
    void onDisable() override;
    void advance(float seconds) override;
    void moveParticles(float seconds);
    void emitOver(float seconds);
    Mat4 particlesToWorld() const { return local ? object().matrix() : Mat4(1); }

    std::vector<Particle> particles;
    Random random;
    bool emitting = false;
    bool burstDue = false;
    float elapsed = 0;
    float owed = 0;  ///< The fraction of a particle that `rate` has earned so far.
};

}  // namespace engine
