/*
 * Finds, loads and keeps assets and templates by path. Find looks for an imported file first and
 * then for authored JSON, and each new object goes through Keep before its contents are read, so
 * references can lead back to it. Reading fields calls Resolve, which may load further assets
 * inside the same outer load. AllOrNothing surrounds it all: the outermost call announces the new
 * assets, and a failure removes whatever was added since the failing call began.
 */
#include "engine/content/library.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/content/content_files.h"
#include "engine/content/tree_loader.h"
#include "engine/core/log.h"
#include "engine/scene/component.h"

namespace engine {
namespace {

/// In a collection, "#name" is another of its entries.
class AssetContext final : public ReadContext {
public:
    explicit AssetContext(std::string folder) : folder(std::move(folder)) {}

    bool Strict() const override { return true; }

    Object* Resolve(const Json& reference, const WantedType& wanted) override {
        if (!reference.IsString() || !reference.AsString().starts_with('#')) {
            return Service<Library>().Resolve(reference, wanted, *this);
        }
        // In the folder "items", "#sword" becomes "items/sword". It takes over the place of the
        // original reference, so that errors point to what was written.
        Json sibling(folder + "/" + reference.AsString().substr(1));
        sibling.SetPlace(reference.Place());
        return Service<Library>().Resolve(sibling, wanted, *this);
    }

private:
    std::string folder;
};

struct Importer {
    const TypeInfo* type;
    std::string extension;
};

// The list of all importers is built once. Whether one suits is tested on a fresh instance, since
// `accepts` judges an object and not a type.
std::vector<Importer> ImportersOf(const WantedType& wanted) {
    static const std::vector<Importer> all = [] {
        std::vector<Importer> importers;
        for (const TypeInfo* type : TypeInfo::All()) {
            for (const std::string& extension : type->Extensions()) {
                importers.push_back({type, extension});
            }
        }
        return importers;
    }();
    std::vector<Importer> importers = all;
    std::erase_if(importers, [&](const Importer& importer) { return !wanted.accepts(*importer.type->Create()); });
    return importers;
}

// True if the wanted type itself imports files. Resolve then logs a failure and gives null, where
// for other types it lets the error through.
bool IsMedium(const WantedType& wanted) {
    const TypeInfo* type = TypeInfo::Named(ClassName(*wanted.type));
    return type && !type->Extensions().empty();
}

// "items/sword" gives "items"; a path without a slash gives an empty string.
std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash);
}

}  // namespace

Object* Library::Find(const std::string& path, const WantedType& wanted) {
    Object* found = nullptr;
    AllOrNothing([&] {
        // Imported files first: a baked one may bear the name of its recipe.
        found = FindImported(path, wanted);
        if (Object* authored = found ? nullptr : FindAuthored(path)) {
            found = PartOf(*authored, wanted);
        }
    });
    return found;
}

Object* Library::Resolve(const Json& reference, const WantedType& wanted, ReadContext& context) {
    const std::string wantedName = ClassName(*wanted.type);
    if (reference.IsObject()) {
        const JsonPlace& place = reference.Place();
        // An asset written in place has no path, so the file and line where it stands serve as its
        // key.
        Object& asset =
            LoadAsset(fmt::format("{}:{}", place.file ? *place.file : "", place.line), reference, wantedName, context);
        if (!wanted.accepts(asset)) {
            reference.Fail(fmt::format("expected a {}, found a {}", wantedName, asset.Type().Name()));
        }
        return &asset;
    }
    try {
        if (Object* found = Find(reference.AsString(), wanted)) {
            return found;
        }
        reference.Fail(fmt::format("there is no {} at \"{}\"", wantedName, reference.AsString()));
    } catch (const DataError& error) {
        if (!IsMedium(wanted)) {
            throw;
        }
        Log::Error(error.what());
        return nullptr;
    }
}

void Library::TieTo(const Object& asset, const Object& holder) {
    // The asset must be one that the library keeps. The search runs from the back, where the
    // newest entries are.
    const auto isAsset = [&](const Entry& entry) { return entry.object.get() == &asset; };
    std::find_if(entries.rbegin(), entries.rend(), isAsset)->holder = holder.Life();
}

void Library::DropOrphans() {
    std::erase_if(entries, [this](const Entry& entry) {
        // An entry that was never tied to a holder stays; a tied one goes once its holder is dead.
        const bool isOrphan = entry.holder.Bound() && !entry.holder.Alive();
        if (isOrphan) {
            byKey.erase(entry.key);
        }
        return isOrphan;
    });
}

const Json* Library::Document(const std::string& path) {
    if (const auto parsed = documents.find(path); parsed != documents.end()) {
        return &parsed->second;
    }
    const std::string file = path + ".json";
    const std::optional<std::string> text = ContentFiles::Read(file);
    // Only files that exist are remembered, so a source mounted later can still supply one that
    // was missing.
    return text ? &documents.emplace(path, Json::ParseAuthored(*text, file)).first->second : nullptr;
}

const Json* Library::Collection(const std::string& path) {
    const Json* document = Document(path);
    return document ? document->Find("assets") : nullptr;
}

