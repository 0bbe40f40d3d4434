#pragma once

#include <filesystem>
#include <glm/glm.hpp>
#include <set>
#include <string>

#include "engine/core/enum_names.h"
#include "engine/core/json.h"

namespace baker {

using engine::Json;

/// Throws an error that names the file and the line.
Json ReadRecipe(const std::filesystem::path& file);

/// The recipe `content/FOLDER/NAME.KIND.json` is baked to `FOLDER/NAME` with this extension.
std::filesystem::path BakedName(const std::filesystem::path& content, const std::filesystem::path& recipe,
                                std::string_view extension);

void ReadValue(const Json& json, bool& value);
void ReadValue(const Json& json, int& value);
void ReadValue(const Json& json, float& value);
/// A long text may be written as a list of lines, which are joined with spaces.
void ReadValue(const Json& json, std::string& value);

template <glm::length_t Size, class Number>
void ReadValue(const Json& json, glm::vec<Size, Number>& value) {
    if (json.AsArray().size() != Size) {
        json.Fail("expected " + std::to_string(Size) + " numbers");
    }
    for (glm::length_t index = 0; index < Size; ++index) {
        ReadValue(json.AsArray()[static_cast<std::size_t>(index)], value[index]);
    }
}

template <class Enum>
requires std::is_enum_v<Enum>
void ReadValue(const Json& json, Enum& value) {
    const std::optional<Enum> member = engine::ParseEnum<Enum>(json.AsString());
    if (!member) {
        json.Fail("unknown name \"" + json.AsString() + "\"");
    }
    value = *member;
}

/// Reads the members of one object of a recipe. (The engine's schemas would tie the baker to most of its core.)
class Fields {
public:
    explicit Fields(const Json& json) : object(json) {}

    /// Null if there is no such member.
    const Json* Find(const std::string& name);
    /// Throws if there is no such member.
    const Json& At(const std::string& name);

    /// Leaves `value` as it is if there is no such member.
    template <class Value>
    void Read(const std::string& name, Value& value) {
        if (const Json* member = Find(name)) {
            ReadValue(*member, value);
        }
    }

    /// Throws if the object has a member that nobody asked for.
    void Finish() const;

private:
    const Json& object;
    std::set<std::string> asked;
};

}  // namespace baker
