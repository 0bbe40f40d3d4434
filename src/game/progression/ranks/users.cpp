/*
 * Keeps a table of made-up rivals in a JSON file and moves their points and ranks on with time.
 * Updating reads the file, advances the rows, writes them back and then stores the time, so the
 * next update starts where this one ended. A table that cannot be read is built again from the
 * shipped nicknames, with gains counted from the start of the week. Both paths meet in Advance,
 * which sets points first, then the rank that follows from them, and sorts last.
 */
#include "game/progression/ranks/users.h"

#include <algorithm>
#include <limits>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/platform/data_folders.h"
#include "engine/platform/files.h"
#include "game/foundation/resource_loaders.h"
#include "game/services/server_clock.h"

namespace game {
namespace {

template <class T>
T ReadShipped(const std::string& file) {
    return FromJson<T>(Json::Parse(StreamingAssetsParser::GetString(file), file));
}

}  // namespace

void UserBaseParser::Describe(Schema<UserBaseParser>& schema) {
    schema.Field("secondsToPoint", &UserBaseParser::secondsToPoint);
    schema.Field("timerData", &UserBaseParser::timerData);
    schema.Field("rankDatas", &UserBaseParser::rankDatas);
    schema.Operation("GenerateUsers", &UserBaseParser::GenerateUsers);
    schema.Operation("ClearUsers", &UserBaseParser::ClearUsers);
    schema.Operation("UpdateUsers", &UserBaseParser::UpdateUsers);
}

Profiles UserBaseParser::LiveTable() {
    // The file takes precedence over what a parser holds in memory, so this works without a parser
    // in the scene as long as the table can be read.
    if (std::optional<Profiles> stored = ReadTable()) {
        return *std::move(stored);
    }
    const Ref<UserBaseParser> parser = Scene::Find<UserBaseParser>();
    if (!parser) {
        throw FileError(TableFile() + " is missing or damaged, and the scene has no UserBaseParser to replace it");
    }
    parser->ReplaceLostUsers();
    return parser->profiles;
}

void UserBaseParser::GenerateUsers() {
    CreateUsers(ParseNickNames(), timerData->LastUserUpdatTime());
}

void UserBaseParser::ClearUsers() {
    profiles = EmptyTable();
    // The file now holds an empty list, which ReadTable accepts as a table, so the cleared rivals
    // are not generated again by the next update.
    SaveIntoJson();
}

void UserBaseParser::UpdateUsers() {
    (*DateTimeUTCRequestManager::instance)->Request();
    std::optional<Profiles> stored = ReadTable();
    if (!stored) {
        // Also stores the update time, hence the return: going on would advance the new rivals a
        // second time.
        ReplaceLostUsers();
        return;
    }
    profiles = *std::move(stored);
    Advance(timerData->LastUserUpdatTime());
    SaveIntoJson();
    // Stored after the save. If writing throws, the old time remains and the next update still
    // covers the whole span.
    timerData->SetLastUserUpdatTime(DateTimeUTCRequestManager::CurrentDateTime());
}

std::optional<Profiles> UserBaseParser::ReadTable() {
    if (!DataFileExists(TableFile())) {
        return std::nullopt;
    }
    try {
        const Json table = Json::Parse(ReadDataFile(TableFile()), TableFile());
        // Without its list it is no table; an empty list is one that was cleared.
        table.At(Profiles::kRowsField);
        return FromJson<Profiles>(table);
    } catch (const std::runtime_error& failure) {
        // A damaged table is reported and then treated like a missing one, so callers have a
        // single case to handle.
        Log::Warning(fmt::format("The table of rivals is damaged: {}", failure.what()));
        return std::nullopt;
    }
}

Profiles UserBaseParser::EmptyTable() {
    auto table = ReadShipped<Profiles>(TableFile());
    table.rows.clear();
    return table;
}

std::vector<std::string> UserBaseParser::ParseNickNames() {
    return ReadShipped<std::vector<std::string>>(std::string(USERS) + ".json");
}

void UserBaseParser::CreateUsers(const std::vector<std::string>& names, DateTime since) {
    profiles = EmptyTable();
    for (const std::string& name : names) {
        // The empty rank is a placeholder that Advance fills in before the table is saved.
        profiles.rows.push_back({name, "", 0});
    }
    Advance(since);
    SaveIntoJson();
}

void UserBaseParser::ReplaceLostUsers() {
    CreateUsers(ParseNickNames(), timerData->LastRankUpdateTime());
    // The gains since the start of the week are now in the table, so the next update must count
    // from here.
    timerData->SetLastUserUpdatTime(DateTimeUTCRequestManager::CurrentDateTime());
}

void UserBaseParser::Advance(DateTime since) {
    // Read once, so that all rivals advance by the same span.
    const DateTime now = DateTimeUTCRequestManager::CurrentDateTime();
    // The smallest date means that no week has begun, not that one began in year 1.
    const TimeSpan elapsed = since == DateTime::MinValue() ? TimeSpan() : now - since;
    for (LeaderBoardProfileData& row : profiles.rows) {
        const int points = CalculateParkourPoints(row.CurrentParkourPoint(), elapsed);
        row.UpdateProfileData(CalculateRank(points), points);
    }
    profiles.LeaderSort();
}

// Draws a random gain limited by the elapsed time. With 3600 seconds and 60 per point, mostGain is
// 60 and the bound passed to Range is 61. The clamp keeps that bound at 1 or more when the span is
// negative, and within int when it is very long.
int UserBaseParser::CalculateParkourPoints(int lastPoints, TimeSpan elapsed) const {
    constexpr std::int64_t kMostPoints = std::numeric_limits<int>::max();
    const auto divisor = static_cast<std::int64_t>(secondsToPoint);
    // The divisor has lost its fraction, so a setting below one second becomes 0; the test avoids
    // dividing by it and gives no gain.
    const std::int64_t mostGain = divisor > 0 ? static_cast<std::int64_t>(elapsed.TotalSeconds()) / divisor : 0;
    const int gain = Random().Range(0, static_cast<int>(std::clamp<std::int64_t>(mostGain + 1, 1, kMostPoints)));
    // Summed in 64 bits and then capped, so a rival near the largest int stays there instead of
    // wrapping to a negative number.
    return static_cast<int>(std::min(std::int64_t{lastPoints} + gain, kMostPoints));
}

// Climbs from the lowest rank until the next threshold is out of reach, so the list must run from
// low to high. With thresholds 0, 100 and 300, 100 points give the second rank and 99 the first.
// The first rank needs no points test. Since thresholds move with the day, a rival's rank can also
// fall.
std::string UserBaseParser::CalculateRank(int points) const {
    std::size_t reached = 0;
    while (reached + 1 < rankDatas.size() && rankDatas[reached + 1]->MaxRankValue() <= points) {
        ++reached;
    }
    // An empty list skips the loop and makes at() throw, which happens before the table is saved.
    return rankDatas.at(reached)->Id();
}

void UserBaseParser::SaveIntoJson() const {
    WriteDataFile(TableFile(), ToJson(profiles).Dump());
}

namespace {

/// Advances the rivals each time it is enabled.
class UsersUpdater final : public Component {
public:
    static void Describe(Schema<UsersUpdater>& schema) {
        schema.Field("userBaseParser", &UsersUpdater::userBaseParser);
    }

private:
    void OnEnable() override { userBaseParser->UpdateUsers(); }

    Ref<UserBaseParser> userBaseParser;
};

const Registration<UserBaseParser, UsersUpdater> registration;

}  // namespace
}  // namespace game
