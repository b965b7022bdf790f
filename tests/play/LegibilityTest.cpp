#include <cmath>
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "autoplay/PlayRun.h"
#include "cards/Card.h"
#include "cards/definitions/CardDefinition.h"
#include "cards/holders/HorizontalCardHolder.h"
#include "engine/Application.h"
#include "engine/assets/Content.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/core/Services.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelTransition.h"
#include "engine/ui/PointerDriver.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "presentation/cards/CardMovement.h"
#include "run/GameManager.h"
#include "screens/decks/DeckDisplayScreen.h"
#include "screens/tooltips/Tooltip.h"

namespace {

// A little under 120 and 30, for what is caught in the middle of a sway.
constexpr float SmallestTouch = 119;
constexpr float SmallestText = 29.5f;
// The least contrast of text with what lies behind it, and of large bold figures.
constexpr double LeastContrast = 4.5;
constexpr double LeastContrastOfFigures = 3;
constexpr float SmallestFigure = 44;

using Complaints = std::set<std::string>;

float UnitsPerOwnUnit(const Component& component) {
    return component.GetTransform()->WorldScale().y * Screen::UnitsPerWorldUnit;
}

bool IsFadedOut(const Component& component) {
    for (Ref<Transform> at = component.GetTransform(); at; at = at->Parent())
        if (const Ref<CanvasGroup> group = at->GetComponent<CanvasGroup>(); group && group->Alpha < 0.5f) return true;
    return false;
}

bool IsOnScreen(const Component& component) {
    const Rect bounds = component.GetEntity()->GetRectTransform()->WorldBounds();
    const Rect screen = Screen::WorldBounds();
    return component.GetComponentInParent<ScrollView>() ||
           (screen.Contains(bounds.Min + 0.01f) && screen.Contains(bounds.Max - 0.01f));
}

/// Whether a touch there goes to the control or card, and not to another one over it.
bool TouchGoesTo(Vec2 pixel, const Component& touched) {
    const Ref<Entity> hit = Service<CanvasSystem>().TopmostAt(pixel);
    for (Ref<Transform> at = hit ? hit->GetTransform() : nullptr; at; at = at->Parent()) {
        if (&at->Owner() == touched.GetEntity().Get()) return true;
        if (at->GetComponent<Control>() || at->GetComponent<CardMovement>()) return false;
    }
    return false;
}

/// Where a finger aims. Cards in a fanned row may overlap there; no other control may.
bool MiddleIsCovered(const Control& control) {
    return !control.GetComponent<CardMovement>() && !TouchGoesTo(PointerDriver::CenterOf(control.GetEntity()), control);
}

bool Overlap(const Rect& one, const Rect& other) {
    return one.Min.x < other.Max.x && other.Min.x < one.Max.x && one.Min.y < other.Max.y && other.Min.y < one.Max.y;
}

/// Where a card takes touches, on the canvas. Cards stand upright in their rows; only their pictures lean.
Rect TouchBounds(const CardMovement& card) {
    const Rect touch = card.GetComponent<Graphic>()->TouchRect();
    const Transform& at = *card.GetTransform();
    const Vec2 one = Vec2(at.TransformPoint(Vec3(touch.Min, 0))) * Screen::UnitsPerWorldUnit;
    const Vec2 other = Vec2(at.TransformPoint(Vec3(touch.Max, 0))) * Screen::UnitsPerWorldUnit;
    return {glm::min(one, other), glm::max(one, other)};
}

/// The side of the largest square of a card's touch area that the other cards leave to a finger. Which of two
/// overlapping cards takes the touches is asked where they overlap.
float ExposedSide(const CardMovement& card, const std::vector<Ref<CardMovement>>& cards) {
    const Rect own = TouchBounds(card);
    std::vector<Rect> over;
    for (const Ref<CardMovement>& other : cards) {
        const Rect bounds = TouchBounds(*other);
        if (other == &card || !Overlap(own, bounds)) continue;
        const Vec2 middle = (glm::max(own.Min, bounds.Min) + glm::min(own.Max, bounds.Max)) / 2.0f;
        if (!TouchGoesTo(Screen::FromWorld(Vec3(middle / Screen::UnitsPerWorldUnit, 0)), card)) over.push_back(bounds);
    }
    if (over.empty()) return std::min(own.Size().x, own.Size().y);

    constexpr float Step = 2;
    const int columns = static_cast<int>(own.Size().x / Step);
    const int rows = static_cast<int>(own.Size().y / Step);
    // The side, in steps, of the uncovered square that ends at each point; one row at a time.
    std::vector<int> above(columns + 1, 0);
    std::vector<int> here(columns + 1, 0);
    int largest = 0;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const Vec2 point = own.Min + (Vec2(column, row) + 0.5f) * Step;
            const bool covered = std::ranges::any_of(over, [&](const Rect& rect) { return rect.Contains(point); });
            here[column + 1] = covered ? 0 : 1 + std::min({above[column], above[column + 1], here[column]});
            largest = std::max(largest, here[column + 1]);
        }
        std::swap(above, here);
    }
    return static_cast<float>(largest) * Step;
}

