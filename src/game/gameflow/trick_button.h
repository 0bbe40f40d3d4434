#pragma once

// The frame for tricks that the player confirms with a button in time. The game has no such trick yet.

#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/prelude.h"

namespace game {

/// Decides when a started trick has failed.
class TrickCondition : public Component {
public:
    virtual void StartCheckCondition() { OnStartCheckCondition(); }
    virtual void StopCheckCondition() = 0;
    virtual void Failed() { OnFailed(); }

    Event<> OnFailed;
    Event<> OnStartCheckCondition;
};

/// Fails `conditionTime` seconds after a wait of `startTrickWaitTime`.
class TimeTrickCondition final : public TrickCondition {
public:
    static void Describe(Schema<TimeTrickCondition>& schema);

    void StartCheckCondition() override;
    void StopCheckCondition() override { timing.Stop(); }

private:
    Routine RunOut();

    float conditionTime = 0;
    float startTrickWaitTime = 0;
    RoutineHandle timing;
};

class Trick : public Component {
public:
    static void Describe(Schema<Trick>& schema);

    bool TrickSucsess() const { return succeeded; }
    /// Lets a started trick succeed, once, and tells whether it has.
    bool TrySuccessTrick();

    Event<Ref<Trick>> OnTrickStart;
    Event<Ref<Trick>> OnTrickSuccess;
    Event<Ref<Trick>> OnTrickFailed;

protected:
    virtual bool Condition() = 0;
    virtual bool CheckTrickEnd() = 0;
    void EndTrick();

    Ref<TrickCondition> trickCondition;
    bool started = false;
    RoutineHandle checking;

private:
    bool succeeded = false;
};

/// Shows the button while one of its tricks is under way.
class TrickView final : public Component {
public:
    static void Describe(Schema<TrickView>& schema);

private:
    void OnEnable() override;
    void OnTrickButtonClick() { currentTrick->TrySuccessTrick(); }

    Ref<SceneObject> trickView;
    Ref<Text> trickPoints;
    Ref<Image> trickImage;
    Ref<Button> trickButton;
    std::vector<Ref<Trick>> tricks;
    Ref<Trick> currentTrick;
};

}  // namespace game
