/*
 * Adds the concrete spells and the conditions on using them to the type registry; SelectionSpell
 * is abstract and comes in only as the base of others.
 */
#include "cards/spells/RegisterSpells.h"

#include "cards/spells/CanUseConsumableCriteria.h"
#include "cards/spells/CreationSpells.h"
#include "cards/spells/CustomEffectSpell.h"
#include "cards/spells/SelectionSpells.h"

void RegisterSpells(TypeRegistry& types) {
    types.Add<AddCardModifierSpell, ChangeSuitSpell, DestroyCardSpell, ModifyCardRankSpell>();
    types.Add<CreateJokerSpell, CreatePlayingCardSpell, CustomEffectSpell>();
    types.Add<CardListCountRequirements, IsInMatch, LastUsedSpellIsUsable, MultipleConsumableCriteria>();
}
