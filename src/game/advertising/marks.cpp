/*
 * Turns events of the interface into requests for a full-screen window. A mark's SendMark stores
 * its action until the scheduler is ready; the action then finds the placement's key by index,
 * waits out any delay under an overlay, and asks for a window if that placement is switched on.
 * BlockManager times the overlay and BlockView shows it, the two joined only by a static event.
 */
#include "game/advertising/marks.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/content/content.h"
#include "engine/ui/selectable.h"
#include "game/advertising/scheduler.h"

namespace game {

void InterstitialKey::Describe(Schema<InterstitialKey>& schema) {
    schema.Field("key", &InterstitialKey::key);
    schema.Field("isShowing", &InterstitialKey::isShowing);
}

void MarkData::Describe(Schema<MarkData>& schema) {
    schema.Field("InterstitialKeys", &MarkData::InterstitialKeys);
}

Ref<MarkData> MarkData::Load() {
    return Resources::Load<MarkData>("Data/Mark/MarkData");
}

void Mark::Describe(Schema<Mark>& schema) {
    schema.Field("index", &Mark::index);
    schema.Field("delay", &Mark::delay);
    schema.Operation("Send", &Mark::Send);
}

std::vector<std::string> Mark::Keys() {
    std::vector<std::string> names;
    if (const Ref<MarkData> data = markInfo()) {
        std::ranges::transform(data->InterstitialKeys, std::back_inserter(names), &InterstitialKey::key);
    }
    return names;
}

bool Mark::ContainKey(const std::string& source) {
    const Ref<MarkData> data = markInfo();
    if (!data) {
        return false;
    }
    const auto found = std::ranges::find(data->InterstitialKeys, source, &InterstitialKey::key);
    // A key that is not in the list counts as switched off.
    return found != data->InterstitialKeys.end() && found->isShowing;
}

std::string Mark::CurrentKey() const {
    const std::vector<std::string> names = Keys();
    if (index < 0 || index >= std::ssize(names)) {
        throw DataError(fmt::format("There is no placement with the index {}", index));
    }
    return names[static_cast<std::size_t>(index)];
}

void Mark::SendMark() {
    // The action can outlive its mark while it waits, hence WhileAlive.
    const auto action = WhileAlive([this] { Guarded(this, [this] { SendAction(); }); });
    // Registers CallAction only if no action was waiting. If A and then B fire before the
    // scheduler is ready, A registers, B merely replaces the action, and B alone runs.
    if (!std::exchange(*markAction, action)) {
        InterstitialManager::OnInitHandler(CallAction);
    }
}

void Mark::CallAction() {
    // A copy: a mark on the window that this opens replaces the action while it runs, and is dropped with it.
    if (const std::function<void()> action = *markAction) {
        action();
    }
    *markAction = nullptr;
}

void Mark::SendAction() {
    // Read before the delay, so a bad index throws before the overlay goes up.
    const std::string source = CurrentKey();
    if (delay > 0) {
        // The overlay stays for BlockManager's own duration, which does not depend on this delay.
        BlockManager::CallBlock();
        StartRoutine(SendLater(source));
    } else {
        Send(source);
    }
}

// Takes the string by value: the caller's local is gone by the time the wait ends.
Routine Mark::SendLater(std::string source) {
    co_await RealSeconds(delay);
    Send(source);
}

void Mark::Send(const std::string& source) {
    if (ContainKey(source)) {
        InterstitialEventManager::ShowInterstitial();
    }
}

void BlockManager::Describe(Schema<BlockManager>& schema) {
    schema.Field("duration", &BlockManager::duration);
}

void BlockManager::ActivateBlockTimed() {
    // A new call restarts the wait. With a duration of 5, calls at 0 and 3 seconds keep the
    // overlay up until 8; the older routine would have taken it down at 5.
    StopAllRoutines();
    StartRoutine(Block());
}

Routine BlockManager::Block() {
    ActivateBlock(true);
    co_await RealSeconds(duration);
    ActivateBlock(false);
}

namespace {

// Fires on each click of the button on its own object; without a button it stays silent.
class ButtonMark final : public Mark {
    void OnEnable() override {
        if (const Ref<Button> button = Owner().Get<Button>()) {
            Listen(button->onClick, &ButtonMark::SendMark);
        }
    }
};

// Fires whenever it is enabled, and also when content calls Show.
class WindowMark final : public Mark {
public:
    static void Describe(Schema<WindowMark>& schema) {
        schema.Inherit<Mark>();
        schema.Operation("Show", &WindowMark::SendMark);
    }

private:
    void OnEnable() override { SendMark(); }
};

// Has no trigger of its own and fires only when called.
class CustomMark final : public Mark {
public:
    static void Describe(Schema<CustomMark>& schema) {
        schema.Inherit<Mark>();
        schema.Operation("SendCustomMark", &CustomMark::SendMark);
    }
};

/// The overlay.
class BlockView final : public Component {
public:
    static void Describe(Schema<BlockView>& schema) { schema.Field("view", &BlockView::view); }

private:
    void OnEnable() override {
        Listen(BlockManager::OnActivateBlock, [this](bool on) { view->SetActive(on); });
    }

    Ref<SceneObject> view;
};

const Registration<MarkData, BlockManager, ButtonMark, WindowMark, CustomMark, BlockView> registration;

}  // namespace
}  // namespace game
