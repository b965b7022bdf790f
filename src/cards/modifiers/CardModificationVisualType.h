#pragma once

#include <string>

#include "engine/serialization/Schema.h"

class Card;
class Sprite;

/// How a modifier shows on the card that carries it.
class CardModificationVisualType : public Polymorphic {
public:
    virtual void Apply(const Ref<Card>& card) const = 0;
    virtual void Remove(const Ref<Card>& card) const = 0;
    /// What stands for the modifier in the collection.
    virtual Ref<Sprite> Picture() const { return {}; }
};

/// A picture on one of the card's overlay layers.
class CustomLayer final : public CardModificationVisualType {
public:
    int layerIndex = 0;
    Ref<Sprite> Image;

    static void Describe(Schema<CustomLayer>& type);
    void Apply(const Ref<Card>& card) const override;
    void Remove(const Ref<Card>& card) const override;
    Ref<Sprite> Picture() const override { return Image; }

private:
    bool IsValid(const Ref<Card>& card) const;
};

/// A shader effect over the whole front of the card.
class Edition final : public CardModificationVisualType {
public:
    std::string ShaderKeyword = "_EDITION_REGULAR";
    /// The edition on a plain card, for where the shader cannot show it, such as the collection.
    Ref<Sprite> Swatch;

    static void Describe(Schema<Edition>& type);
    void Apply(const Ref<Card>& card) const override { SetKeyword(card, true); }
    void Remove(const Ref<Card>& card) const override { SetKeyword(card, false); }
    Ref<Sprite> Picture() const override { return Swatch; }

private:
    void SetKeyword(const Ref<Card>& card, bool enabled) const;
};

/// A face background in place of the deck's.
class Enhancement final : public CardModificationVisualType {
public:
    Ref<Sprite> FaceBackground;

    static void Describe(Schema<Enhancement>& type);
    void Apply(const Ref<Card>& card) const override;
    void Remove(const Ref<Card>& card) const override;
    Ref<Sprite> Picture() const override { return FaceBackground; }
};

/// A wax seal on the face.
class Seal final : public CardModificationVisualType {
public:
    Ref<Sprite> SealIcon;

    static void Describe(Schema<Seal>& type);
    void Apply(const Ref<Card>& card) const override;
    void Remove(const Ref<Card>& card) const override;
    Ref<Sprite> Picture() const override { return SealIcon; }
};
