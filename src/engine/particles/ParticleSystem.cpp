/*
 * Emits particles, ages them and works out where to draw them. A playing system stands on the list
 * of `ParticleUpdater`, which calls `Advance` in the particle phase and lists the system again
 * while that returns true; `Begin` and `Emit` put it there in the first place. `Advance` only
 * ages, removes and emits, because a particle's place is a function of its birth values and its
 * age, computed in `Draw`. The `updating` flag mirrors the list and keeps a system from standing
 * on it twice.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/Application.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/DrawPacing.h"
#include "engine/scene/Scene.h"

/// Ages the particle systems that are playing.
class ParticleUpdater {
public:
    Random Dice;

    ParticleUpdater() {
        Application::Current().OnPhase(FramePhase::Particles, [this] { Update(); });
    }

    void Enlist(ParticleSystem& system) {
        if (!std::exchange(system.updating, true)) playing.emplace_back(&system);
    }

private:
    void Update() {
        // The list is swapped out first, since `Enlist` adds to `playing` during the loop and
        // would upset the iteration. What is added now waits for the next update.
        for (const Ref<ParticleSystem>& system : std::exchange(playing, {})) {
            if (!system) continue;
            // Cleared before `Advance`, as an `Emit` within it may enlist the system already; the
            // `Enlist` below then does nothing.
            system->updating = false;
            if (!system->IsActiveAndEnabled()) continue;
            if (system->Advance(Time::Delta())) Enlist(*system);
            else system->Finish();
            // Embers that drift for ever are idle motion; a burst is something happening.
            if (!system->Looping) DrawPacing::Current().Stir();
        }
    }

    std::vector<Ref<ParticleSystem>> playing;
};

namespace {

Vec2 Heading(float degrees) { return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))}; }

// Rotates anticlockwise about the origin: (1, 0) turned by 90 becomes (0, 1).
Vec2 Turned(Vec2 point, float degrees) {
    const Vec2 axis = Heading(degrees);
    return axis * point.x + Vec2(-axis.y, axis.x) * point.y;
}

float FactorAt(const Curve& curve, const Particle& particle) {
    return curve.Keys.empty() ? 1 : curve.Evaluate(particle.Age / particle.Lifetime);
}

} // namespace

void ParticleRange::Describe(Schema<ParticleRange>& type) {
    type.Field("Min", &ParticleRange::Min);
    type.Field("Max", &ParticleRange::Max);
    type.Positional();
}

bool ParticleRange::ReadContent(const DataNode& node, ContentReader& reader) {
    if (!node.IsScalar()) return false;
    reader.Read(node, Min);
    Max = Min;
    return true;
}

void ParticleBurst::Describe(Schema<ParticleBurst>& type) {
    type.Field("Count", &ParticleBurst::Count);
    type.Field("Time", &ParticleBurst::Time);
    type.Field("CycleCount", &ParticleBurst::CycleCount);
    type.Field("Interval", &ParticleBurst::Interval);
}

void Describe(Schema<ParticleSystem::StopAction>& type) {
    type.Enumerator("None", ParticleSystem::StopAction::None);
    type.Enumerator("Deactivate", ParticleSystem::StopAction::Deactivate);
    type.Enumerator("Destroy", ParticleSystem::StopAction::Destroy);
}

void ParticleSystem::Describe(Schema<ParticleSystem>& type) {
    type.Base<Renderer>();
    type.Field("Duration", &ParticleSystem::Duration);
    type.Field("Looping", &ParticleSystem::Looping);
    type.Field("PlayOnActivate", &ParticleSystem::PlayOnActivate);
    type.Field("Prewarm", &ParticleSystem::Prewarm);
    type.Field("WhenFinished", &ParticleSystem::WhenFinished);
    type.Field("MaxParticles", &ParticleSystem::MaxParticles);
    type.Field("Rate", &ParticleSystem::Rate);
    type.Field("Bursts", &ParticleSystem::Bursts);
    type.Field("Area", &ParticleSystem::Area);
    type.Field("Radius", &ParticleSystem::Radius);
    type.Field("Direction", &ParticleSystem::Direction);
    type.Field("Spread", &ParticleSystem::Spread);
    type.Field("Lifetime", &ParticleSystem::Lifetime);
    type.Field("Speed", &ParticleSystem::Speed);
    type.Field("StartSize", &ParticleSystem::StartSize);
    type.Field("StartRotation", &ParticleSystem::StartRotation);
    type.Field("Spin", &ParticleSystem::Spin);
    type.Field("Colors", &ParticleSystem::Colors);
    type.Field("Gravity", &ParticleSystem::Gravity);
    type.Field("Drag", &ParticleSystem::Drag);
    type.Field("Turbulence", &ParticleSystem::Turbulence);
    type.Field("WorldSpace", &ParticleSystem::WorldSpace);
    type.Field("SizeOverLife", &ParticleSystem::SizeOverLife);
    type.Field("AlphaOverLife", &ParticleSystem::AlphaOverLife);
    type.Field("Sprite", &ParticleSystem::Sprite);
    type.Field("Material", &ParticleSystem::Material);
    type.Field("AlignToVelocity", &ParticleSystem::AlignToVelocity);
    type.Field("Shards", &ParticleSystem::Shards);
    type.Field("RendererEnabled", &ParticleSystem::RendererEnabled);
    type.Operation("Play", &ParticleSystem::Play);
    type.Operation("Stop", &ParticleSystem::Stop);
}

void ParticleSystem::OnActivated() {
    if (PlayOnActivate) Begin();
}

// Leaves `updating` alone: the updater may still hold the system, and a `Begin` before its next
// update must not list it twice.
void ParticleSystem::OnDeactivated() {
    emitting = false;
    particles.clear();
}

void ParticleSystem::Play() {
    for (const Ref<ParticleSystem>& system : GetComponentsInChildren<ParticleSystem>()) system->Begin();
}

void ParticleSystem::Stop() {
    for (const Ref<ParticleSystem>& system : GetComponentsInChildren<ParticleSystem>()) system->emitting = false;
}

void ParticleSystem::Clear() {
    for (const Ref<ParticleSystem>& system : GetComponentsInChildren<ParticleSystem>()) system->particles.clear();
}

void ParticleSystem::Begin() {
    if (!IsActiveAndEnabled()) return;
    emitting = true;
    clock = owed = 0;
    emitted = 0;
    Service<ParticleUpdater>().Enlist(*this);

    constexpr int PrewarmSteps = 30;
    // Small steps spread the ages, since whatever one `Advance` emits starts at age 0. With a
    // lifetime of 3 and a `Rate` of 10, each step lasts 0.1 and emits about one particle, so the
    // ages end up between 0 and 2.9.
    for (int step = 0; Prewarm && step < PrewarmSteps; ++step) Advance(Lifetime.Max / PrewarmSteps);
}

// Ages before it emits, so that new particles are first drawn at age 0. A system that has played
// out itself keeps returning true while one below it plays, but only if a stop action has to wait
// for that.
bool ParticleSystem::Advance(float seconds) {
    for (Particle& particle : particles) particle.Age += seconds;
    std::erase_if(particles, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });
    if (emitting) AdvanceEmission(seconds);
    if (IsPlaying()) return true;
    return WhenFinished != StopAction::None &&
           std::ranges::any_of(GetComponentsInChildren<ParticleSystem>(),
                               [](const Ref<ParticleSystem>& system) { return system->IsPlaying(); });
}

void ParticleSystem::AdvanceEmission(float seconds) {
    // Without looping, `Rate` pays only for the time up to `Duration`: with a duration of 1, a
    // clock at 0.9 and a step of 0.25, it counts 0.1. The fraction left in `owed` lets low rates
    // add up over several frames.
    owed += Rate * (Looping ? seconds : Clamp(Duration - clock, 0.0f, seconds));
    const int due = FloorToInt(owed);
    owed -= static_cast<float>(due);
    Emit(due);

    EmitBursts(clock, clock + seconds);
    clock += seconds;
    // A burst plays all its cycles, also when they were raised at run time and outlast the duration.
    const auto isPending = [&](const ParticleBurst& burst) {
        // With `Time` 0.5, `Interval` 0.5 and 3 cycles, the last cycle is due at 1.5. It is still
        // pending when the clock stands at exactly 1.5, because `EmitBursts` leaves out the end of
        // its stretch.
        return burst.Time + burst.Interval * static_cast<float>(burst.CycleCount - 1) >= clock;
    };
    if (clock < Duration || std::ranges::any_of(Bursts, isPending)) return;
    clock = 0;
    emitting = Looping;
}

void ParticleSystem::EmitBursts(float from, float to) {
    for (const ParticleBurst& burst : Bursts) {
        // Counts the cycles due strictly before `time`, so that stretches that meet neither skip
        // nor repeat one. With `Time` 0, `Interval` 0.1 and 3 cycles, the stretch from 0 to 0.15
        // emits 2 - 0 cycles and the next, to 0.3, the third. The lower bound on the interval
        // avoids a division by zero.
        const auto cyclesBefore = [&](float time) {
            return Clamp(CeilToInt((time - burst.Time) / std::max(burst.Interval, 1e-4f)), 0, burst.CycleCount);
        };
        Emit(burst.Count * (cyclesBefore(to) - cyclesBefore(from)));
    }
}

void ParticleSystem::Finish() {
    if (WhenFinished == StopAction::Deactivate) GetEntity()->SetActive(false);
    if (WhenFinished == StopAction::Destroy) Destroy(GetEntity());
}

void ParticleSystem::Emit(int count) {
    if (count <= 0) return;
    // Particles beyond `MaxParticles` are dropped, not owed for later.
    for (; count > 0 && std::ssize(particles) < MaxParticles; --count) particles.push_back(NewParticle());
    Service<ParticleUpdater>().Enlist(*this);
}

Particle ParticleSystem::NewParticle() {
    Random& dice = Service<ParticleUpdater>().Dice;
    const auto draw = [&](ParticleRange range) { return dice.Range(range.Min, range.Max); };
    const auto centered = [&] { return dice.Value() - 0.5f; };

    Particle particle{.Size = draw(StartSize),
                      .Rotation = draw(StartRotation),
                      .Spin = draw(Spin),
                      .Lifetime = draw(Lifetime),
                      .Origin = WorldSpace ? GetTransform()->Position() : Vec3(0),
                      .Number = emitted++};
    if (!Colors.empty()) particle.Tint = Colors[dice.Range(0, static_cast<int>(Colors.size()))];

    Vec2 heading = Heading(Direction + Spread * centered());
    if (Shards == Vec2(0)) {
        particle.Position = Area * Vec2{centered(), centered()} + heading * Radius * dice.Value();
    } else {
        // Each piece starts at its own place in the picture and is pushed outwards from the
        // centre. With 2 by 2 shards, number 0 has its centre at (0.25, 0.25), so `fromCenter` is
        // (-0.25, -0.25).
        const Vec2 fromCenter = PieceOf(particle).Center() - 0.5f;
        particle.Position = Turned(Area * fromCenter, particle.Rotation);
        heading = heading * 0.5f + Turned(fromCenter * 2.0f, particle.Rotation);
    }
    particle.Velocity = heading * draw(Speed);
    return particle;
}

Rect ParticleSystem::PieceOf(const Particle& particle) const {
    const int columns = std::max(1, ToInt(Shards.x)), rows = std::max(1, ToInt(Shards.y));
    // Numbers run along a row, then on to the next, and wrap round: with 4 by 2 shards, number 6
    // is column 2 of row 1, and number 8 is the first piece again.
    const Vec2 cell(particle.Number % columns, particle.Number / columns % rows), grid(columns, rows);
    return {cell / grid, (cell + 1.0f) / grid};
}

Mat4 ParticleSystem::PlacementOf(const Particle& particle) const {
    const float age = particle.Age;
    // How long the particle would have needed to get this far without drag, and the same for its fall.
    const float travel = Drag > 0 ? (1 - std::exp(-Drag * age)) / Drag : age;
    // `travel` is the integral of exp(-Drag * t) over the age, and `fall` is the integral of
    // `travel`. With a drag of 2 at age 1 they are about 0.43 and 0.28.
    const float fall = Drag > 0 ? (age - travel) / Drag : age * age / 2;
    Vec2 position = particle.Position + particle.Velocity * travel + Gravity * fall;
    if (Turbulence != 0) {
        const float phase = static_cast<float>(particle.Number) * 2.4f;
        // Subtracting the value at age 0 makes the wander start at nothing, so a particle is born
        // exactly at its `Position`.
        position += Turbulence * Vec2(std::sin(phase + age * 1.1f) - std::sin(phase),
                                      std::cos(phase * 1.7f + age * 0.8f) - std::cos(phase * 1.7f));
    }

    float angle = particle.Rotation + particle.Spin * age;
    if (AlignToVelocity) {
        // The derivative of the position above, leaving out the wander; a change to one formula
        // needs the same change here.
        const Vec2 velocity = particle.Velocity * (1 - Drag * travel) + Gravity * travel;
        angle += glm::degrees(std::atan2(velocity.y, velocity.x));
    }
    const Vec2 axis = Heading(angle) * particle.Size * FactorAt(SizeOverLife, particle);
    return {Vec4(axis, 0, 0), Vec4(-axis.y, axis.x, 0, 0), Vec4(0, 0, 1, 0), Vec4(position, 0, 1)};
}

Ref<Material> ParticleSystem::OwnMaterial() {
    // `class Material` names the type, which the field of the same name hides. Once the copy
    // exists, `Draw` prefers it, so a later change of `Material` does not show.
    if (!ownMaterial) ownMaterial = Material ? Material->Copy() : Make<class Material>();
    return ownMaterial;
}

void ParticleSystem::Draw(DrawList& list) {
    if (!RendererEnabled || particles.empty()) return;
    const class Material* material = ownMaterial ? ownMaterial.Get() : Material.Get();
    Texture* texture = material ? material->MainTexture().Get() : nullptr;

    Rect uv{{0, 1}, {1, 0}};
    Vec2 picture = texture ? Vec2(texture->Width(), texture->Height()) : Vec2(1);
    if (!texture && Sprite) {
        texture = Sprite->Page.Get();
        uv = Sprite->Uv();
        picture = Sprite->Size;
    }
    // Dividing by the width makes the quad 1 wide: a picture of 200 by 100 gives halves of 0.5 and
    // 0.25.
    const Vec2 half = (Shards == Vec2(0) ? picture / picture.x : Area / Shards) / 2.0f;

    Mat4 emitter = GetTransform()->LocalToWorld();
    for (const Particle& particle : particles) {
        // Only the translation is replaced by the birthplace; the emitter's present rotation and
        // scale still apply.
        if (WorldSpace) emitter[3] = Vec4(particle.Origin, 1);
        const Mat4 toWorld = emitter * PlacementOf(particle);
        const Color tint = particle.Tint.WithAlpha(particle.Tint.a * FactorAt(AlphaOverLife, particle));
        const Rect piece = PieceOf(particle);
        const Rect pieceUv{uv.Min + uv.Size() * piece.Min, uv.Min + uv.Size() * piece.Max};

        if (mesh) list.AddMesh(toWorld, *mesh, tint, material);
        else if (texture) list.AddQuad(toWorld, {-half, half}, *texture, pieceUv, tint, material);
        else list.AddSprite(toWorld, {-half, half}, nullptr, tint, material);
    }
}
