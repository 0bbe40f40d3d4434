/*
 * Damages sound input for robustness tests, drawing its choices from the caller's random stream.
 * Raw bytes are changed in place, whatever they mean. A JSON document is parsed, changed as a tree
 * and dumped again, so the result still parses; a zip has one of its files sent down that same
 * path and is then packed anew.
 */
#include "robustness/mutator.h"

#include <array>
#include <limits>

#include "engine/content/zip.h"
#include "engine/core/json.h"
#include "robustness/rounds.h"

namespace testing_support {
namespace {

using engine::Json;
using engine::RandomStream;

constexpr int kMostChanges = 4;
constexpr int kLongestPiece = 40;

// Range leaves out its upper end, so the result is a valid index; limit must be at least 1 and fit
// an int.
std::size_t Below(RandomStream& random, std::size_t limit) {
    return static_cast<std::size_t>(random.Range(0, static_cast<int>(limit)));
}

// The root itself is listed first, so the list is never empty. The pointers hold only until the
// tree changes, which is why each change collects them anew.
void Collect(Json& node, std::vector<Json*>& nodes) {
    nodes.push_back(&node);
    if (node.IsArray()) {
        for (Json& item : node.AsArray()) {
            Collect(item, nodes);
        }
    } else if (node.IsObject()) {
        for (auto& [name, member] : node.AsObject()) {
            Collect(member, nodes);
        }
    }
}

Json AwkwardValue(RandomStream& random) {
    // The cast comes before the shift because 1 << 40 would overflow an int; 1099511627776 fits no
    // 32-bit integer.
    return Pick(random, Json::Array{nullptr, true, 1e30, -1e300, 1e-30, 0.5, std::int64_t{1} << 40, Json::Array(),
                                    Json::Members(), Json::Array{nullptr}});
}

template <class Items>
void DropOne(Items& items, RandomStream& random) {
    if (!items.empty()) {
        items.erase(items.begin() + static_cast<std::ptrdiff_t>(Below(random, items.size())));
    }
}

void ChangeOneValue(Json& root, RandomStream& random) {
    std::vector<Json*> nodes;
    Collect(root, nodes);
    Json& node = *Pick(random, nodes);
    // Mostly the kind is kept, so that the change gets past the reader to the code behind it.
    if (constexpr float kChanceOfOtherKind = 0.3f; random.Value() < kChanceOfOtherKind) {
        // The new value is a finished temporary before the assignment, so a node can take a copy
        // of its own child or of the parent that holds it.
        node = random.Range(0, 2) == 0 ? AwkwardValue(random) : Json(*Pick(random, nodes));
    } else if (node.IsNumber()) {
        node = AwkwardInt(random);
    } else if (node.IsObject()) {
        DropOne(node.AsObject(), random);
    } else if (node.IsArray()) {
        DropOne(node.AsArray(), random);
    } else {
        node = AwkwardText(random);
    }
}

}  // namespace

std::string MutateBytes(std::string bytes, RandomStream& random) {
    // Makes one to four changes, but stops early once a cut at place 0 has left no bytes to pick
    // from.
    for (int left = random.Range(1, kMostChanges + 1); left > 0 && !bytes.empty(); --left) {
        const std::size_t place = Below(random, bytes.size());
        const std::size_t length = 1 + Below(random, kLongestPiece);
        // Only the picked change runs. A piece may reach past the end, as erase and substr stop
        // there: place 8 of 10 bytes with length 40 removes two.
        const std::array<std::function<void()>, 6> changes{
            [&] { bytes[place] ^= static_cast<char>(1 << random.Range(0, 8)); },
            [&] { bytes[place] = static_cast<char>(random.Bits()); },
            [&] { bytes.erase(place, length); },
            [&] { bytes.insert(place, bytes.substr(Below(random, bytes.size()), length)); },
            [&] { bytes.insert(place, AwkwardText(random)); },
            [&] { bytes.resize(place); }};
        Pick(random, changes)();
    }
    return bytes;
}

std::string MutateJson(std::string_view document, RandomStream& random) {
    Json root = Json::ParseAuthored(document, "the sound document");
    for (int left = random.Range(1, kMostChanges + 1); left > 0; --left) {
        ChangeOneValue(root, random);
    }
    return root.Dump();
}

int AwkwardInt(RandomStream& random) {
    using Limits = std::numeric_limits<int>;
    return Pick(random, std::array{0, 1, -1, 2, 7, 31, 9999, -9999, 1'000'000, Limits::max(), Limits::min()});
}

std::string AwkwardText(RandomStream& random) {
    constexpr std::size_t kLong = 5000;
    // The zero byte is built by count because the literal "\0" would become an empty string.
    return Pick(random, std::vector<std::string>{"",
                                                 " ",
                                                 "x",
                                                 "-1",
                                                 "1e39",
                                                 "NaN",
                                                 "0,5",
                                                 "99999999999999999999",
                                                 "{0}",
                                                 "{9",
                                                 "[",
                                                 "[none]",
                                                 "<color=",
                                                 "</b>",
                                                 "<size=99999>W",
                                                 "../..",
                                                 "走Ж",
                                                 "\n",
                                                 std::string(1, '\0'),
                                                 std::string(kLong, 'W'),
                                                 std::string(kLong, '[')});
}

std::string MutateZippedJson(std::string_view archive, engine::RandomStream& random) {
    engine::ZipFiles files = engine::ReadZip(archive);
    // This refers into files, so the assignment below changes what gets packed. The archive must
    // hold a file, and the picked one must parse as JSON.
    std::string& text = std::next(files.begin(), random.Range(0, static_cast<int>(files.size())))->second;
    text = MutateJson(text, random);
    return engine::WriteZip(files);
}

}  // namespace testing_support