/// The screen that a control is part of: its ancestor just under the stage.
const Transform* ScreenOf(const Component& component) {
    Ref<Transform> at = component.GetTransform();
    while (at->Parent() && at->Parent()->ObjectName() != "Stage") at = at->Parent();
    return at.Get();
}

void CheckControls(Complaints& complaints) {
    std::vector<Ref<Control>> controls = Scene::FindAll<Control>();
    // One that cannot be used now is still tapped, to learn why, so it is measured too.
    std::erase_if(controls,
                  [](const Ref<Control>& control) { return !control->IsActiveAndEnabled() || IsFadedOut(*control); });
    for (const Ref<Control>& control : controls) {
        const Vec2 size = control->GetComponent<Graphic>()->TouchRect().Size() * UnitsPerOwnUnit(*control);
        if (std::min(size.x, size.y) < SmallestTouch)
            complaints.insert(
                Format("{0} takes touches over {1:0} x {2:0}", control->GetEntity()->Path(), size.x, size.y));
    }
    std::erase_if(controls, [](const Ref<Control>& control) { return !control->IsUsable(); });

    // A screen may be covered as a whole, by one in front of it, but not in part.
    std::set<const Transform*> screensInFront;
    for (const Ref<Control>& control : controls)
        if (PointerDriver::CanTouch(control->GetEntity())) screensInFront.insert(ScreenOf(*control));

    for (const Ref<Control>& control : controls) {
        const std::string path = control->GetEntity()->Path();
        if (!IsOnScreen(*control)) complaints.insert(path + " is off the screen");
        else if (!screensInFront.contains(ScreenOf(*control)) || control->GetComponentInParent<ScrollView>()) continue;
        else if (!PointerDriver::CanTouch(control->GetEntity())) complaints.insert(path + " is covered");
        else if (MiddleIsCovered(*control)) complaints.insert(path + " is covered in the middle");
    }

    // A card in a crowded row is touched where the others leave it uncovered.
    std::vector<Ref<CardMovement>> cards = Scene::FindAll<CardMovement>();
    std::erase_if(cards, [&](const Ref<CardMovement>& card) {
        return !card->IsActiveAndEnabled() || !card->Interactable() || IsFadedOut(*card) ||
               !screensInFront.contains(ScreenOf(*card)) || !PointerDriver::CanTouch(card->GetEntity());
    });
    for (const Ref<CardMovement>& card : cards)
        if (const float side = ExposedSide(*card, cards); side < SmallestTouch)
            complaints.insert(Format("{0} shows {1:0} x {1:0} of itself to a finger", card->GetEntity()->Path(), side));
}

