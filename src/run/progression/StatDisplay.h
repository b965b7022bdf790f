/*
 * Puts a statistic into a text label, with or without a localized format. A derived class supplies
 * the value, and `Refresh` turns it into text on activation, on request, or in every tick when
 * `RefreshInUpdate` is set.
 */
#pragma once

#include "engine/core/Format.h"
#include "engine/localization/LocalizedString.h"
#include "engine/scene/Component.h"
#include "engine/text/Label.h"

/// A label that shows one statistic. `T` is the enumeration that names it.
template <class T>
class StatDisplay : public Component {
public:
    Ref<Label> Text;
    LocalizedString TextFormat;
    T Stat{};
    bool RefreshInUpdate = false;

    static void Describe(Schema<StatDisplay>& type) {
        type.Field("Text", &StatDisplay::Text);
        type.Field("TextFormat", &StatDisplay::TextFormat);
        type.Field("Stat", &StatDisplay::Stat);
        type.Field("RefreshInUpdate", &StatDisplay::RefreshInUpdate);
        type.Operation("Refresh", &StatDisplay::Refresh);
    }

    virtual void Refresh() {
        if (!Text) return;
        const FormatArgument value = GetStatValue();
        // Without a format the bare value is shown. Otherwise the value must hold a float or a
        // 64-bit integer, as `std::get` throws for anything else.
        if (TextFormat.IsEmpty()) Text->SetText(FormatValue(value));
        else if (const auto* amount = std::get_if<float>(&value.Value)) Text->SetText(TextFormat.Text(*amount));
        else Text->SetText(TextFormat.Text(std::get<std::int64_t>(value.Value)));
    }

protected:
    virtual FormatArgument GetStatValue() const = 0;
    void OnActivated() override { Refresh(); }

private:
    void Tick() override {
        // When this is off, a change in the statistic shows only after the next activation or
        // explicit `Refresh`.
        if (RefreshInUpdate) Refresh();
    }
};
