#pragma once

// Placements: the spots of the interface at which a full-screen window may appear.

#include <functional>
#include <string>
#include <vector>

#include "game/prelude.h"

namespace game {

struct InterstitialKey {
    static void Describe(Schema<InterstitialKey>& schema);

    std::string key;
    bool isShowing = false;
};

/// All placements, each with the switch that the configuration may change.
class MarkData final : public DataAsset {
public:
    static void Describe(Schema<MarkData>& schema);
    /// The game's one list; empty when it is missing.
    static Ref<MarkData> Load();

    std::vector<InterstitialKey> InterstitialKeys;
};

/// Asks the scheduler for a window, if its placement is switched on.
class Mark : public Component {
public:
    static void Describe(Schema<Mark>& schema);

    static Ref<MarkData> markInfo() { return MarkData::Load(); }
    static std::vector<std::string> Keys();
    static bool ContainKey(const std::string& source);
    /// Throws when `index` is outside the list.
    std::string CurrentKey() const;

    /// Of the marks that fire before the scheduler is ready, only the last asks.
    void SendMark();
    /// Asks at once, for the placement of that name.
    void Send(const std::string& source);

    int index = 0;    ///< In the list of placements.
    float delay = 0;  ///< Real seconds, during which an overlay blocks the interface.

private:
    static void CallAction();
    void SendAction();
    Routine SendLater(std::string source);

    static inline RunLocal<std::function<void()>> markAction;
};

/// Keeps the overlay up for a while after each call.
class BlockManager final : public Component {
public:
    static void Describe(Schema<BlockManager>& schema);

    static void CallBlock() { OnCallBlockOnDuration(); }
    static void ActivateBlock(bool on) { OnActivateBlock(on); }

    static inline StaticEvent<bool> OnActivateBlock;
    static inline StaticEvent<> OnCallBlockOnDuration;

private:
    void OnEnable() override { Listen(OnCallBlockOnDuration, &BlockManager::ActivateBlockTimed); }
    void ActivateBlockTimed();
    Routine Block();

    float duration = 5;
};

struct BlockEventManager {
    static void ActivateBlock(bool on) { OnActivateBlock(on); }
    static void CallBlock(float seconds) { OnCallBlock(seconds); }

    static inline StaticEvent<bool> OnActivateBlock;
    static inline StaticEvent<float> OnCallBlock;
};

}  // namespace game
