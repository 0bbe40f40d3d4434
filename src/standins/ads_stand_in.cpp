/*
 * Plays banner and full-screen advertisements from templates, driven by analytics event names. A
 * full-screen trigger shows its content at once if the content judge agrees, while the banner
 * trigger only sends a message that a banner is ready, and the banner appears when the game asks
 * for it. Both paths share the status text and the references to what is on screen, so clearing a
 * reference is what makes full-screen content ready again.
 */
#include <map>

#include "engine/scene/scene.h"
#include "engine/ui/selectable.h"
#include "game/foundation/loose_json.h"
#include "standins/analytics_stand_in.h"

namespace standins {
namespace {

using game::LooseJson;

constexpr const char* kBannerTrigger = "present_standard_banner";
constexpr const char* kFullscreenTrigger = "present_video_banner";
constexpr const char* kRewardedTrigger = "present_rewarded_video";
constexpr const char* kNoAds = "nothing";

/// The messages that tell how one kind of full-screen content fares.
struct FullscreenKind {
    const char* trigger;
    const char* willAppear;
    const char* didDisappear;
    const char* failed;
};

// One row for each full-screen trigger. OnTrigger searches the rows, and the row that was shown is
// kept so that closing sends the message of the same kind.
constexpr FullscreenKind kFullscreenKinds[] = {
    {kFullscreenTrigger, "fullscreenContentWillAppear", "fullscreenContentDidDisappear", "contentViewIsFailedToShow"},
    {kRewardedTrigger, "rewardedVideoWillAppear", "rewardedVideoDidDisappear", "rewardedVideoIsFailedToShow"},
};

std::string About(const std::string& trigger) {
    return Json(Json::Members{{"event", trigger}}).Dump();
}

/// Reads {"X": "left", "Y": "top"} as a point of a rectangle. The bottom centre stands in for what it does not know.
Vec2 PointOf(const Json& position) {
    // Both axes share one table, with 0 at the left or bottom edge and 1 at the right or top, so
    // left and top give the point (0, 1).
    static const std::map<std::string, float> kFractions{
        {"left", 0}, {"bottom", 0}, {"center", 0.5f}, {"right", 1}, {"top", 1}};
    const auto along = [&](std::string_view axis, const char* usual) {
        const std::string word = LooseJson::Text(LooseJson::Member(position, axis));
        // An unknown word is replaced before the lookup, because at() throws for a key that the
        // map lacks.
        return kFractions.at(kFractions.contains(word) ? word : usual);
    };
    return {along("X", "center"), along("Y", "bottom")};
}

/// The parts of an advertisement's template.
class AdView final : public Component {
public:
    static void Describe(Schema<AdView>& schema) {
        schema.Field("frame", &AdView::frame);
        schema.Field("close", &AdView::close);
    }

    Ref<RectTransform> frame;
    Ref<Button> close;
};

/// Shows a banner and full-screen content of our own when the analytics stand-in on its object hears their triggers.
/// It has content while the device is online and ads are not switched off.
class AdsStandIn final : public PluginStandIn {
public:
    static void Describe(Schema<AdsStandIn>& schema) {
        schema.Field("banner", &AdsStandIn::banner);
        schema.Field("fullscreen", &AdsStandIn::fullscreen);
    }

private:
    using Text = const std::string&;

    void OnWake() override {
        Become("com.kuvo.enginevynmanager.EngineVynManager");
        Offer("setDelegateHandler", [this](const AndroidHandle& proxy, const AndroidHandle&) { listener = proxy; });
        Offer("setInternalContent", [this](const AndroidHandle& proxy) { contentJudge = proxy; });
        Offer("presentStandardBannerWithParameters", [this](Text parameters) { PresentBanner(parameters); });
        Offer("dismissStandardBanner", [this] { Remove(shownBanner); });
        Offer("isContentReadyForEventWithName", [this](Text trigger, Text) { return IsReady(trigger); });
        Offer("isRewardedVideoReadyToShow", [this] { return IsReady(kRewardedTrigger); });
        Offer("setAdStatus", [this](Text value) { SetStatus(value); });
        Offer("getAdStatus", [this] { return status; });
        Offer("closeInternalContent", [this] { CloseFullscreen(); });
        Owner().Require<AnalyticsStandIn>()->onEvent.Add(this, &AdsStandIn::OnTrigger);
    }

