/*
 * Joins the translation files into one XML table with a single job. Each file is parsed to check
 * its structure, but its content is then cut from the raw text, so spacing and escapes arrive as
 * they were written. The checks are part of the job, so a malformed file throws when the job runs.
 */
#include <fmt/format.h>

#include "baker/steps.h"
#include "engine/platform/files.h"
#include "engine/platform/xml.h"

namespace baker {
namespace {

namespace fs = std::filesystem;

/// What stands between the tags of the file's one `element`, as written. Throws if the file is malformed.
std::string InsideOf(const fs::path& file, std::string_view element) {
    const std::string text = engine::ReadWholeFile(file);
    const engine::XmlElement document = engine::ParseXml(text, file.string());
    const std::string opening = fmt::format("<{}>", element);
    // Looks for the bare tag, so an outer element with attributes is refused.
    const std::size_t start = text.find(opening);
    const std::size_t end = text.rfind(fmt::format("</{}>", element));
    if (document.children.size() != 1 || !document.FindLast(element) || start == text.npos || end == text.npos) {
        throw std::runtime_error(fmt::format("{}: expected one {} around everything", file.string(), opening));
    }
    // Only lines of text are checked this closely; the children of `Languages` pass as they are.
    for (const engine::XmlElement& child : document.children.front().children) {
        if (element == "Text" && (child.name != "Line" || !child.attributes.contains("text"))) {
            throw std::runtime_error(fmt::format("{}: expected only <Line text=\"KEY\"> in <Text>", file.string()));
        }
    }
    // In "<Text>ab</Text>" `start` is 0, `end` is 8 and the tag has 6 characters, which leaves the
    // 2 between.
    return text.substr(start + opening.size(), end - start - opening.size());
}

}  // namespace

std::vector<Job> TranslationJobs(const fs::path& content) {
    const fs::path languages = content / "translations" / "languages.xml";
    const std::vector<fs::path> inputs = FindFiles(content / "translations", ".xml");
    // Captures copies, since it runs after this function has returned.
    const auto assemble = [languages, inputs] {
        std::string lines;
        for (const fs::path& input : inputs) {
            // The list of languages has its own place in the table. The other files follow in the
            // order of `inputs`, and a key found in two of them is kept twice.
            lines += input == languages ? "" : InsideOf(input, "Text");
        }
        return fmt::format("<body>\n<Languages>{}</Languages>\n<Text>{}</Text>\n</body>\n",
                           InsideOf(languages, "Languages"), lines);
    };
    return inputs.empty() ? std::vector<Job>() : std::vector<Job>{{"resources/loc.xml", inputs, assemble}};
}

}  // namespace baker
