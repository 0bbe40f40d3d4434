#pragma once

#include "game/prelude.h"

namespace game {

/// A reason to lock an interface element. A container deactivates all of its blockers and then activates the one of
/// the highest priority that exists.
class AbstractBlocker : public DataAsset {
public:
    static void Describe(Schema<AbstractBlocker>& schema);

    /// Whether the lock applies now.
    virtual bool Exist() const = 0;
    int Priority() const { return priority; }

    /// What Exist depends on has changed.
    Event<> OnUpdateBlocker;
    Event<> onActivateBlocker;
    Event<> onDeactivateBlocker;

private:
    int priority = 0;
};

/// Shows when any of its blockers is activated, and hides when any is deactivated.
class AnyBlockerView final : public Component {
public:
    static void Describe(Schema<AnyBlockerView>& schema);

    void Show() { onShowView(); }
    void Hide() { onHideView(); }

private:
    void OnEnable() override;

    std::vector<Ref<AbstractBlocker>> blockers;
    AuthoredEvent<> onShowView;
    AuthoredEvent<> onHideView;
};

}  // namespace game
