// Json to and from text. The only file that sees the JSON library, whose header is slow to compile.

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/core/json.h"

namespace engine {
namespace {

using Library = nlohmann::ordered_json;

// Values are copied and deleted recursively, so a hostile text must not nest without bound.
constexpr std::size_t kDeepestNesting = 200;
// Beyond this many members an object finds repeated names by hash.
constexpr std::size_t kMostMembersScanned = 64;

/// Feeds the parser and keeps the line of the last character that was not white space.
struct LineCountingIterator {
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    const char* at;
    // Points into the Builder, so that the line is known there while the parse runs.
    int* tokenLine;
    int line = 1;

    reference operator*() const { return *at; }
    bool operator==(const LineCountingIterator& other) const { return at == other.at; }
    LineCountingIterator& operator++() {
        // A line break raises only the private count. The parser must read one character past a
        // number to find its end, so for `1` and a line break it has passed the break when it
        // reports the number, yet `*tokenLine` still names the number's line.
        if (*at == '\n') {
            ++line;
        } else if (*at != ' ') {
            *tokenLine = line;
        }
        ++at;
        return *this;
    }
};

/// Receives the parser's calls, whose names are the library's.
class Builder {
public:
    Builder(std::string_view file, bool authored) : place{std::make_shared<std::string>(file), 1}, authored(authored) {}

    Json Build(std::string_view text) {
        // Problems leave as exceptions from Fail, so the returned flag is ignored. The `true`
        // refuses text after the value, and `authored` lets comments through.
        Library::sax_parse(LineCountingIterator{text.data(), &place.line},
                           LineCountingIterator{text.data() + text.size(), &place.line}, this,
                           Library::input_format_t::json, true, authored);
        return std::move(root);
    }

    bool null() { return Put(nullptr); }
    bool boolean(bool flag) { return Put(flag); }
    bool number_integer(std::int64_t number) { return Put(number); }
    bool number_unsigned(std::uint64_t number) {
        // From 2^63 up a number no longer fits the signed type and becomes a double, which may
        // round it.
        return std::in_range<std::int64_t>(number) ? Put(static_cast<std::int64_t>(number))
                                                   : Put(static_cast<double>(number));
    }
    bool number_float(double number, const std::string&) { return Put(number); }
    bool string(std::string& text) { return Put(std::move(text)); }
    bool binary(Library::binary_t&) { return false; }
    bool start_object(std::size_t) { return Open(Json::Members()); }
    bool start_array(std::size_t) { return Open(Json::Array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    // Chooses the slot that Attach fills next. A new name is appended with a placeholder value. A
    // repeated one fails in authored text and otherwise keeps its first position but takes the
    // last value: {"a":1,"b":2,"a":3} gives a = 3, then b = 2.
    bool key(std::string& name) {
        Container& object = open.back();
        Json::Members& members = object.json.AsObject();
        object.member = IndexOf(object, name);
        if (object.member == members.size()) {
            members.emplace_back(std::move(name), Json());
        } else if (authored) {
            Fail(fmt::format("\"{}\" is given twice", name));
        }
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const std::exception& error) {
        // A syntax error's message opens with the library's code and position, up to the first
        // colon; Fail puts file and line there instead. A message without such a colon is kept
        // whole.
        const std::string_view message = error.what();
        const std::size_t reason = message.find(": ");
        Fail(reason == std::string_view::npos ? message : message.substr(reason + 2));
    }

private:
    struct Container {
        Json json;
        std::size_t member = 0;  // The one whose value comes next.
        std::unordered_map<std::string, std::size_t> lateMembers;
    };

    // Gives the member's index, or `members.size()` for a new name. From 64 members on, a new name
    // is also entered in `lateMembers` under that index, so the caller must append it at once: the
    // 65th name is entered as 64, and a repeat finds 64 there.
    static std::size_t IndexOf(Container& object, const std::string& name) {
        const Json::Members& members = object.json.AsObject();
        for (std::size_t index = 0; index < std::min(members.size(), kMostMembersScanned); ++index) {
            if (members[index].first == name) {
                return index;
            }
        }
        return members.size() < kMostMembersScanned
                   ? members.size()
                   : object.lateMembers.try_emplace(name, members.size()).first->second;
    }

    [[noreturn]] void Fail(std::string_view problem) const {
        throw DataError(fmt::format("{}:{}: {}", *place.file, place.line, problem));
    }

    bool Open(Json container) {
        if (open.size() == kDeepestNesting) {
            Fail("values are nested too deeply");
        }
        // Set on opening, so that the container bears the line of its opening bracket and not of
        // its closing one.
        container.SetPlace(place);
        open.emplace_back().json = std::move(container);
        return true;
    }

    bool Close() {
        Json container = std::move(open.back().json);
        // Popped before Attach, which takes the last open container for the parent.
        open.pop_back();
        return Attach(std::move(container));
    }

    bool Put(Json value) {
        value.SetPlace(place);
        return Attach(std::move(value));
    }

    bool Attach(Json value) {
        if (open.empty()) {
            root = std::move(value);
        } else if (Container& parent = open.back(); parent.json.IsArray()) {
            parent.json.AsArray().push_back(std::move(value));
        } else {
            // The index still holds after a nested container has closed, as each container keeps
            // its own `member`.
            parent.json.AsObject()[parent.member].second = std::move(value);
        }
        return true;
    }

    JsonPlace place;
    bool authored;
    std::vector<Container> open;
    Json root;
};

Library ToLibrary(const Json& json) {
    if (json.IsArray()) {
        // Made explicitly as an array, since a default Library is null and an empty array would be
        // lost.
        Library items = Library::array();
        for (const Json& item : json.AsArray()) {
            items.push_back(ToLibrary(item));
        }
        return items;
    }
    if (json.IsObject()) {
        Library::object_t members;
        members.reserve(json.AsObject().size());
        for (const auto& [name, member] : json.AsObject()) {
            members.emplace_back(name, ToLibrary(member));
        }
        return members;
    }
    if (json.IsNumber()) {
        return json.IsInteger() ? Library(json.AsInt64()) : Library(json.AsDouble());
    }
    if (json.IsString()) {
        return json.AsString();
    }
    return json.IsBool() ? Library(json.AsBool()) : Library();
}

}  // namespace

Json Json::Parse(std::string_view text, std::string_view file) {
    return Builder(file, false).Build(text);
}

Json Json::ParseAuthored(std::string_view text, std::string_view file) {
    return Builder(file, true).Build(text);
}

std::string Json::Dump(int indent) const {
    // Bytes that are not valid UTF-8 are written as the replacement character, where the library's
    // default would throw.
    return ToLibrary(*this).dump(indent, ' ', false, Library::error_handler_t::replace);
}

}  // namespace engine
