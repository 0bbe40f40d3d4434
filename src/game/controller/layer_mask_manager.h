#pragma once

#include <string_view>

#include "engine/physics/layer_mask.h"
#include "game/prelude.h"

namespace game {

/// The physics layers that levels and characters agree on. Besides these, 0 is plain geometry, 25 a wall to run
/// along and 26 a wall to climb.
struct LayerMaskManager {
    static constexpr int kPlayerLayer = 15;

    static constexpr LayerMask IgnoreOnlyPlayer = ~LayerMask{kPlayerLayer};
    static constexpr LayerMask GroundMask{14};
    static constexpr LayerMask LowerClimbMask{17};
    static constexpr LayerMask ClimbMask{18, 19};
    static constexpr LayerMask LadderMask{20};
};

inline constexpr std::string_view kPlayerTag = "Player";
inline constexpr std::string_view kEnemyTag = "Enemy";

}  // namespace game