/// What a selected card floats, its buttons and its tooltip, and the notes that explain an offer's keywords, leave
/// readable what lies around: the plate of the hand being chosen and the blind's rule under it in a match, the shop's
/// panes, a pack's title, the rows' counters and every price.
void CheckCardOverlays(Complaints& complaints) {
    const Ref<Entity> plate = Scene::FindByPath("MatchScreen/Table/Plates/ScorePlate");
    const Ref<Entity> rule = Scene::FindByPath("MatchScreen/Table/BlindRule");
    if (!plate || !rule) {
        complaints.insert("There is no score plate or blind rule to keep clear");
        return;
    }
    std::vector<std::pair<Ref<Entity>, std::string>> kept{{plate, "the score plate"}, {rule, "the blind's rule"}};
    for (const auto& [path, name] : {std::pair{"ShopScreen/Stall/Counter", "the shop's counter"},
                                     {"ShopScreen/Details", "the shop's side pane"},
                                     {"PackScreen/OpenPack/Table/PackName", "the pack's title"},
                                     {"PackScreen/OpenPack/Table/Prompt", "the pack's prompt"},
                                     {"RunHud/OwnedJokers/Capacity", "the jokers' counter"},
                                     {"RunHud/ConsumableGroup/OwnedConsumables/Capacity", "the spells' counter"}})
        if (const Ref<Entity> entity = Scene::FindByPath(path)) kept.emplace_back(entity, name);
    std::vector<Ref<Entity>> floating;
    for (const Ref<CardMovement>& card : Scene::FindAll<CardMovement>()) {
        if (const Ref<Transform> price = card->GetTransform()->Find("PriceTag"))
            kept.emplace_back(price->GetEntity(), "the price of " + card->GetEntity()->Path());
        if (!card->selected) continue;
        for (const Ref<Button>& button : {card->UseButton, card->SellButton})
            if (button && button->GetEntity()->ActiveInHierarchy()) floating.push_back(button->GetEntity());
    }
    std::erase_if(kept, [](const auto& entity) {
        return !entity.first->ActiveInHierarchy() || IsFadedOut(*entity.first->GetTransform());
    });
    for (const Ref<Tooltip>& tooltip : Scene::FindAll<Tooltip>())
        if (tooltip->GetEntity()->ActiveInHierarchy() && tooltip->GetComponentInParent<CardMovement>())
            for (const Ref<Image>& box : tooltip->GetComponentsInChildren<Image>())
                if (box->IsActiveAndEnabled()) floating.push_back(box->GetEntity());
    // They stand in the free corner of the counter.
    const Ref<Entity> notes = Scene::FindByPath("ShopTooltip/OfferTooltip/Notes");
    if (notes && notes->ActiveInHierarchy())
        for (const Ref<Image>& box : notes->GetComponentsInChildren<Image>())
            if (box->IsActiveAndEnabled()) floating.push_back(box->GetEntity());

    for (const Ref<Entity>& entity : floating)
        for (const auto& [covered, name] : kept) {
            const Ref<CardMovement> card = entity->GetComponentInParent<CardMovement>();
            const bool ownPrice = card && covered->GetComponentInParent<CardMovement>() == card;
            const bool noteOnCounter =
                notes && name == "the shop's counter" && entity->GetTransform()->IsChildOf(*notes->GetTransform());
            if (!ownPrice && !noteOnCounter &&
                Overlap(entity->GetRectTransform()->WorldBounds(), covered->GetRectTransform()->WorldBounds()))
                complaints.insert(entity->Path() + " covers " + name);
        }
}

/// Each card of the player's rows, chosen alone, floats its buttons where a finger meant for any other card misses
/// them.
void CheckChosenCardsButtons(Complaints& complaints) {
    std::vector<Ref<CardMovement>> cards = Scene::FindAll<CardMovement>();
    std::erase_if(cards, [](const Ref<CardMovement>& card) {
        return !card->IsActiveAndEnabled() || !card->Interactable() || IsFadedOut(*card) ||
               !PointerDriver::CanTouch(card->GetEntity());
    });
    const auto touchOf = [](const Graphic& graphic) {
        const Rect touch = graphic.TouchRect();
        const Transform& at = *graphic.GetTransform();
        const Vec2 one = Vec2(at.TransformPoint(Vec3(touch.Min, 0))) * Screen::UnitsPerWorldUnit;
        const Vec2 other = Vec2(at.TransformPoint(Vec3(touch.Max, 0))) * Screen::UnitsPerWorldUnit;
        return Rect{glm::min(one, other), glm::max(one, other)};
    };
    for (const Ref<CardMovement>& card : cards) {
        const Ref<HorizontalCardHolder> row = card->GetCard()->CurrentHolder();
        if (!row || !row->ActionsBeside || !row->GetSelectedCards().empty() || !card->Selectable()) continue;
        // Nothing that is looked at may change the run, not even the sounds that it draws at random.
        const Random::State stream = Random::Global().GetState();
        card->Select();
        Application::Current().Step(1.0 / 60);
        for (const Ref<Button>& button : {card->UseButton, card->SellButton})
            if (card->selected && button && button->GetEntity()->ActiveInHierarchy())
                for (const Ref<CardMovement>& other : cards)
                    if (other != card && Overlap(touchOf(*button->GetComponent<Graphic>()), TouchBounds(*other)))
                        complaints.insert(button->GetEntity()->Path() + " covers " + other->GetEntity()->Path());
        card->Deselect();
        Application::Current().Step(1.0 / 60);
        Random::Global().SetState(stream);
    }
}

