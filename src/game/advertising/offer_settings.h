#pragma once

// Readers of the document that something outside the game may store. Without one, all keeps its authored value.

#include <map>
#include <string>

#include "engine/platform/language.h"
#include "game/advertising/interstitials.h"

namespace game {

struct OfferButtonTextParser {
    using Captions = std::map<std::string, std::string, std::less<>>;

    /// The caption in that language, else in English, else the empty text.
    static std::string CurrentButtonText(const InterstitialData& data, SystemLanguage language);
    static std::string CurrentButtonText(const Captions& captions, SystemLanguage language);
    static std::string CurrentButtonText(const Captions& captions, std::string_view code);
    static Captions ParseJsonToDictionary(const Json& node);
};

struct CrossDelay {
    /// Seconds; 5 unless configured.
    static int CurrentCrossDelay(const InterstitialData& data);
};

}  // namespace game
