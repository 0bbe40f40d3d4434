// The windows that play a video of another application, and their parts. Only content names these.

#include "engine/audio/audio_system.h"
#include "engine/core/random.h"
#include "engine/platform/device.h"
#include "engine/platform/format.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/advertising/interstitials.h"
#include "game/advertising/promotion_options.h"
#include "game/advertising/reward_banners.h"

namespace game {
namespace {

// Logged by both windows below when content has given them no window to close.
constexpr const char* kNoInterstitialObject = "Нет InterstitialObject";

/// Calls Timer when enabled and then every real second.
class Ticker : public Component {
protected:
    virtual void Timer() = 0;
    void OnEnable() override { StartRoutine(Tick()); }

private:
    static constexpr float TEST_DELAY = 1;

    // Tick never ends by itself, so it has to be stopped here. Otherwise each enabling would add
    // another loop beside the old one.
    void OnDisable() override { StopAllRoutines(); }

    Routine Tick() {
        while (true) {
            Timer();
            co_await RealSeconds(TEST_DELAY);
        }
    }
};

/// Draws a banner at random, and another whenever its time is over.
class CrossPromoManager final : public Ticker {
public:
    static void Describe(Schema<CrossPromoManager>& schema) {
        schema.Field("bannersInfo", &CrossPromoManager::bannersInfo);
        schema.Field("videoOptions", &CrossPromoManager::videoOptions);
    }

    Ref<VideoOptions> GetVideoOptions() const { return videoOptions; }
    Ref<BannerInfo> CurrentBanner() const {
        // The index can lie outside the list, as 0 does while the list is empty. Callers then get
        // null and must check for it.
        return currentBanner < bannersInfo.size() ? bannersInfo[currentBanner] : nullptr;
    }

    // Draws a new banner and restarts the wait for the next draw. Both the ticking below and an
    // opening VideoWindow call it, so an opening window also puts off the manager's own next draw
    // by a full timerForNextVideo.
    void ChangeBanner() {
        newBannerTimer.AddTime(videoOptions->timerForNextVideo);
        // The upper bound is taken as excluded: three banners give 0, 1 or 2. The draw does not
        // look at the current index, so the same banner can come twice running.
        currentBanner = static_cast<std::size_t>(Random().Range(0, static_cast<int>(bannersInfo.size())));
    }

private:
    void Timer() override {
        // A fresh timer is already over, so the first tick draws a banner without any wait.
        if (newBannerTimer.TimeIsOver()) {
            ChangeBanner();
        }
    }

    std::vector<Ref<BannerInfo>> bannersInfo;
    Ref<VideoOptions> videoOptions;
    TimerManager newBannerTimer;
    std::size_t currentBanner = 0;
};

/// Counts down from each time it is enabled.
class CrossPromoTimer : public Ticker {
public:
    static void Describe(Schema<CrossPromoTimer>& schema) {
        schema.Field("timerOptions", &CrossPromoTimer::timerOptions);
    }

protected:
    /// What cannot be seen takes no press.
    void Show(bool shown) {
        const Ref<CanvasGroup> group = Owner().Require<CanvasGroup>();
        group->SetAlpha(shown ? 1 : 0);
        group->SetInteractable(shown);
        group->SetBlocksRaycasts(shown);
    }

    Ref<TimerOptions> timerOptions;
    TimerManager crossTimer;

private:
    void OnEnable() override {
        // The deadline has to be set before the ticking starts. The first Timer call would
        // otherwise read a deadline that is new or left from the last opening, and take the
        // countdown as over.
        crossTimer.AddTime(timerOptions->crossTime);
        Ticker::OnEnable();
    }
};

// Shows the seconds that are left and a shrinking fill, and hides itself once the countdown is
// over.
class CrossPromoTimerManager final : public CrossPromoTimer {
public:
    static void Describe(Schema<CrossPromoTimerManager>& schema) {
        schema.Inherit<CrossPromoTimer>();
        schema.Field("timerText", &CrossPromoTimerManager::timerText);
        schema.Field("timerFillerText", &CrossPromoTimerManager::timerFillerText);
    }

private:
    void Timer() override {
        Show(!crossTimer.TimeIsOver());
        // This check also guards the division below: a crossTime of 0 gives a deadline that is
        // already reached, so the fill is not computed.
        if (!crossTimer.TimeIsOver()) {
            // Halves go to the even neighbour. With a crossTime of 5 and 2.5 seconds left, the
            // text reads 2 and the fill is 0.5; with 3.5 left they are 4 and 0.7.
            timerText->SetText(std::to_string(RoundHalfToEven(crossTimer.RestOfTime())));
            timerFillerText->SetFillAmount(static_cast<float>(crossTimer.RestOfTime() / timerOptions->crossTime));
        }
    }