double Linear(float channel) {
    return channel <= 0.03928f ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double Luminance(Color color) { return 0.2126 * Linear(color.r) + 0.7152 * Linear(color.g) + 0.0722 * Linear(color.b); }

double Contrast(Color one, Color other) {
    const auto [dark, light] = std::minmax(Luminance(one), Luminance(other));
    return (light + 0.05) / (dark + 0.05);
}

Color Over(Color top, Color bottom) {
    const float a = std::clamp(top.a, 0.0f, 1.0f);
    return {top.r * a + bottom.r * (1 - a), top.g * a + bottom.g * (1 - a), top.b * a + bottom.b * (1 - a), 1};
}

/// What drawing multiplies a graphic's colour by: the tint of a disabled control above it, and the groups' opacity.
Color DrawTint(const Component& component) {
    Color tint = Color::White();
    bool tinted = false;
    for (Ref<Transform> at = component.GetTransform(); at; at = at->Parent()) {
        if (const Ref<Control> control = at->GetComponent<Control>(); control && !tinted && !control->IsUsable()) {
            tint = control->DisabledTint;
            tinted = true;
        }
        if (const Ref<CanvasGroup> group = at->GetComponent<CanvasGroup>()) tint.a *= group->Alpha;
    }
    return tint;
}

/// The average of the middle of a sprite, where a panel's fill is and a label sits.
Color MiddleOf(const Sprite& sprite) {
    static std::map<const Sprite*, Color> known;
    if (const auto found = known.find(&sprite); found != known.end()) return found->second;
    if (!sprite.Page || !sprite.Page->IsReadable()) return known[&sprite] = Color::White();

    const PixelRect whole = sprite.TextureRect();
    const Bitmap pixels =
        sprite.Page->Read({whole.X + whole.Width / 4, whole.Y + whole.Height / 4, whole.Width / 2, whole.Height / 2});
    Color sum = Color::Clear();
    for (int y = 0; y < pixels.Height; ++y)
        for (int x = 0; x < pixels.Width; ++x) sum = sum + pixels.At(x, y);
    if (sum.a <= 0) return known[&sprite] = Color::Clear();
    // Premultiplied, so the colour is the sum over the opacity.
    const float count = static_cast<float>(std::max(1, pixels.Width * pixels.Height));
    return known[&sprite] = Color{sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a / count};
}

std::optional<Color> Backing(const Transform& at, Vec2 point) {
    const Ref<Image> image = at.GetComponent<Image>();
    if (!image || !image->IsActiveAndEnabled() || !at.GetEntity()->GetRectTransform()->WorldBounds().Contains(point))
        return {};
    const Color color =
        image->GetColor() * (image->GetSprite() ? MiddleOf(*image->GetSprite()) : Color::White()) * DrawTint(*image);
    return color.a > 0.02f ? std::optional(color) : std::nullopt;
}

/// What the middle of a label is drawn over: the images before it among its ancestors and their children, down to
/// the first that hides all behind it, on the darkness of the room.
Color Behind(const Label& label) {
    const Vec2 point = label.GetEntity()->GetRectTransform()->WorldBounds().Center();
    std::vector<Color> layers;
    for (Ref<Transform> at = label.GetTransform(); at->Parent() && (layers.empty() || layers.back().a < 0.99f);
         at = at->Parent()) {
        const Ref<Transform> parent = at->Parent();
        for (int i = at->SiblingIndex() - 1; i >= 0 && (layers.empty() || layers.back().a < 0.99f); --i)
            if (const auto backing = Backing(*parent->GetChild(i), point);
                backing && parent->GetChild(i)->GetEntity()->ActiveInHierarchy())
                layers.push_back(*backing);
        if (const auto backing = Backing(*parent, point)) layers.push_back(*backing);
    }
    Color behind = Color::FromHex("#120f1c").value();
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) behind = Over(*layer, behind);
    return behind;
}

/// An outline carries the text on whatever it is drawn over.
double ContrastOf(const Label& label) {
    const TextStyle& style = label.Style();
    const Color text = label.GetColor() * DrawTint(label);
    if (style.Outline > 0.02f) return Contrast(text, style.OutlineColor);
    const Color behind = Behind(label);
    return Contrast(Over(text, behind), behind);
}

bool IsFigure(const Label& label, float size) {
    const std::string& font = label.Style().Font;
    return size >= SmallestFigure &&
           (font.find("Black") != std::string::npos || font.find("Bold") != std::string::npos);
}

/// A button that cannot be pressed may fade its caption, as long as nothing else there needs reading.
bool IsDisabledCaption(const Label& label) {
    const Ref<Control> control = label.GetComponentInParent<Control>();
    return control && control.Is<Button>() && !control->IsUsable();
}

