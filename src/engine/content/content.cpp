/*
 * Answers lookups by content path through the Library. LoadAs turns a missing object into a
 * DataError, while TryLoadAs gives null for it and logs a DataError instead of passing it on.
 */
#include "engine/content/content.h"

#include <fmt/format.h>

#include <set>

#include "engine/content/content_files.h"
#include "engine/content/library.h"
#include "engine/core/log.h"

namespace engine {

void TextAsset::Describe(Schema<TextAsset>& schema) {
    schema.Imports(".txt");
    schema.Imports(".xml");
}

Ref<Object> Content::LoadAs(std::string_view path, const WantedType& wanted) {
    Object* found = Service<Library>().Find(std::string(path), wanted);
    if (!found) {
        throw DataError(fmt::format("{}: there is no {} at this path", path, ClassName(*wanted.type)));
    }
    return found;
}

Ref<Object> Content::TryLoadAs(std::string_view path, const WantedType& wanted) {
    try {
        return Service<Library>().Find(std::string(path), wanted);
    } catch (const DataError& error) {
        Log::Error(error.what());
        return nullptr;
    }
}

std::vector<std::string> Content::List(std::string_view folder) {
    // The set sorts the paths and joins duplicates: "hero.png" and "hero.json" both become "hero",
    // and an entry of the folder's collection may share that name too.
    std::set<std::string> paths;
    for (const std::string& file : ContentFiles::List(folder)) {
        paths.insert(fmt::format("{}/{}", folder, file.substr(0, file.rfind('.'))));
    }
    if (const Json* entries = Service<Library>().Collection(std::string(folder))) {
        for (const auto& [name, entry] : entries->AsObject()) {
            paths.insert(fmt::format("{}/{}", folder, name));
        }
    }
    return {paths.begin(), paths.end()};
}

namespace {

const Registration<TextAsset> registration;

}  // namespace
}  // namespace engine
