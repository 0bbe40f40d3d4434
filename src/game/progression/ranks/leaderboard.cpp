// A board is filled by a list of adders, each of which brings some rows. Only content names these types.

#include <algorithm>

#include "game/foundation/pool.h"
#include "game/progression/ranks/row_views.h"
#include "game/progression/ranks/users.h"

namespace game {
namespace {

// Collects rows first and makes their views later, in one go. The expected order is Clear, then
// the adders, then CreateBoard, as LeaderBoardController does it.
class LeaderBoard final : public Component {
public:
    static void Describe(Schema<LeaderBoard>& schema) { schema.Field("pool", &LeaderBoard::pool); }

    // Only queues the row with the template it is to be shown by; nothing appears before
    // CreateBoard.
    void AddElementToLeaderBoard(LeaderBoardProfileData row, Ref<LeaderBoardViewContainer> rowTemplate) {
        leaderBoardElements.emplace_back(std::move(row), rowTemplate);
    }

    // Without this, the rows of the previous filling would be shown again beside the new ones. It
    // leaves the views alone, which CreateBoard takes back.
    void Clear() { leaderBoardElements.clear(); }

    /// The pool hands its objects out in the order it made them, whatever their template: rows that look different
    /// must be added first, and always as many.
    void CreateBoard() {
        // The former views go back first, so that the pool starts again with its earliest object
        // and each row meets a view of its own template.
        pool->ClearPool();
        for (const auto& [row, rowTemplate] : leaderBoardElements) {
            pool->GetPoolElement(rowTemplate->Owner(), "")->Require<LeaderBoardViewContainer>()->RefreshViews(row);
        }
    }

private:
    std::vector<std::pair<LeaderBoardProfileData, Ref<LeaderBoardViewContainer>>> leaderBoardElements;
    Ref<Pool> pool;
};

// AddElement is the same for every adder; a subclass only decides which rows it brings by
// overriding leaderBoardElements.
class AbstractAddLeaderBoardElement : public Component {
public:
    static void Describe(Schema<AbstractAddLeaderBoardElement>& schema) {
        schema.Field("leaderBoard", &AbstractAddLeaderBoardElement::leaderBoard);
        schema.Field("leaderBoardContainer", &AbstractAddLeaderBoardElement::leaderBoardContainer);
    }

    void AddElement() {
        // The list is a fresh value made for this call, so its rows can be moved from.
        for (LeaderBoardProfileData& row : leaderBoardElements()) {
            leaderBoard->AddElementToLeaderBoard(std::move(row), leaderBoardContainer);
        }
    }

protected:
    // Asked anew at each filling, so the rows follow the points of that moment.
    virtual LeaderBoardRows leaderBoardElements() const = 0;

    // Keeps the front of the list, so callers must put the wanted rows first.
    static LeaderBoardRows First(int count, LeaderBoardRows rows) {
        // A negative count becomes 0, as the cast would turn it into a huge size. The minimum
        // keeps resize from padding a short list with blank rows: a count of 3 leaves 2 rows at 2,
        // and 10 rows at 3.
        rows.resize(std::min(rows.size(), static_cast<std::size_t>(std::max(count, 0))));
        return rows;
    }

private:
    Ref<LeaderBoard> leaderBoard;
    Ref<LeaderBoardViewContainer> leaderBoardContainer;  // The rows' template.
};

class AddTopLeaderBoardElement final : public AbstractAddLeaderBoardElement {
public:
    static void Describe(Schema<AddTopLeaderBoardElement>& schema) {
        schema.Inherit<AbstractAddLeaderBoardElement>();
        schema.Field("elementNumber", &AddTopLeaderBoardElement::elementNumber);
    }

private:
    LeaderBoardRows leaderBoardElements() const override {
        Profiles table = UserBaseParser::LiveTable();
        // Must come before First, which would otherwise keep the first rows of an unsorted table.
        table.LeaderSort();
        return First(elementNumber, std::move(table.rows));
    }

