#pragma once

#include <limits>

#include "cards/definitions/AuthoredText.h"
#include "utilities/DataAssetWithID.h"

class GameManager;
class MatchManager;
class ShopUI;
class Sprite;

/// What the player gains by skipping a blind. It waits among the run's active abilities for one of the hooks below,
/// each of which returns true when the ability is used up.
class Ability : public DataAssetWithID<Ability>, public AuthoredName, public AuthoredDescription {
public:
    Ref<class Sprite> Sprite;
    int MinimumAnte = 0;
    int MaximumAnte = std::numeric_limits<int>::max();

    static void Describe(Schema<Ability>& type);

    bool AppearsIn(int ante) const { return MinimumAnte <= ante && ante <= MaximumAnte; }
};

/// Acts once, when the blind is skipped.
class IOnAbiltyAdded {
public:
    virtual ~IOnAbiltyAdded() = default;
    virtual bool OnAbilityAdded(const Ref<GameManager>& gameManager, const Ref<Ability>& ability) const = 0;
};

/// Acts on a new match, before its match-value rules do.
class IAfterMatchGenerated {
public:
    virtual ~IAfterMatchGenerated() = default;
    virtual bool AfterMatchGenerated(const Ref<MatchManager>& matchManager) const = 0;
};

/// Acts on the emptied shop, before its stock is drawn.
class IBeforeShopContentsGenerated {
public:
    virtual ~IBeforeShopContentsGenerated() = default;
    virtual bool BeforeShopContentsGenerated(const Ref<GameManager>& gameManager, const Ref<ShopUI>& shopUI) const = 0;
};

/// Acts on the shop's new stock.
class IAfterShopContentsGenerated {
public:
    virtual ~IAfterShopContentsGenerated() = default;
    virtual bool AfterShopContentsGenerated(const Ref<GameManager>& gameManager, const Ref<ShopUI>& shopUI) const = 0;
};
