/*
 * Walks a token in a straight line to a chosen square, a step each frame, then switches it to
 * idle, shows the effect and raises that square's event. MoveToNextSlot goes through MoveToSlot,
 * which keeps one walk running at a time.
 */
#include "presentation/effects/FichaMover.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "utilities/Utils.h"

void FichaMover::Describe(Schema<FichaMover>& type) {
    type.Field("casillas", &FichaMover::casillas);
    type.Field("velocidad", &FichaMover::velocidad);
    type.Field("animator", &FichaMover::animator);
    type.Field("animacionMovimiento", &FichaMover::animacionMovimiento);
    type.Field("animacionIdle", &FichaMover::animacionIdle);
    type.Field("vfxTemplate", &FichaMover::vfxTemplate);
    type.Field("offsetVFX", &FichaMover::offsetVFX);
    type.Field("eventosPorCasilla", &FichaMover::eventosPorCasilla);
    type.Operation("MoveToSlot", &FichaMover::MoveToSlot);
    type.Operation("MoveToNextSlot", &FichaMover::MoveToNextSlot);
}

void FichaMover::MoveToSlot(int index) {
    if (!Utils::BoundsCheck(casillas, index)) return Log::Warning("Índice de casilla inválido.");
    // Two walks at once would pull the token towards different squares.
    movimientoActivo.Stop();
    // Set at departure, not on arrival: MoveToNextSlot during a walk counts from the square being
    // walked to, and Arrive picks its event by this index.
    indiceActual = index;
    movimientoActivo = StartRoutine(Walk(casillas[index]->Position()));
}

void FichaMover::MoveToNextSlot() { MoveToSlot(Utils::WrapIndex(indiceActual + 1, static_cast<int>(casillas.size()))); }

Routine FichaMover::Walk(Vec3 destination) {
    Play(animacionMovimiento);
    const Ref<Transform> token = GetTransform();
    for (float distance = 0; (distance = glm::distance(token->Position(), destination)) > 0.01f;) {
        // The step is turned into a fraction of what is left: at speed 5, a 0.02 s frame and 2
        // units to go, 0.1 / 2 moves it 0.05 of the way. The clamp keeps a long frame from
        // overshooting.
        token->SetPosition(Lerp(token->Position(), destination, Clamp01(velocidad * Time::Delta() / distance)));
        co_await NextFrame();
    }
    token->SetPosition(destination);
    Arrive();
}

void FichaMover::Arrive() {
    Play(animacionIdle);
    if (vfxTemplate) Destroy(Instantiate(vfxTemplate, GetTransform()->Position() + offsetVFX, FromEuler(Vec3(0))), 2);
    // The event list may be shorter than the list of squares; a square beyond its end raises
    // nothing.
    if (Utils::BoundsCheck(eventosPorCasilla, indiceActual)) eventosPorCasilla[indiceActual].Invoke();
}

void FichaMover::Play(const std::string& state) const {
    if (animator && !state.empty()) animator->Play(state);
}