    int elementNumber = 3;
};

/// Base of the adders of the rivals nearest to the player.
class AddNearLeaderBoardElement : public AbstractAddLeaderBoardElement {
public:
    static void Describe(Schema<AddNearLeaderBoardElement>& schema) {
        schema.Inherit<AbstractAddLeaderBoardElement>();
        schema.Field("parkourPointData", &AddNearLeaderBoardElement::parkourPointData);
        schema.Field("elementNumber", &AddNearLeaderBoardElement::elementNumber);
    }

protected:
    // The player's points, which divide the table into those behind and those ahead.
    Ref<GamePointData> parkourPointData;
    int elementNumber = 2;
};

/// Those level with the player or behind.
class AddBeforeLeaderBoardElement final : public AddNearLeaderBoardElement {
    LeaderBoardRows leaderBoardElements() const override {
        // First keeps the front, so the nearest rivals have to come first in what GetUsersBefore
        // returns. With fewer rivals than elementNumber, fewer rows are added.
        return First(elementNumber, UserBaseParser::LiveTable().GetUsersBefore(parkourPointData->Value()));
    }
};

/// Those ahead.
class AddAfterLeaderBoardElement final : public AddNearLeaderBoardElement {
    LeaderBoardRows leaderBoardElements() const override {
        // A player whom nobody is ahead of gets no rows from here.
        return First(elementNumber, UserBaseParser::LiveTable().GetUsersAfter(parkourPointData->Value()));
    }
};

// Brings exactly one row, built by PlayerRecords from the player's own data. DescribeRecords adds
// the fields of that second base to the schema.
class AddPlayerLeaderBoardElement final : public AbstractAddLeaderBoardElement, public PlayerRecords {
public:
    static void Describe(Schema<AddPlayerLeaderBoardElement>& schema) {
        schema.Inherit<AbstractAddLeaderBoardElement>();
        DescribeRecords(schema);
    }

private:
    LeaderBoardRows leaderBoardElements() const override { return {PlayerRow()}; }
};

/// Rebuilds a board each time it is enabled.
class LeaderBoardController final : public Component {
public:
    static void Describe(Schema<LeaderBoardController>& schema) {
        schema.Field("leaderBoard", &LeaderBoardController::leaderBoard);
        schema.Field("abstractAddLeaderBoardElements", &LeaderBoardController::abstractAddLeaderBoardElements);
        schema.Operation("SortLeaderBoard", &LeaderBoardController::SortLeaderBoard);
    }

    /// Orders every row of the scene among its siblings, highest first.
    void SortLeaderBoard() {
        // Takes in the rows of other boards in the scene too, not only those this controller made.
        auto leaderBoardViewContainers = Scene::FindAll<LeaderBoardViewContainer>();
        // Rows with equal points keep the order in which the scene returned them.
        std::ranges::stable_sort(leaderBoardViewContainers, std::greater(),
                                 [](const auto& row) { return row->Value().CurrentParkourPoint(); });
        for (const Ref<LeaderBoardViewContainer>& row : leaderBoardViewContainers) {
            // Moving each row to the end in turn leaves them in sorted order: points of 10, 30 and
            // 20 are moved as 30, 20, 10 and stay so. Siblings that are not rows end up in front.
            row->Owner().SetAsLastSibling();
        }
    }

private:
    void OnEnable() override {
        leaderBoard->Clear();
        for (const Ref<AbstractAddLeaderBoardElement>& adder : abstractAddLeaderBoardElements) {
            adder->AddElement();
        }
        // The views must exist and hold their rows before the sort, which reads the points back
        // from them.
        leaderBoard->CreateBoard();
        SortLeaderBoard();
    }

    Ref<LeaderBoard> leaderBoard;
    // The order here decides which pooled object a row gets; its place on screen comes from the
    // sort. Each adder fills the board in its own field, which must be this controller's board, or
    // its rows are neither cleared nor shown here.
    std::vector<Ref<AbstractAddLeaderBoardElement>> abstractAddLeaderBoardElements;
};

const Registration<LeaderBoard, AddTopLeaderBoardElement, AddBeforeLeaderBoardElement, AddAfterLeaderBoardElement,
                   AddPlayerLeaderBoardElement, LeaderBoardController>
    registration;

}  // namespace
}  // namespace game
