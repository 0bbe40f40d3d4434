#pragma once

#include "game/prelude.h"

namespace game {

/// Base of what interrupts the running lesson.
class LessonBreaker : public Component {
public:
    void BreakLesson() { OnStopLesson(); }

    Event<> OnStopLesson;
};

}  // namespace game
