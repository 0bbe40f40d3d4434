#pragma once

#include <string>

#include "game/prelude.h"

namespace game {

/// One lasting counter of the meta game, such as respect or energy. Its value lives only in the scrambled store.
class GamePointData : public DataAsset {
public:
    static void Describe(Schema<GamePointData>& schema);

    const std::string& Key() const { return key; }
    /// The first read stores the start value.
    int Value() const;
    /// A value below the minimum is refused, one above the maximum clamped.
    void SetValue(int value);
    bool IsMin() const { return Value() == MinValue; }
    bool IsMax() const { return Value() == MaxValue; }

    int StartValue = 0;
    int MaxValue = 99999;
    int MinValue = 0;
    /// While true every set is ignored. It is not stored.
    bool BlockChanged = false;

    /// With the new value minus the old, after it is saved. A counter never read nor set counts as 0.
    Event<int> onChange;
    Event<> onNotEnoughGamePoint;

private:
    std::string key = "PayScores";
};

}  // namespace game
