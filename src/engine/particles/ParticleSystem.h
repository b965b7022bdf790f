#pragma once

#include <memory>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/graphics/Drawable.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/Sprite.h"

/// A value that each particle draws for itself. Content writes `[min, max]`, or one number for both.
struct ParticleRange {
    float Min = 0;
    float Max = 0;

    ParticleRange(float value = 0) : Min(value), Max(value) {}

    static void Describe(Schema<ParticleRange>& type);
    bool ReadContent(const DataNode& node, ContentReader& reader);
};

/// Emits `Count` particles at once, `CycleCount` times.
struct ParticleBurst {
    int Count = 1;
    float Time = 0;
    int CycleCount = 1;
    float Interval = 0.1f;

    static void Describe(Schema<ParticleBurst>& type);
};

/// A particle as it was born. Where it is now follows from its age, and is only worked out when it is drawn.
struct Particle {
    Vec2 Position{0};
    Vec2 Velocity{0};
    float Size = 1;
    /// Degrees, anticlockwise.
    float Rotation = 0;
    float Spin = 0;
    float Age = 0;
    float Lifetime = 1;
    Color Tint = Color::White();
    /// Where in the world the emitter was at its birth.
    Vec3 Origin{0};
    /// Counts the particles of one playing.
    int Number = 0;
};

/// Emits, moves and draws particles, in the world or in the interface. Lengths are in the entity's own units (so
/// interface units under a canvas), angles are degrees anticlockwise, and time is scaled.
class ParticleSystem final : public Renderer {
public:
    enum class StopAction { None, Deactivate, Destroy };

    float Duration = 1;
    bool Looping = false;
    /// Plays whenever it is activated.
    bool PlayOnActivate = true;
    /// Starts as though it had been playing for a particle's lifetime.
    bool Prewarm = false;
    /// What becomes of the entity once this system and those under it have played out.
    StopAction WhenFinished = StopAction::None;
    int MaxParticles = 300;
    /// Particles a second.
    float Rate = 0;
    std::vector<ParticleBurst> Bursts;

    /// Particles start anywhere in a box of this size, and up to `Radius` along their way.
    Vec2 Area{0};
    float Radius = 0;
    /// They head within `Spread` ÷ 2 of `Direction`; 90 is up.
    float Direction = 90;
    float Spread = 360;
    ParticleRange Lifetime = 1;
    ParticleRange Speed = 0;
    /// The width; the height follows the picture.
    ParticleRange StartSize = 1;
    ParticleRange StartRotation = 0;
    ParticleRange Spin = 0;
    /// Each particle takes one of these; none is white.
    std::vector<Color> Colors;

    Vec2 Gravity{0};
    /// The rate at which they slow down.
    float Drag = 0;
    /// The speed at which they wander.
    float Turbulence = 0;
    /// They stay behind when the entity moves.
    bool WorldSpace = false;
    /// Factors over a particle's life, from 0 to 1; a curve without keys changes nothing.
    Curve SizeOverLife;
    Curve AlphaOverLife;

    Ref<class Sprite> Sprite;
    Ref<class Material> Material;
    /// Turns a particle's x axis the way it is going.
    bool AlignToVelocity = false;
    /// Columns and rows. When set, the particles are the pieces of one picture, which starts whole at the size of
    /// `Area`, turned by `StartRotation`, and flies apart.
    Vec2 Shards{0};
    /// Off, the particles live unseen.
    bool RendererEnabled = true;

    static void Describe(Schema<ParticleSystem>& type);

    // These three include the active systems under this entity.
    /// Starts emitting from the beginning. Living particles stay.
    void Play();
    /// Ends the emission, and lets the particles live out their time.
    void Stop();
    void Clear();

    /// Still emitting, or with living particles.
    bool IsPlaying() const { return emitting || !particles.empty(); }
    void Emit(int count);
    /// The living ones, which may be changed in place.
    std::vector<Particle>& Particles() { return particles; }

    /// A copy of `Material` for this system alone, made on first use. Its "_MainTex" takes the place of `Sprite`.
    Ref<class Material> OwnMaterial();
    /// Draws each particle as this mesh, scaled by the particle's size. Its owner may go on changing it.
    void SetMesh(std::shared_ptr<const Mesh> shape) { mesh = std::move(shape); }

    void Draw(DrawList& list) override;

private:
    friend class ParticleUpdater;

    void OnActivated() override;
    void OnDeactivated() override;

    void Begin();
    /// False once there is nothing left to wait for.
    bool Advance(float seconds);
    void AdvanceEmission(float seconds);
    void EmitBursts(float from, float to);
    void Finish();
    Particle NewParticle();
    /// The part of the picture that a particle shows, in fractions from the bottom left.
    Rect PieceOf(const Particle& particle) const;
    /// From a particle's own space, in which its size is 1, to the entity's.
    Mat4 PlacementOf(const Particle& particle) const;

    std::vector<Particle> particles;
    std::shared_ptr<const Mesh> mesh;
    Pinned<class Material> ownMaterial;
    float clock = 0;
    /// The fraction of a particle that `Rate` still owes.
    float owed = 0;
    int emitted = 0;
    bool emitting = false;
    bool updating = false;
};

void Describe(Schema<ParticleSystem::StopAction>& type);
