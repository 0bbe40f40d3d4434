/*
 * Runs the game's own star rating and decides whether it leads on to a store. RateUsCaller waits
 * for its mission to be completed and opens the window; RateBoxPanel then keeps the chosen rating
 * in currentStar, which ClickStar writes and SendStar reads. That a player has gone on to the
 * store is kept in the player preferences.
 */
#include "game/services/reviews/rate_window.h"

#include "engine/platform/device.h"
#include "engine/ui/image.h"
#include "game/foundation/device_detector.h"
#include "game/foundation/player_prefs.h"
#include "game/interface/localisation/localizator.h"
#include "game/interface/windows/window_agregator.h"

namespace game {
namespace {

constexpr std::string_view kRateCompletedKey = "RateCompleted";

}  // namespace

void RateBoxPanel::Describe(Schema<RateBoxPanel>& schema) {
    schema.Field("stars", &RateBoxPanel::stars);
    schema.Field("activeStar", &RateBoxPanel::activeStar);
    schema.Field("disactiveStar", &RateBoxPanel::disactiveStar);
    schema.Field("rateUsDiscription", &RateBoxPanel::rateUsDiscription);
    schema.Field("currentStar", &RateBoxPanel::currentStar);
    schema.Field("iOSUrl", &RateBoxPanel::iOSUrl);
    schema.Field("macUrl", &RateBoxPanel::macUrl);
    schema.Field("googleUrl", &RateBoxPanel::googleUrl);
    schema.Field("amazonUrl", &RateBoxPanel::amazonUrl);
    schema.Field("microsoftUrl", &RateBoxPanel::microsoftUrl);
    schema.Operation("ClickStar", &RateBoxPanel::ClickStar);
    schema.Operation("SendStar", &RateBoxPanel::SendStar);
}

bool RateBoxPanel::RateCompleted() {
    return PlayerPrefsHelper::GetBool(kRateCompletedKey);
}

void RateBoxPanel::SetRateCompleted(bool completed) {
    PlayerPrefsHelper::SetBool(kRateCompletedKey, completed);
}

// Paints the stars from currentStar, so a panel opened without a click already stands at a rating,
// 5 unless the scene data sets another. A rating clicked earlier on the same panel is shown again.
void RateBoxPanel::OnEnable() {
    Say(RATE_US);
    StarReview(currentStar);
}

void RateBoxPanel::ClickStar(int star) {
    currentStar = star;
    StarReview(star);
}

// With badStar at 3, a rating of 3 only changes the text to the thanks, while 4 records completion
// and opens the page. The record is made before the page is looked up, so it also stands where
// StorePage is empty.
void RateBoxPanel::SendStar() {
    if (currentStar <= badStar) {
        Say(THANKS);
        return;
    }
    SetRateCompleted(true);
    if (const std::string page = StorePage(); !page.empty()) {
        Device::OpenUrl(page);
    }
}

// Lights the stars whose index is below the count: for 4, indices 0 to 3 get activeStar and index
// 4 gets disactiveStar. Empty entries are skipped but still use up their index, so the list has to
// be in order from left to right.
void RateBoxPanel::StarReview(int count) const {
    for (int index = 0; index < std::ssize(stars); ++index) {
        if (stars[index]) {
            stars[index]->Owner().Require<Image>()->SetSprite(index < count ? activeStar : disactiveStar);
        }
    }
}

void RateBoxPanel::Say(std::string_view key) const {
    if (rateUsDiscription) {
        rateUsDiscription->SetText(Localizator::GetString(key));
    }
}

std::string RateBoxPanel::StorePage() const {
    switch (DeviceDetector::ThisDeviceType()) {
        case TypeOfDevice::iOS:
            return iOSUrl;
        case TypeOfDevice::mac:
            return macUrl;
        case TypeOfDevice::googlePlay:
            return googleUrl;
        case TypeOfDevice::amazon:
            return amazonUrl;
        case TypeOfDevice::windowsPhone:
        case TypeOfDevice::windowsDesktop:
            return microsoftUrl;
        default:
            return "";
    }
}

void RateUsCaller::Describe(Schema<RateUsCaller>& schema) {
    schema.Field("rateBoxAsset", &RateUsCaller::rateBoxAsset);
    schema.Field("needClosed", &RateUsCaller::needClosed);
    schema.Field("missionInfo", &RateUsCaller::missionInfo);
}

void RateUsCaller::OnEnable() {
    if (missionInfo) {
        // A mission is completed while its result window is still opening; that has to be in place first.
        Listen(missionInfo->onMissionCompleted, [this] { CallAfterReal(0, [this] { Open(); }); });
    }
}

// Steam has no case in StorePage and would get an empty address, so the window is not opened
// there.
void RateUsCaller::Open() const {
    if (DeviceDetector::ThisDeviceType() != TypeOfDevice::steam) {
        WindowAgregator::SetWindowWithParam(rateBoxAsset, needClosed);
    }
}

namespace {

const Registration<RateBoxPanel, RateUsCaller> registration;

}  // namespace
}  // namespace game
