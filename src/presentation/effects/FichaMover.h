#pragma once

#include "engine/scene/Transform.h"
#include "engine/serialization/DesignerEvent.h"

class Animator;

/// A token (ficha) that walks from square (casilla) to square of a board.
class FichaMover final : public Component {
public:
    std::vector<Ref<Transform>> casillas;
    /// In world units a second.
    float velocidad = 5;
    Ref<Animator> animator;
    std::string animacionMovimiento = "Move";
    std::string animacionIdle = "Idle";
    /// Shown for two seconds where it arrives.
    Ref<Entity> vfxTemplate;
    Vec3 offsetVFX{0};
    /// Raised on arrival, one for each square.
    std::vector<DesignerEvent<>> eventosPorCasilla;

    static void Describe(Schema<FichaMover>& type);

    /// Gives up the walk it is on.
    void MoveToSlot(int index);
    void MoveToNextSlot();

private:
    Routine Walk(Vec3 destination);
    void Arrive();
    void Play(const std::string& state) const;

    int indiceActual = 0;
    RoutineHandle movimientoActivo;
};