void CheckLabels(Complaints& complaints) {
    for (const Ref<Label>& label : Scene::FindAll<Label>()) {
        if (!label->IsActiveAndEnabled() || label->Text().empty() || IsFadedOut(*label) || label->GetColor().a < 0.5f)
            continue;
        // One that is still growing into place is judged when it has arrived.
        const Ref<PanelTransition> entrance = label->GetComponentInParent<PanelTransition>();
        if (entrance && entrance->IsMoving()) continue;

        const std::string path = label->GetEntity()->Path();
        const float size = label->EffectiveSize() * UnitsPerOwnUnit(*label);
        if (size < SmallestText) complaints.insert(Format("{0} is {1:0} high: {2}", path, size, label->Text()));
        if (label->Overflows()) complaints.insert(Format("{0} overflows: {1}", path, label->Text()));
        const double least = IsFigure(*label, size) ? LeastContrastOfFigures : LeastContrast;
        if (const double contrast = ContrastOf(*label); contrast < least && !IsDisabledCaption(*label))
            complaints.insert(Format("{0} has a contrast of {1:0.0}: {2}", path, contrast, label->Text()));
    }
}

void CheckScreen(Complaints& complaints) {
    CheckControls(complaints);
    CheckCardOverlays(complaints);
    CheckLabels(complaints);
}

/// Lets the game lay out what a check has just changed.
void Settle() {
    for (int frame = 0; frame < 8; ++frame) Application::Current().Step(0.125);
}

/// The most that the deck viewer must lay out in one row: a whole suit, and its summary in words beside it.
void CheckFullSuitInTheDeckViewer(Complaints& complaints) {
    const Ref<GameManager> game = Scene::Find<GameManager>();
    const Ref<DeckDisplayScreen> viewer = Scene::Find<DeckDisplayScreen>();
    CardList shown = game->OwnedDeck;
    CardList suit;
    for (const Ref<Card>& card : game->OwnedDeck)
        if (card->CardDefinition()->Data.Suit == game->OwnedDeck.front()->CardDefinition()->Data.Suit)
            suit.push_back(card);
    for (std::size_t i = 0; suit.size() + i < 13; ++i) shown.push_back(suit[i % suit.size()]);
    viewer->Show(shown);
    const Ref<Toggle> words = Scene::FindByPath("DeckViewer/Spread/Table/SummaryTab")->GetComponent<Toggle>();
    for (const bool inWords : {false, true}) {
        words->SetIsOn(inWords);
        Settle();
        CheckScreen(complaints);
    }
    words->SetIsOn(false);
    viewer->Show(game->OwnedDeck);
    Settle();
}

/// The most places that the rows of jokers and spells beside each other are given in play.
void CheckSevenJokersBesideThreeSpells(Complaints& complaints) {
    const Ref<GameManager> game = Scene::Find<GameManager>();
    // Perks and blessings may add places of their own.
    const auto limit = [](HorizontalCardHolder& row, int places) {
        const int base = row.MaxCardsBase();
        row.SetMaxCardsBase(base + places - row.CardLimit());
        return base;
    };
    const int jokers = limit(*game->JokerHolder, 7);
    const int spells = limit(*game->ConsumableCardHolder, 3);
    Settle();
    CheckScreen(complaints);
    game->JokerHolder->SetMaxCardsBase(jokers);
    game->ConsumableCardHolder->SetMaxCardsBase(spells);
    Settle();
}

class OnEveryScreen : public testing::TestWithParam<RunSettings> {};

TEST_P(OnEveryScreen, ControlsCanBeTouchedAndTextCanBeRead) {
    Complaints complaints;
    std::set<std::string> seen;
    RunSettings settings = GetParam();
    settings.OnScreen = [&](const std::string& screen) {
        seen.insert(screen);
        CheckScreen(complaints);
        CheckChosenCardsButtons(complaints);
        if (screen == "deck-viewer") CheckFullSuitInTheDeckViewer(complaints);
        if (screen == "match-begun") CheckSevenJokersBesideThreeSpells(complaints);
    };
    EXPECT_EQ(PlayRun(Content::BesideExecutable(), settings).Fault, "");
    EXPECT_EQ(Join("\n", complaints), "");
    std::set<std::string> wanted{"title",      "settings", "collection", "blinds",      "match",
                                 "consumable", "rewards",  "shop",       "deck-viewer", "match-begun"};
    // The dungeon offers no gambits.
    if (!GetParam().Dungeon) wanted.insert("blinds-with-gambit");
    EXPECT_THAT(seen, testing::IsSupersetOf(wanted));
}

INSTANTIATE_TEST_SUITE_P(
    Legibility, OnEveryScreen,
    testing::Values(RunSettings{.Seed = 1, .AllUnlocks = true, .EndlessAntes = 3, .ScreenSize = {1600, 720}},
                    RunSettings{.Seed = 2, .Deck = 4, .Difficulty = 3, .ScreenSize = {1920, 1080}},
                    RunSettings{.Seed = 3, .Dungeon = true, .AllPerks = true, .ScreenSize = {1024, 768}}));

} // namespace
