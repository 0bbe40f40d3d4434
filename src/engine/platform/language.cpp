/*
 * Finds the language of a locale name by cutting it down to language and region, then to the bare
 * language code, and searching one ordered table for either.
 */
#include "engine/platform/language.h"

#include <utility>

namespace engine {
namespace {

using enum SystemLanguage;

// clang-format off
constexpr std::pair<std::string_view, SystemLanguage> kLocales[] = {
    {"zh_TW", ChineseTraditional}, {"zh_HK", ChineseTraditional}, {"zh_MO", ChineseTraditional},
    {"zh_CN", ChineseSimplified}, {"zh_SG", ChineseSimplified}, {"zh", Chinese},
    {"af", Afrikaans}, {"ar", Arabic}, {"eu", Basque}, {"be", Belarusian}, {"bg", Bulgarian}, {"ca", Catalan},
    {"cs", Czech}, {"da", Danish}, {"nl", Dutch}, {"en", English}, {"et", Estonian}, {"fo", Faroese}, {"fi", Finnish},
    {"fr", French}, {"de", German}, {"el", Greek}, {"he", Hebrew}, {"hu", Hungarian}, {"is", Icelandic},
    {"id", Indonesian}, {"it", Italian}, {"ja", Japanese}, {"ko", Korean}, {"lv", Latvian}, {"lt", Lithuanian},
    {"nb", Norwegian}, {"nn", Norwegian}, {"pl", Polish}, {"pt", Portuguese}, {"ro", Romanian}, {"ru", Russian},
    {"sr", SerboCroatian}, {"hr", SerboCroatian}, {"sk", Slovak}, {"sl", Slovenian}, {"es", Spanish}, {"sv", Swedish},
    {"th", Thai}, {"tr", Turkish}, {"uk", Ukrainian}, {"vi", Vietnamese}, {"C", English}, {"POSIX", English},
};
// clang-format on

}  // namespace

SystemLanguage LanguageOfLocale(std::string_view locale) {
    // An absent separator gives npos, which keeps the whole text. "pt_BR.UTF-8" becomes "pt_BR"
    // here and "pt" below.
    const std::string_view withRegion = locale.substr(0, locale.find_first_of(".@:"));
    const std::string_view code = withRegion.substr(0, withRegion.find('_'));
    for (const auto& [name, language] : kLocales) {
        // Both forms are tried on a row before the next row is looked at, so the regional Chinese
        // rows must stand before "zh": otherwise "zh_TW" would match "zh" first.
        if (name == withRegion || name == code) {
            return language;
        }
    }
    return Unknown;
}

}  // namespace engine
