#pragma once

#include <string>

#include "game/prelude.h"

namespace game {

/// One lasting text of the player's profile: the nickname, or the id of the current or the previous rank.
class ProfileData final : public DataAsset {
public:
    static void Describe(Schema<ProfileData>& schema);

    const std::string& Id() const { return id; }
    /// The first read stores the default.
    std::string Value() const;
    void SetValue(const std::string& value);

    /// Raised after a different text is stored.
    Event<> onChangeProfileData;

private:
    std::string Key() const { return "ProfileData" + id; }

    std::string id;
    std::string defaultValue;
};

}  // namespace game
