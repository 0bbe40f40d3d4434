#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

/// Bad data. The message names the file and the line where they are known.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Where a value was written.
struct JsonPlace {
    std::shared_ptr<const std::string> file;
    int line = 0;
};

/// A JSON value. Objects keep the order of their members. Asking for the wrong kind throws a DataError.
class Json {
public:
    using Array = std::vector<Json>;
    using Member = std::pair<std::string, Json>;
    using Members = std::vector<Member>;

    Json() = default;
    Json(std::nullptr_t) {}
    Json(bool flag) : value(flag) {}
    Json(int number) : value(std::int64_t{number}) {}
    Json(std::int64_t number) : value(number) {}
    Json(float number);
    Json(double number) : value(number) {}
    Json(const char* text) : value(std::string(text)) {}
    Json(std::string text) : value(std::move(text)) {}
    Json(Array items) : value(std::move(items)) {}
    Json(Members members) : value(std::move(members)) {}
    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();

    /// Reads strict JSON; of two members of one name the last holds. `file` only serves messages.
    static Json Parse(std::string_view text, std::string_view file = "JSON text");
    /// Reads a hand-written file: comments are allowed, and a repeated member is an error.
    static Json ParseAuthored(std::string_view text, std::string_view file);
    /// Compact when `indent` is negative.
    std::string Dump(int indent = -1) const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(value); }
    bool IsBool() const { return std::holds_alternative<bool>(value); }
    bool IsInteger() const { return std::holds_alternative<std::int64_t>(value); }
    bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(value); }
    bool IsString() const { return std::holds_alternative<std::string>(value); }
    bool IsArray() const { return std::holds_alternative<Array>(value); }
    bool IsObject() const { return std::holds_alternative<Members>(value); }

    bool AsBool() const;
    int AsInt() const;
    std::int64_t AsInt64() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsString() const;
    const Array& AsArray() const;
    Array& AsArray();
    const Members& AsObject() const;
    Members& AsObject();

    /// The member of that name; null when there is none or this is no object.
    const Json* Find(std::string_view name) const;
    Json* Find(std::string_view name);
    /// The member of that name; throws when there is none.
    const Json& At(std::string_view name) const;
    /// Replaces or appends a member. A null value becomes an object first.
    Json& Set(std::string_view name, Json member);
    void Erase(std::string_view name);

    /// Throws a DataError that gives this value's place and the problem.
    [[noreturn]] void Fail(std::string_view problem) const;
    const JsonPlace& Place() const { return place; }
    void SetPlace(JsonPlace where) { place = std::move(where); }

    bool operator==(const Json& other) const;

private:
    template <class T>
    const T& Expect(std::string_view kind) const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Members> value;
    JsonPlace place;
};

}  // namespace engine
