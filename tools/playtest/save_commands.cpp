// What is stored, and the device around it.

#include "engine/content/content.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "game/foundation/game_point_data.h"
#include "game/foundation/player_prefs.h"
#include "playtest/command.h"

namespace playtest {
namespace {

using engine::NetworkReachability;

const Key preference("pref:KEY", "a stored value, plain or scrambled; none if there is no entry",
                     [](Player&, const std::string& key) {
                         // The plain entry first: the scrambled read would take it over.
                         const std::optional<std::string> plain = engine::Preferences().GetAsText(key);
                         // An entry that exists but is empty comes back as empty text, since the
                         // test is for presence and not for length.
                         return plain ? *plain : game::PlayerPrefsHelper::GetString(key, "none");
                     });

// A stored value wins; without one, the counter stands at the StartValue of its data. With
// StartValue 3 and nothing stored the answer is 3, and once 5 is stored it is 5.
std::string ReadCounter(Player&, const std::string& key) {
    if (game::PlayerPrefsHelper::HasKey(key)) {
        return std::to_string(game::PlayerPrefsHelper::GetInt(key));
    }
    // TryLoad may give nothing for a path, and such paths are skipped. If two assets share a key,
    // the first one listed answers.
    for (const std::string& path : engine::Content::List("data/counters")) {
        const auto data = engine::Content::TryLoad<game::GamePointData>(path);
        if (data && data->Key() == key) {
            return std::to_string(data->StartValue);
        }
    }
    // Failing here keeps a misspelled key from passing for a counter at zero.
    throw std::runtime_error("no counter has the key " + key);
}

const Key counter("counter:KEY", "the value of the counter with that key", ReadCounter);

const Command network("network", "on|off", "gives the device its network or takes it away",
                      [](Player&, Arguments& arguments) {
                          const std::string state = arguments.Word();
                          // The word must match exactly; anything else stops the command before
                          // the device is changed.
                          if (state != "on" && state != "off") {
                              throw std::invalid_argument("expected on or off");
                          }
                          engine::Device::SetReachability(state == "on" ? NetworkReachability::ViaLocalAreaNetwork
                                                                        : NetworkReachability::NotReachable);
                      });

}  // namespace
}  // namespace playtest
