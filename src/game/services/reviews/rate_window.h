#pragma once

#include <string>
#include <vector>

#include "engine/render/picture.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/gameflow/level_data.h"
#include "game/interface/windows/window.h"

namespace game {

/// The game's own five-star window. A high rating leads to the store's page, and a low one to a word of thanks.
class RateBoxPanel final : public Component {
public:
    static void Describe(Schema<RateBoxPanel>& schema);

    /// Whether the player has ever gone on to the store.
    static bool RateCompleted();
    static void SetRateCompleted(bool completed);

    /// From 1 to 5.
    void ClickStar(int star);
    void SendStar();

private:
    /// The highest rating that does not open the store.
    static constexpr int badStar = 3;
    static constexpr const char* RATE_US = "rate_us_2";
    static constexpr const char* THANKS = "rf2_rating";

    void OnEnable() override;
    void StarReview(int count) const;
    void Say(std::string_view key) const;
    /// Empty for a build without a store page.
    std::string StorePage() const;

    std::vector<Ref<Button>> stars;
    Ref<Picture> activeStar;
    Ref<Picture> disactiveStar;
    Ref<Text> rateUsDiscription;
    int currentStar = 5;
    std::string iOSUrl;
    std::string macUrl;
    std::string googleUrl;
    std::string amazonUrl;
    std::string microsoftUrl;
};

/// Opens the rate window whenever its mission is completed.
class RateUsCaller final : public Component {
public:
    static void Describe(Schema<RateUsCaller>& schema);

private:
    void OnEnable() override;
    void Open() const;

    Ref<WindowAsset> rateBoxAsset;
    bool needClosed = false;
    Ref<MissionsInfo> missionInfo;
};

}  // namespace game