    void OnFrame() override {
        // A missing listener counts as no content, so a proxy that is set late still gets the
        // ready messages. They are sent on the change from none to some, and again after a spell
        // offline.
        const bool hasContent = listener && HasContent();
        if (hasContent && !hadContent) {
            Send("contentIsReady", About(kBannerTrigger));
            Send("contentIsReady", About(kFullscreenTrigger));
            Send("rewardedVideoIsReady");
        }
        hadContent = hasContent;
    }

    bool HasContent() const { return Online() && status != kNoAds; }

    bool IsReady(Text trigger) const {
        const bool isFullscreen = trigger == kFullscreenTrigger || trigger == kRewardedTrigger;
        // Both full-screen kinds share one slot, so neither is ready while the other is open. A
        // banner stays ready even while one is shown, and an unknown trigger never is.
        return HasContent() && (isFullscreen ? !shownFullscreen : trigger == kBannerTrigger);
    }

    void SetStatus(Text value) {
        status = value;
        // Switching ads off takes the banner away at once, but full-screen content that is already
        // open stays until it is closed.
        if (status == kNoAds) {
            Remove(shownBanner);
        }
    }

    void OnTrigger(Text trigger) {
        if (trigger == kBannerTrigger && IsReady(trigger)) {
            Send("standardBannerIsReady");
        }
        for (const FullscreenKind& kind : kFullscreenKinds) {
            if (trigger == kind.trigger) {
                ShowFullscreen(kind);
            }
        }
    }

    void PresentBanner(Text parameters) {
        if (status == kNoAds) {
            return;
        }
        // A second request reuses the banner and only changes its place and close button. The
        // click handler is added with the new copy, so one click sends one message. The click
        // itself removes nothing; the banner goes when it is dismissed or ads are switched off.
        if (!shownBanner) {
            shownBanner = Instantiate(banner, {.parent = Owner()});
            shownBanner->close->onClick.Add(this, [this] { Send("standardBannerCloseButtonClicked"); });
        }
        const Json settings = LooseJson::Parse(parameters);
        const Vec2 point = PointOf(LooseJson::Member(settings, "BannerPosition"));
        RectTransform& frame = *shownBanner->frame;
        frame.SetAnchors({point, point});
        // Shifts the frame so that it touches the chosen edges from inside. With the point (0, 1),
        // a pivot of (0.5, 0.5) and a size of 320 by 50, the position is (160, -25).
        frame.SetAnchoredPosition((frame.Pivot() - point) * frame.SizeDelta());
        shownBanner->close->Owner().SetActive(!LooseJson::Bool(LooseJson::Member(settings, "HideCloseButton")));
    }

    void ShowFullscreen(const FullscreenKind& kind) {
        const std::string about = About(kind.trigger);
        // The judge is asked last, and only if content is ready and a judge has been set. Without
        // a judge each full-screen request ends in the failure message.
        const bool isAllowed = IsReady(kind.trigger) && contentJudge &&
                               contentJudge->Call<bool>("shouldShowInternalContentWithID", {fullscreen->Path(), about});
        if (!isAllowed) {
            Send(kind.failed, about);
            return;
        }
        shownKind = kind;
        shownFullscreen = Instantiate(fullscreen, {.parent = Owner()});
        shownFullscreen->close->onClick.Add(this, &AdsStandIn::CloseFullscreen);
        Send(kind.willAppear, about);
    }

    void CloseFullscreen() {
        // The close button and the game's own call both end here. The check keeps a second close
        // from sending the message twice.
        if (shownFullscreen) {
            Remove(shownFullscreen);
            Send(shownKind.didDisappear, About(shownKind.trigger));
        }
    }

    static void Remove(Ref<AdView>& view) {
        if (view) {
            // The reference is emptied before the object is destroyed, so it never points at a
            // view that is being torn down.
            std::exchange(view, nullptr)->Owner().Destroy();
        }
    }

    Ref<AdView> banner;
    Ref<AdView> fullscreen;

    std::string status = "all";
    bool hadContent = false;
    AndroidHandle contentJudge;
    Ref<AdView> shownBanner;
    Ref<AdView> shownFullscreen;
    FullscreenKind shownKind{};
};

const Registration<AdView, AdsStandIn> registration;

}  // namespace
}  // namespace standins
