#pragma once

#include <vector>

#include "game/progression/stars.h"

namespace game {

/// Each time it is enabled, shows its lock unless every level in its list has enough stars.
class AbstractLockLevelView : public Component {
public:
    static void Describe(Schema<AbstractLockLevelView>& schema);

    bool IsUnlocked() const;

protected:
    virtual int StarsToUnlock() const = 0;

private:
    void OnEnable() override;

    std::vector<Ref<StarsResult>> starsResults;
    Ref<SceneObject> lockObject;
};

}  // namespace game
