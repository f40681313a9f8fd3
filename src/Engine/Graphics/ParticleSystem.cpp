/*
 * Simulates particles in their object's own coordinates and draws them in one of two ways. Each
 * frame Advance ages and moves them, drops the dead ones and, while a round is running, lets
 * RunRound emit more. Play starts a round and picks the way of drawing: under a Canvas the system
 * leaves the world's roster and Paint serves it, elsewhere it joins the roster for PaintWorld.
 * Both take size and colour from the particle's age, so nothing but age, position and velocity
 * changes after birth.
 */
#include "Engine/Graphics/ParticleSystem.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "Engine/Graphics/Canvas.h"
#include "Engine/Graphics/Painter.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Layout/LayoutNode.h"
#include "Engine/Layout/Registry.h"
#include "Runtime/Random.h"

namespace Engine {

REGISTER_COMPONENT(ParticleSystem);

namespace {

float Draw(Vector2 range) {
    return Random::Scenery().Range(range.x, range.y);
}

Vector2 Heading(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

}  // namespace

void ParticleSystem::Configure(const LayoutNode& node) {
    settings.sprites = node.Require<std::vector<Sprite>>("sprites");
    node.Read("colors", settings.colors);
    node.Read("burst", settings.burst);
    node.Read("rate", settings.rate);
    node.Read("duration", settings.duration);
    node.Read("loop", settings.loop);
    node.Read("autoPlay", settings.autoPlay);
    node.Read("area", settings.area);
    node.Read("life", settings.life);
    node.Read("speed", settings.speed);
    node.Read("direction", settings.direction);
    node.Read("drift", settings.drift);
    node.Read("gravity", settings.gravity);
    node.Read("drag", settings.drag);
    settings.width = node.Require<Vector2>("width");
    node.Read("endScale", settings.endScale);
    node.Read("spin", settings.spin);
    node.Read("fade", settings.fade);
    node.Read("sortingOrder", sortingOrder);
}

void ParticleSystem::Awake() {
    EveryFrame([this] { Advance(Time::Delta()); });
}

void ParticleSystem::OnEnable() {
    if (settings.autoPlay) Play();
}

// The particles go too, so that switching on again does not show the remains of the last round.
void ParticleSystem::OnDisable() {
    Stop();
    Clear();
    roster_.Leave();
}

// Calling this during a round starts the round afresh and adds another burst, while the particles
// already in the air stay.
void ParticleSystem::Play() {
    if (!IsActiveAndEnabled()) return;
    // The canvas is looked up here and not remembered, so an object moved between a canvas and the
    // world changes its way of drawing at the next Play.
    GetObject()->FindComponentInParent<Canvas>() ? roster_.Leave() : roster_.Join();
    emitting_ = true;
    elapsed_ = owed_ = 0;
    Emit(settings.burst);
}

void ParticleSystem::Advance(float seconds) {
    for (Particle& particle : particles_) {
        particle.age += seconds;
        // The velocity changes first and the position then uses the new one. Drag takes a share of
        // the speed: with a drag of 2, a step of 0.25 seconds takes away half.
        particle.velocity += (settings.gravity - particle.velocity * settings.drag) * seconds;
        particle.position += particle.velocity * seconds;
    }
    // This keeps age / life below 1 for whatever is drawn. It runs before new particles are
    // emitted, which therefore start at age 0 and first move in the next call.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
    if (emitting_) RunRound(seconds);
}

void ParticleSystem::RunRound(float seconds) {
    // The fraction of a particle is carried over: at a rate of 10, a step of 0.25 seconds owes
    // 2.5, emits 2 and keeps 0.5, so that the next such step emits 3.
    owed_ += settings.rate * seconds;
    Emit(static_cast<int>(owed_));
    owed_ -= std::floor(owed_);
    elapsed_ += seconds;
    if (elapsed_ < settings.duration) return;
    // A duration of 0 gets here on the first call: without a loop that leaves the burst from Play
    // and one step of the stream. With a loop the stream runs on, and the condition below keeps
    // the burst from repeating every frame.
    emitting_ = settings.loop;
    elapsed_ = 0;
    if (settings.loop && settings.duration > 0) Emit(settings.burst);
}

void ParticleSystem::Emit(int count) {
    const Vector2 centred(-0.5F, 0.5F);
    for (int i = 0; i < count; ++i) {
        // The area is centred on the object, so a side of 4 gives places from -2 to 2. The life is
        // raised to at least Time::step because HalfSize and ColorOf divide by it.
        particles_.push_back({.position = Vector3{Draw(centred), Draw(centred), Draw(centred)} * settings.area,
                              .velocity = Vector3(Heading(Draw(settings.direction)), 0),
                              .sprite = Random::Scenery().Pick(settings.sprites),
                              .color = Random::Scenery().Pick(settings.colors),
                              .life = std::max(Draw(settings.life), Time::step),
                              .width = Draw(settings.width),
                              .spin = Draw(settings.spin)});
        // Until here the velocity is only a heading of length 1. Drift is added after the speed is
        // applied, so it is not scaled: heading (1, 0, 0), speed 2 and drift (0, 1, 0) give (2, 1,
        // 0).
        particles_.back().velocity = particles_.back().velocity * Draw(settings.speed) + settings.drift;
    }
}

// The width runs evenly from its drawn value to endScale times that, and the height follows the
// sprite's shape. A width of 2 with endScale 0 is 1 at half the life, so a 100 x 50 sprite gives
// (0.5, 0.25).
Vector2 ParticleSystem::HalfSize(const Particle& particle) const {
    const float width = particle.width * Lerp(1.0F, settings.endScale, particle.age / particle.life);
    return particle.sprite->size * (width / particle.sprite->size.x / 2);
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
    const float left = 1 - particle.age / particle.life;
    // With a fade of 0.5, a particle at three quarters of its life has 0.25 left and shows half
    // its alpha. A fade of 0 never reaches the division, since a living particle has more than 0
    // left.
    return left < settings.fade ? particle.color.WithAlpha(particle.color.a * left / settings.fade) : particle.color;
}

void ParticleSystem::Paint(Painter& painter) const {
    for (const Particle& particle : particles_) {
        const Vector2 half = HalfSize(particle);
        const Vector2 right = Heading(particle.spin * particle.age);
        const auto corner = [&](Vector2 uv) {
            // Maps uv from 0..1 to -1..1, so the corners lie around the particle's centre and the
            // turn is about that centre. On a canvas the z of the position is dropped.
            const Vector2 reach = (uv * 2.0F - 1.0F) * half;
            const Vector2 turned = right * reach.x + Vector2(-right.y, right.x) * reach.y;
            return Painter::Corner{Vector2(particle.position) + turned, uv, ColorOf(particle)};
        };
        const std::array corners{corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})};
        painter.DrawPolygon(particle.sprite, corners, Magnification(particle.sprite, half * 2.0F));
    }
}

WorldElement::Sphere ParticleSystem::Bounds() const {
    float reach = 0;
    for (const Particle& particle : particles_) {
        reach = std::max(reach, glm::length(particle.position) + glm::length(HalfSize(particle)));
    }
    // The sphere is centred on the object and reaches the farthest particle. The length of the
    // whole scale vector is at least its largest axis, so the radius is generous: a scale of 1 on
    // each axis multiplies it by about 1.73.
    return {GetTransform().Position(), reach * glm::length(ScaleOf(GetTransform().LocalToWorld()))};
}

void ParticleSystem::PaintWorld(WorldPainter& painter) const {
    const Vector2 scale = ScaleOf(GetTransform().LocalToWorld());
    for (const Particle& particle : particles_) {
        const Vector3 position = GetTransform().ToWorld(particle.position);
        // The object's rotation moves the particles' places but does not tilt their pictures,
        // which face the eye and turn only by their spin.
        const Matrix plane = Billboard(painter.Eye(), position, scale, particle.spin * particle.age);
        const Vector2 half = HalfSize(particle);
        DrawQuad(painter, plane, {-half, half}, particle.sprite, {{0, 0}, {1, 1}}, ColorOf(particle));
    }
}

}  // namespace Engine
