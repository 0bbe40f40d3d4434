#pragma once

#include "support/test_run.h"

namespace testing_support {

/// Metres that the athlete's feet rise in a running jump: half a second's run ahead, then a second with jump held.
/// It lands ahead of where it began.
float RunningJumpHeight(TestRun& run);

/// Metres covered in the second half of a second's run ahead, after which the athlete runs back for a second.
float Dash(TestRun& run);

}  // namespace testing_support