void Library::ForgetDocument(std::string_view file) {
    const auto parsed = documents.find(file.substr(0, file.rfind(".json")));
    if (parsed != documents.end()) {
        // Moved aside and not destroyed, because pointers that Document handed out may still be in
        // use. Extracting a node leaves its address as it was.
        forgotten.push_back(documents.extract(parsed));
    }
}

void Library::AllOrNothing(const std::function<void()>& load) {
    const std::size_t before = entries.size();
    ++depth;
    try {
        load();
        // Nested loads leave this to the outermost one, when all fields are read. The depth is
        // still 1 while OnLoaded runs, so loads started there count as nested and cannot announce
        // on their own.
        if (depth == 1) {
            AnnounceLoaded();
        }
        --depth;
    } catch (...) {
        --depth;
        // Entries are only appended during a load, so those past the old size are the ones it
        // added. If an outer load catches the error, it keeps what it had before.
        for (; entries.size() > before; entries.pop_back()) {
            byKey.erase(entries.back().key);
        }
        throw;
    }
}

void Library::AnnounceLoaded() {
    // OnLoaded may load more assets, which join the list anew, so this repeats until a pass adds
    // none.
    while (!unannounced.empty()) {
        for (const Ref<DataAsset>& asset : std::exchange(unannounced, {})) {
            try {
                // Empty for an asset that a failed nested load has removed again.
                if (asset) {
                    asset->OnLoaded();
                }
            } catch (const std::exception& error) {
                throw DataError(fmt::format("{}: {}", asset->Path(), error.what()));
            }
        }
    }
}

Object* Library::FindAuthored(const std::string& path) {
    if (const auto loaded = byKey.find(path); loaded != byKey.end()) {
        return loaded->second;
    }
    const std::string folder = FolderOf(path);
    AssetContext context(folder);
    if (const Json* document = Document(path)) {
        if (document->Find("assets")) {
            // A collection is no asset itself; its entries are reached by their own paths.
            return nullptr;
        }
        return document->Find("type") ? &LoadAsset(path, *document, "", context) : &LoadTemplate(path);
    }
    // "items/sword" without a file of its own is the entry "sword" in the collection "items". A
    // file of that path would have come first.
    const Json* collection = folder.empty() ? nullptr : Collection(folder);
    const Json* entry = collection ? collection->Find(path.substr(folder.size() + 1)) : nullptr;
    if (!entry) {
        return nullptr;
    }
    // An entry without a "type" takes the one given for its whole collection.
    const Json* sharedType = Document(folder)->Find("type");
    return &LoadAsset(path, *entry, sharedType ? sharedType->AsString() : "", context);
}

Object* Library::FindImported(const std::string& path, const WantedType& wanted) {
    for (const auto& [type, extension] : ImportersOf(wanted)) {
        // The key includes the extension, so an image "ui/icon.png" and an authored "ui/icon" can
        // both be kept. The asset's own path leaves it out.
        const std::string file = path + extension;
        if (const auto loaded = byKey.find(file); loaded != byKey.end()) {
            return loaded->second;
        }
        if (const std::optional<ContentFile> opened = ContentFiles::Open(file)) {
            auto& asset = dynamic_cast<DataAsset&>(Keep(file, type->Create()));
            asset.path = path;
            try {
                asset.ImportFile(*opened, extension);
            } catch (const std::exception& error) {
                throw DataError(fmt::format("{}: {}", file, error.what()));
            }
            unannounced.emplace_back(asset);
            return &asset;
        }
    }
    return nullptr;
}

Object& Library::LoadTemplate(const std::string& path) {
    // Kept before its fields are read, so that what they name can name it in turn.
    TreeLoader loader(path);
    Object& root = Keep(path, loader.CreateObjects());
    loader.ReadFields();
    return root;
}

Object& Library::LoadAsset(const std::string& path, const Json& json, const std::string& defaultType,
                           ReadContext& context) {
    const Json* named = json.Find("type");
    const std::string& typeName = named ? named->AsString() : defaultType;
    const TypeInfo* type = TypeInfo::Named(typeName);
    // An unknown type and one that is no DataAsset both end as null here and are refused alike.
    std::unique_ptr<Object> created = type ? type->Create() : nullptr;
    auto* asset = dynamic_cast<DataAsset*>(created.get());
    if (!asset) {
        (named ? *named : json)
            .Fail(named ? fmt::format("\"{}\" is no type of asset", typeName) : "\"type\" is missing");
    }
    asset->path = path;
    // Kept before its fields are read, so a reference back to this path finds it instead of
    // loading it again.
    Keep(path, std::move(created));
    // A copy, because the document stays in the library and "type" is not one of the asset's
    // fields.
    Json fields = json;
    fields.Erase("type");
    type->Read(TypeInfo::InstanceOf(*asset), fields, context);
    unannounced.emplace_back(asset);
    return *asset;
}

Object& Library::Keep(const std::string& key, std::unique_ptr<Object> object) {
    // The pointer is taken before the next line moves the ownership into `entries`; `byKey` only
    // refers to the object.
    byKey[key] = object.get();
    return *entries.emplace_back(Entry{key, std::move(object)}).object;
}

}  // namespace engine
