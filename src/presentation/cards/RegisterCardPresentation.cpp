/*
 * Hands the card presentation types, the CurveParameters asset among them, to the registry in two
 * batches. Add takes them as template arguments, so a new type needs its header here as well as a
 * place in a list.
 */
#include "presentation/cards/RegisterCardPresentation.h"

#include "presentation/cards/BoosterPackTear.h"
#include "presentation/cards/CardMovement.h"
#include "presentation/cards/CardVisual.h"
#include "presentation/cards/CurveParameters.h"
#include "presentation/cards/DeselectOnEmptyTap.h"
#include "presentation/cards/KeepCanvasScale.h"
#include "presentation/cards/PlaySoundAnimationEvents.h"
#include "presentation/cards/ShaderCode.h"
#include "presentation/cards/VisualCardsHandler.h"

void RegisterCardPresentation(TypeRegistry& types) {
    types.Add<CardMovement, CardVisual, CurveParameters, ShaderCode, BoosterPackTear>();
    types.Add<DeselectOnEmptyTap, KeepCanvasScale, PlaySoundAnimationEvents, VisualCardsHandler>();
}
