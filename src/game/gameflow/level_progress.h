#pragma once

#include <vector>

#include "game/foundation/singleton.h"
#include "game/gameflow/level_data.h"

namespace game {

/// The list of missions, and the stored progress: where the player stands and what has been reached.
/// A lookup by an id that names nothing gives an empty reference.
class LocationInfoManager final : public GenericSingletonClass<LocationInfoManager> {
public:
    static void Describe(Schema<LocationInfoManager>& schema);

    /// Raised after a different value is stored.
    static inline StaticEvent<> onChangeLocation;
    static inline StaticEvent<> onChangeMission;
    static inline StaticEvent<> onChangeLevel;

    static int Location();
    static void SetLocation(int location);
    static int SelectLocation();
    static void SetSelectLocation(int location);
    static int Mission();
    static void SetMission(int mission);
    static int SelectMission();
    static void SetSelectMission(int mission);

    /// The level at which the mission is played.
    static int GetLevel(int mission);
    static void SetLevel(int mission, int level);
    static int GetSelectLevel(int mission);
    static void SetSelectLevel(int mission, int level);
    static bool GetAvailableLevel(int mission, int level);
    static void SetAvailableLevel(int mission, int level, bool available);
    static bool GetFinishedLevel(int mission, int level);
    static void SetFinishedLevel(int mission, int level, bool finished);

    const std::vector<Ref<game::MissionsInfo>>& MissionsInfo() const { return missionsInfo; }
    static Ref<game::MissionsInfo> GetMissionInfo(int mission);
    static Ref<LocationsInfo> GetLocationInfo(int mission);
    static Ref<LevelsInfo> GetLevelInfo(int mission, int level);
    static Ref<GameModeInfo> GetGameModeInfo(int mission, int level);
    static Ref<game::MissionsInfo> CurrentMissionInfo() { return GetMissionInfo(Mission()); }
    static Ref<LocationsInfo> CurrentLocationInfo() { return GetLocationInfo(Mission()); }
    static Ref<LevelsInfo> CurrentLevelInfo() { return GetLevelInfo(Mission(), GetLevel(Mission())); }
    /// -1 when the stored mission is not in the list.
    static int CurrentMissionIndex();

    /// What the level just played pays: nothing after a loss, and double with the bonus.
    static int GetModeRespect(int mission, int level, bool itemBonus);
    /// The first level of the first mission is the current one.
    static bool SelectedTutorial() { return Mission() == 0 && GetLevel(0) == 0; }

private:
    /// Leads a save that names a mission or level which no longer exists back to the first.
    void OnEnable() override;

    std::vector<Ref<game::MissionsInfo>> missionsInfo;
};

/// Whether a level has ever been entered.
class LevelPlayedHandler {
public:
    static bool LevelPlayed(const LevelsInfo& level, const MissionsInfo& mission);
    static void SetPlayedLevel(const LevelsInfo& level, const MissionsInfo& mission);
};

/// "Level1Mission0": what is stored for one level begins or ends with this.
std::string LevelKey(const LevelsInfo& level, const MissionsInfo& mission);

}  // namespace game