    Ref<Text> timerText;
    Ref<Image> timerFillerText;
};

// The reverse of the countdown: hidden until the time is over, then shown. Each part runs its own
// timer, so the two change places together only if they are given the same crossTime. The change
// waits for a tick, so it can come up to about a second after the deadline.
class CrossPromoCrossManager final : public CrossPromoTimer {
    void Timer() override { Show(crossTimer.TimeIsOver()); }
};

// A switch for the sound of the video alone; the game's own sound is not touched here. The field
// sound holds the state, and Apply brings both the picture and the player into line with it.
class CrossPromoSoundSettings final : public Component {
public:
    static void Describe(Schema<CrossPromoSoundSettings>& schema) {
        schema.Field("videoPlayer", &CrossPromoSoundSettings::videoPlayer);
        schema.Field("soundOn", &CrossPromoSoundSettings::soundOn);
        schema.Field("soundOff", &CrossPromoSoundSettings::soundOff);
        schema.Field("sound", &CrossPromoSoundSettings::sound);
        schema.Operation("SoundSwitch", &CrossPromoSoundSettings::SoundSwitch);
    }

private:
    // Content may start with the sound off, so the picture and the player are set before the first
    // press.
    void OnWake() override { Apply(); }

    void SoundSwitch() {
        sound = !sound;
        Apply();
    }

    void Apply() {
        const Ref<Image> image = Owner().Require<Image>();
        image->SetSprite(sound ? soundOn : soundOff);
        // Has to follow SetSprite, so that the size is that of the new picture and not of the one
        // it replaces.
        image->SetNativeSize();
        videoPlayer->SetMuted(!sound);
    }

    Ref<VideoPlayer> videoPlayer;
    Ref<Picture> soundOn;
    Ref<Picture> soundOff;
    bool sound = true;
};

/// Moves its rectangle to one of four others among its siblings, each time it is enabled.
class ElementPosition final : public Component {
public:
    static void Describe(Schema<ElementPosition>& schema) {
        schema.Field("positionOptions", &ElementPosition::positionOptions);
        schema.Field("topLeft", &ElementPosition::topLeft);
        schema.Field("topRight", &ElementPosition::topRight);
        schema.Field("bottomLeft", &ElementPosition::bottomLeft);
        schema.Field("bottomRight", &ElementPosition::bottomRight);
    }

private:
    static constexpr int POSITION_COUNT = 4;

    void OnEnable() override {
        const ObjectPosition position = positionOptions->objectPosition;
        // Any value other than random is used directly as an index, so the enumerators must number
        // the corners from 0 in the order of the array below: top left, top right, bottom left,
        // bottom right. A value outside 0 to 3 makes at() throw.
        const int index =
            position == ObjectPosition::random ? Random().Range(0, POSITION_COUNT) : static_cast<int>(position);
        const Ref<RectTransform> corner =
            std::array{topLeft, topRight, bottomLeft, bottomRight}.at(static_cast<std::size_t>(index));
        // By anchors, so that it stays in its corner on a screen of any shape.
        RectTransform& own = RectTransform::Of(Owner());
        own.SetAnchors(corner->Anchors());
        // This is an offset from the anchors, so it means the same place as the corner's only once
        // the anchors are equal too. Size and pivot stay the element's own.
        own.SetAnchoredPosition(corner->AnchoredPosition());
    }

    Ref<PositionOptions> positionOptions;
    Ref<RectTransform> topLeft;
    Ref<RectTransform> topRight;
    Ref<RectTransform> bottomLeft;
    Ref<RectTransform> bottomRight;
};

/// Plays a banner's video while it is enabled, with the game's own sound paused.
class VideoWindow : public Component {
public:
    static void Describe(Schema<VideoWindow>& schema) {
        schema.Field("crossPromoManager", &VideoWindow::crossPromoManager);
        schema.Field("videoPlayer", &VideoWindow::videoPlayer);
        // These pointers name virtual methods, so a press wired to the base operation still runs
        // the derived window's version.
        schema.Operation("CloseBanner", &VideoWindow::CloseBanner);
        schema.Operation("CloseWindow", &VideoWindow::CloseWindow);
        schema.Operation("DownloadApplication", &VideoWindow::DownloadApplication);
    }

protected:
    virtual void CloseBanner() { CloseWindow(); }
    virtual void CloseWindow() = 0;

    // Opens the banner's own url when the options say special, and its store page otherwise. With
    // no banner or an empty link nothing happens.
    void DownloadApplication() {
        if (const Ref<BannerInfo> banner = crossPromoManager->CurrentBanner()) {
            const bool special = crossPromoManager->GetVideoOptions()->uRLType == URLType::special;
            if (const std::string& link = special ? banner->url : banner->storeURL; !link.empty()) {
                Device::OpenUrl(link);
            }
        }
    }

