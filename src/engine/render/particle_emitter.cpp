/*
 * Keeps the particles of one emitter: it creates, moves, ages and draws them. play arms a burst,
 * and advance later moves the living particles and then lets emitOver release the burst and
 * whatever `rate` has earned. Particles are stored in world space, or in the object's own space
 * when `local` is set, and particlesToWorld bridges the two for bounds and draw. draw adds one
 * quad for each particle to the draw list.
 */
#include "engine/render/particle_emitter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/draw_list.h"
#include "engine/render/graphics.h"
#include "engine/scene/describe/type.h"

namespace engine {
namespace {

constexpr float worldGravity = 9.81f;
constexpr int mostParticles = 20000;
constexpr int prewarmSteps = 40;

const Texture* softDot() {
    static const auto dot = [] {
        constexpr int side = 64;
        Picture picture{Vec2i(side)};
        for (int i = 0; i < side * side; ++i) {
            Vec2 place = (Vec2(i % side, i / side) + 0.5f) * (2.0f / side) - 1.0f;
            // Full at the centre and 0 from radius 1 outwards, so the square's corners stay clear;
            // half way out it is 0.75, squared to 0.56.
            float strength = clamp01(1 - glm::dot(place, place));
            picture.pixels[i] = {255, 255, 255, static_cast<std::uint8_t>(strength * strength * 255)};
        }
        return std::make_shared<Texture>(std::move(picture));
    }();
    return dot.get();
}

}  // namespace

ParticleEmitter::Span ParticleEmitter::Span::fromData(const Data& data) {
    Vec2 ends = data.isScalar() ? Vec2(data.number()) : readAs<Vec2>(data);
    return {ends.x, ends.y};
}

void ParticleEmitter::onWake() {
    random = Random(graphics().particleSeeds.next());
}

void ParticleEmitter::onEnable() {
    Renderer::onEnable();
    if (playOnEnable) play();
}

void ParticleEmitter::onDisable() {
    Renderer::onDisable();
    emitting = false;
    particles.clear();
}

// The burst waits for the end of the frame: whoever made the object may still be about to move it into place.
void ParticleEmitter::play() {
    // Particles already in flight are kept; only the timing starts anew.
    emitting = true;
    burstDue = true;
    elapsed = 0;
    owed = 0;
}

void ParticleEmitter::emit(int count) {
    // Local particles are stored untransformed; others take the object's place and heading once,
    // at birth, and no longer follow it.
    Mat4 fromOwn = local ? Mat4(1) : object().matrix();
    Quat heading = local ? Quat() : object().rotation();
    auto pick = [&](Span span) { return random.range(span.low, span.high); };
    // Particles beyond the cap are dropped, not owed.
    for (int i = 0; i < count && particleCount() < std::min(limit, mostParticles); ++i) {
        Vec3 place{random.range(-0.5f, 0.5f), random.range(-0.5f, 0.5f), random.range(-0.5f, 0.5f)};
        // Drawing the cosine evenly spreads directions evenly over the cone's cap; a spread of 180
        // runs from -1 to 1, the whole sphere.
        float ahead = random.range(std::cos(glm::radians(spread)), 1), round = random.range(0, 2 * pi);
        float aside = std::sqrt(std::max(1 - ahead * ahead, 0.0f));
        Vec3 direction = heading * Vec3(aside * std::cos(round), aside * std::sin(round), ahead);
        particles.push_back({fromOwn * Vec4(place * area, 1), direction * pick(speed), 0, pick(lifetime), pick(size),
                             random.range(0, 360), random.range(-spin, spin)});
    }
}

void ParticleEmitter::advance(float seconds) {
    if (emitting && prewarm && burstDue && particles.empty()) {
        // Forty steps cover the longest lifetime, 0.05 seconds each for 2 seconds, and the burst
        // goes out in the first.
        for (int step = 0; step < prewarmSteps; ++step) {
            moveParticles(lifetime.high / prewarmSteps);
            emitOver(lifetime.high / prewarmSteps);
        }
    }
    // Moving first leaves new particles at age 0 and at their birthplace for this frame.
    moveParticles(seconds);
    emitOver(seconds);
}

void ParticleEmitter::moveParticles(float seconds) {
    Vec3 down = local ? glm::inverse(object().rotation()) * -worldUp : -worldUp;
    // An exponential gives the same slowing whatever the frame rate: with drag 1, 37% of the speed
    // is left after a second.
    float speedKept = std::exp(-drag * seconds);
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity = particle.velocity * speedKept + down * (gravity * worldGravity * seconds);
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleEmitter::emitOver(float seconds) {
    if (!emitting) return;
    if (std::exchange(burstDue, false)) emit(burst);
    // At rate 10 a frame of 1/60 second earns 0.17, so a particle comes about every sixth frame.
    owed = clamp(owed + rate * seconds, 0, mostParticles);
    emit(static_cast<int>(owed));
    owed -= std::floor(owed);

    elapsed += seconds;
    if (!loop) {
        // Without a rate, emission ends as soon as the burst is out.
        emitting = rate > 0 && elapsed < duration;
    } else if (elapsed >= duration) {
        elapsed = 0;
        burstDue = true;
    }
}

Bounds ParticleEmitter::bounds() const {
    Bounds box;
    for (const Particle& particle : particles) {
        // The full width is allowed for, which holds a turned square: its corner reaches only 0.71
        // of the width.
        float reach = particle.size * std::max(growth, 1.0f) + glm::length(particle.velocity) * stretch;
        box.include(particle.position - reach);
        box.include(particle.position + reach);
    }
    return box.empty() ? box : box.transformed(particlesToWorld());
}

void ParticleEmitter::draw(DrawList& list) const {
    Bounds box = bounds();
    if (!list.frustum.touches(box)) return;
    float softness = stretch > 0 ? 0 : size.high * std::max(growth, 1.0f) / 4;
    list.flats.begin({texture ? texture.get() : softDot(), sortingOrder, box.centre(), additive, softness});

    Mat4 toWorld = particlesToWorld();
    for (const Particle& particle : particles) {
        // A particle of lifetime 0 can still be drawn before the next move removes it, hence the
        // guard.
        float life = particle.lifetime > 0 ? particle.age / particle.lifetime : 0;
        // Without an end colour the fade starts slowly: at half life only a quarter is gone.
        Color shown = lerp(color, endColor.value_or(color.withAlpha(0)), endColor ? life : life * life);
        Vec3 place = toWorld * Vec4(particle.position, 1);
        Vec3 streak = toWorld * Vec4(particle.velocity * stretch, 0);
        float width = particle.size * lerp(1.0f, growth, life * (2 - life));
        auto corners = glm::length(streak) > width ? list.ribbon(place - streak / 2.0f, place + streak / 2.0f, width)
                                                   : list.facingSquare(place, width / 2, particle.angle);
        list.flats.addQuad(corners, {0, 0, 1, 1}, shown, shown);
    }
}

void ParticleEmitter::describe(Type<ParticleEmitter>& type) {
    using E = ParticleEmitter;
    type.base<Renderer>()
        .members<&E::playOnEnable, &E::loop, &E::prewarm, &E::duration, &E::burst, &E::rate, &E::limit, &E::area,
                 &E::spread, &E::speed, &E::lifetime, &E::size, &E::growth, &E::gravity, &E::drag, &E::spin,
                 &E::stretch, &E::local, &E::color, &E::endColor, &E::texture, &E::additive, &E::play, &E::stopEmitting,
                 &E::emit>()
        .property<&E::playing>()
        .property<&E::particleCount>();
}

}  // namespace engine
