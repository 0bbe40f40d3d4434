/*
 * Reads recipes, converts their values, and keeps track of which fields a step has asked for, so
 * that a misspelt one is reported.
 */
#include "baker/recipe.h"

#include "baker/bakery.h"
#include "engine/platform/files.h"

namespace baker {

Json ReadRecipe(const std::filesystem::path& file) {
    return Json::ParseAuthored(engine::ReadWholeFile(file), file.string());
}

std::filesystem::path BakedName(const std::filesystem::path& content, const std::filesystem::path& recipe,
                                std::string_view extension) {
    // Drops ".json", then swaps the kind for the extension: "content/ui/menu.atlas.json" with
    // ".png" becomes "ui/menu.png".
    return recipe.lexically_relative(content).replace_extension().replace_extension(extension);
}

void ReadValue(const Json& json, bool& value) {
    value = json.AsBool();
}

void ReadValue(const Json& json, int& value) {
    value = json.AsInt();
}

void ReadValue(const Json& json, float& value) {
    value = json.AsFloat();
}

void ReadValue(const Json& json, std::string& value) {
    if (!json.IsArray()) {
        value = json.AsString();
        return;
    }
    value.clear();
    for (const Json& line : json.AsArray()) {
        // The space goes before each line except while the text is still empty.
        value += (value.empty() ? "" : " ") + line.AsString();
    }
}

const Json* Fields::Find(const std::string& name) {
    // Noted even if the member is missing, so an optional field counts as known.
    asked.insert(name);
    return object.Find(name);
}

const Json& Fields::At(const std::string& name) {
    asked.insert(name);
    return object.At(name);
}

// Call it after all reads, or fields still to be read are taken for unknown ones.
void Fields::Finish() const {
    for (const auto& [name, member] : object.AsObject()) {
        if (!asked.contains(name)) {
            member.Fail("unknown field \"" + name + "\"");
        }
    }
}

}  // namespace baker
