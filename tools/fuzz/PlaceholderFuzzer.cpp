// Fills a text's placeholders from a joker, two numbers and a list. A `FormatError` is the only way to refuse one.

#include "cards/definitions/JokerDefinition.h"
#include "engine/assets/Resources.h"
#include "engine/localization/Localization.h"
#include "fuzz/FuzzedGame.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    // Never taken down, since the log would be gone by then.
    [[maybe_unused]] static const FuzzedGame* const launch = new FuzzedGame("preferences.json", "{}");
    // A text that a placeholder calls logs its own mistakes.
    Log::SetLevel(LogLevel::Off);

    int count = -1'234'567;
    float share = 0.375f;
    std::vector<double> list{0, 1e300, std::numeric_limits<double>::quiet_NaN()};
    std::string text(data, size);
    static const std::vector<Ref<JokerDefinition>> jokers = Resources::All<JokerDefinition>();
    const AnyValue arguments[] = {AnyValue::Of(jokers[size % jokers.size()].Get()),
                                  {&TypeOf<int>(), &count},
                                  {&TypeOf<float>(), &share},
                                  {&TypeOf<std::vector<double>>(), &list},
                                  {&TypeOf<std::string>(), &text}};
    try {
        Service<Localization>().FormatText({data, size}, arguments);
    } catch (const FormatError&) {
    }
    return 0;
}