    void OnEnable() override {
        // Draws before reading, so that each opening gets a fresh choice and not the one left from
        // the last time.
        crossPromoManager->ChangeBanner();
        const Ref<BannerInfo> banner = crossPromoManager->CurrentBanner();
        if (!banner) {
            Log::Warning("There is no banner to promote", this);
            // Not at once: the presenter is still opening this window.
            CallAfterReal(0, [this] { CloseWindow(); });
        } else if (videoPlayer) {
            pause = AudioListener::HoldPause();
            videoPlayer->SetClip(banner->videoClip);
            videoPlayer->Play();
        }
    }

    void OnDisable() override {
        if (videoPlayer) {
            videoPlayer->Stop();
        }
        // Gives up this window's hold on the game's sound. If there was no banner or no player,
        // none was taken and this clears an empty one.
        pause = {};
    }

private:
    Ref<CrossPromoManager> crossPromoManager;
    Ref<VideoPlayer> videoPlayer;
    AudioListener::PauseHold pause;
};

// A scheduled window whose options decide what CloseBanner does: follow the link, open an offer or
// simply close. Closing it starts the cooldown of its entry.
class CrossPromoWindow final : public VideoWindow {
public:
    static void Describe(Schema<CrossPromoWindow>& schema) {
        schema.Inherit<VideoWindow>();
        schema.Field("crossOptions", &CrossPromoWindow::crossOptions);
        schema.Field("crossPromoInterstitialData", &CrossPromoWindow::crossPromoInterstitialData);
        schema.Field("offerPopupWindow", &CrossPromoWindow::offerPopupWindow);
        schema.Operation("DownloadWithClose", &CrossPromoWindow::DownloadWithClose);
        schema.Operation("OpenPopupOffer", &CrossPromoWindow::OpenPopupOffer);
    }

private:
    static constexpr int MAX_CLICK_COUNT = 1;

    void OnDisable() override {
        VideoWindow::OnDisable();
        // A window opened again must offer the link first, not close on its first press.
        currentClickCount = 0;
    }

    void CloseBanner() override {
        switch (crossOptions->crossAction) {
            case CrossAction::market:
                return DownloadWithClose();
            case CrossAction::offer:
                return OpenPopupOffer();
            case CrossAction::close:
                return CloseWindow();
        }
    }

    // The first press follows the link and the next one closes. With a limit of 1, the count goes
    // from 0 to 1 on the first press, and on the second 1 < 1 fails. A press counts even when
    // there was no link to open.
    void DownloadWithClose() {
        if (currentClickCount < MAX_CLICK_COUNT) {
            ++currentClickCount;
            DownloadApplication();
        } else {
            CloseWindow();
        }
    }

    void OpenPopupOffer() {
        if (!offerPopupWindow) {
            Log::Error("Нет окна для оффера попапа", this);
            return;
        }
        // Only asks for the offer to be opened; this window is not closed here, and its click
        // count stays as it is.
        offerPopupWindow->ActivateInterstitialWindow(true);
    }

    void CloseWindow() override {
        if (!CloseWithCooldown(crossPromoInterstitialData)) {
            Log::Error(kNoInterstitialObject, this);
        }
    }

    Ref<CrossOptions> crossOptions;
    Ref<InterstitialData> crossPromoInterstitialData;
    Ref<InterstitialWindow> offerPopupWindow;
    int currentClickCount = 0;
};

/// A video that is watched for a reward. Closing it always earns that.
class CrossRewardWindow final : public VideoWindow {
public:
    static void Describe(Schema<CrossRewardWindow>& schema) {
        schema.Inherit<VideoWindow>();
        schema.Field("crossPromoInterstitialWindow", &CrossRewardWindow::crossPromoInterstitialWindow);
        schema.Operation("RewardedVideoSuccess", &CrossRewardWindow::RewardedVideoSuccess);
    }

private:
    void RewardedVideoSuccess(bool success) { isSuccess = success; }

    // Without a window there is neither a report nor a close. Unlike CrossPromoWindow, this one
    // closes its window directly, so no cooldown is started here.
    void CloseWindow() override {
        if (!crossPromoInterstitialWindow) {
            Log::Error(kNoInterstitialObject, this);
            return;
        }
        RewardedVideoSuccess(true);
        // The argument is evaluated first, so the flag is already false again when Report runs,
        // and a later close does not inherit it.
        RewardBannerEventManager::Report(std::exchange(isSuccess, false));
        crossPromoInterstitialWindow->ActivateInterstitialWindow(false);
    }

    Ref<InterstitialWindow> crossPromoInterstitialWindow;
    bool isSuccess = false;
};

// The bases Ticker, CrossPromoTimer and VideoWindow are left out, since they are abstract and no
// object of them can be made.
const Registration<CrossPromoManager, CrossPromoTimerManager, CrossPromoCrossManager, CrossPromoSoundSettings,
                   ElementPosition, CrossPromoWindow, CrossRewardWindow>
    registration;

}  // namespace
}  // namespace game
