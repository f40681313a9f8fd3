#pragma once

// Bursts and streams of small sprites that move with its object: on the canvas that it lies on, or else in the 3D
// world. Lengths are canvas units or metres accordingly.

#include "Engine/Graphics/CanvasElement.h"
#include "Engine/Graphics/WorldElement.h"

namespace Engine {

class ParticleSystem final : public CanvasElement, public WorldElement {
public:
    // Each Vector2 is a range, from which every particle draws its own value.
    struct Settings {
        std::vector<Sprite> sprites;
        std::vector<Color> colors{Color{}};
        int burst = 0;       // at the start of each round
        float rate = 0;      // a second
        float duration = 0;  // of a round
        bool loop = false;
        bool autoPlay = false;  // whenever it is switched on
        Vector3 area{0};        // the box in which particles are born
        Vector2 life{1};
        Vector2 speed{0};
        Vector2 direction{0, 360};  // degrees anticlockwise from the right
        Vector3 drift{0};           // added to every velocity
        Vector3 gravity{0};
        float drag = 0;  // the rate at which speed is lost
        Vector2 width{1};
        float endScale = 1;
        Vector2 spin{0};    // degrees a second
        float fade = 0.5F;  // the last part of its life, in which a particle fades
    };

    void Play();
    // Those in the air live on, unless they are cleared.
    void Stop() { emitting_ = false; }
    void Clear() { particles_.clear(); }
    bool IsPlaying() const { return emitting_ || !particles_.empty(); }

    void Paint(Painter& painter) const override;
    Sphere Bounds() const override;
    void PaintWorld(WorldPainter& painter) const override;

    Settings settings;

private:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        Sprite sprite;
        Color color;
        float life, width, spin;
        float age = 0;
    };

    void Configure(const LayoutNode& node) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Advance(float seconds);
    void Emit(int count);
    void RunRound(float seconds);
    Vector2 HalfSize(const Particle& particle) const;
    Color ColorOf(const Particle& particle) const;

    std::vector<Particle> particles_;
    bool emitting_ = false;
    float elapsed_ = 0;
    float owed_ = 0;
};

}  // namespace Engine
