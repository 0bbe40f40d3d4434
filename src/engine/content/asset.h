#pragma once

#include <string>

#include "engine/content/content_files.h"
#include "engine/core/schema.h"

namespace engine {

/// Authored data that components share. It is loaded once, when first named, and lives for the run.
class DataAsset : public Object {
public:
    /// The last part of its path.
    std::string Name() const { return path.substr(path.rfind('/') + 1); }
    /// In the content, without an extension.
    std::string Path() const override { return path; }

    /// Its fields are read, and so are those of all that it refers to. Throw a DataError to refuse them.
    virtual void OnLoaded() {}
    /// For a type that Imports an extension: takes the file's bytes in place of fields. Throw if they are damaged.
    virtual void Import(std::string /*bytes*/, std::string_view /*extension*/) {}
    /// The same for a type that may read only parts of the file, now or later. By default it reads it whole.
    virtual void ImportFile(const ContentFile& file, std::string_view extension) { Import(file.Read(), extension); }

private:
    friend class Library;

    std::string path;
};

/// A ".txt" or ".xml" file.
class TextAsset final : public DataAsset {
public:
    static void Describe(Schema<TextAsset>& schema);

    const std::string& Text() const { return text; }

private:
    void Import(std::string bytes, std::string_view) override { text = std::move(bytes); }

    std::string text;
};

}  // namespace engine
