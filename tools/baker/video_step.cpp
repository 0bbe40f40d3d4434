/*
 * Makes a job for each film recipe in the content folder. VideoJobs reads the recipe early, just
 * to list the files that the job depends on; the job itself runs MakeVideo, which builds the Film
 * from the recipe, performs the score and encodes both.
 */
#include "baker/sound/score_recipe.h"
#include "baker/steps.h"
#include "baker/video/ogg_encoder.h"

namespace baker {
namespace {

namespace fs = std::filesystem;

/// A key keeps what it does not mention from the one before it.
std::vector<Key> ReadKeys(const Json& json) {
    std::vector<Key> keys;
    for (const Json& item : json.AsArray()) {
        Key key = keys.empty() ? Key() : keys.back();
        // This describes the way to one key alone, so it is not inherited, unlike the rest. After
        // a key with opacity 0.5, one that gives only a time still has 0.5 but eases in.
        key.steady = false;
        Fields fields(item);
        key.time = fields.At("time").AsFloat();
        fields.Read("position", key.position);
        fields.Read("scale", key.scale);
        fields.Read("angle", key.angle);
        fields.Read("opacity", key.opacity);
        fields.Read("steady", key.steady);
        fields.Finish();
        // KeyAt searches the keys by time and divides by the gap between two of them, so equal
        // times are refused too.
        if (!keys.empty() && key.time <= keys.back().time) {
            item.Fail("a key must be later than the one before it");
        }
        keys.push_back(key);
    }
    return keys;
}

Layer ReadLayer(const Json& json, const fs::path& folder) {
    Fields fields(json);
    Layer layer;
    // A layer with a text is lettered; without one it must name a picture, relative to the
    // recipe's folder.
    if (const Json* text = fields.Find("text")) {
        glm::vec3 colour(1);
        fields.Read("colour", colour);
        layer.picture = Letter(text->AsString(), fields.At("height").AsInt(), colour);
    } else {
        layer.picture = LoadPicture(folder / fields.At("picture").AsString());
    }
    layer.keys = ReadKeys(fields.At("keys"));
    fields.Finish();
    return layer;
}

std::string MakeVideo(const Json& recipe, const fs::path& folder, const fs::path& orchestra) {
    Fields fields(recipe);
    Film film;
    fields.Read("size", film.size);
    fields.Read("framesPerSecond", film.framesPerSecond);
    film.seconds = fields.At("seconds").AsFloat();
    for (const Json& layer : fields.At("layers").AsArray()) {
        film.layers.push_back(ReadLayer(layer, folder));
    }
    Fields music(fields.At("soundtrack"));
    const Score score = ReadScore(music, ReadRecipe(orchestra));
    music.Finish();
    fields.Finish();

    Signal soundtrack = Perform(score);
    // Cuts the music at the film's end or fills up with silence, so that both streams last equally
    // long before TrimTail works on the end.
    soundtrack.resize(SampleCount(film.seconds), glm::vec2(0));
    TrimTail(soundtrack);
    return EncodeVideo(film, soundtrack);
}

}  // namespace

std::vector<Job> VideoJobs(const fs::path& content) {
    std::vector<Job> jobs;
    for (const fs::path& file : FindFiles(content, ".film.json")) {
        const Json recipe = ReadRecipe(file);
        const fs::path folder = file.parent_path();
        const fs::path orchestra = content / kOrchestraFile;
        // The job runs after this loop has moved on, so it captures copies.
        Job job{.output = BakedName(content, file, ".ogv"), .inputs = {file, orchestra}, .make = [=] {
                    return MakeVideo(recipe, folder, orchestra);
                }};
        // These paths must be built as in ReadLayer. A new kind of file used there belongs in this
        // list as well.
        for (const Json& layer : recipe.At("layers").AsArray()) {
            if (const Json* picture = layer.Find("picture")) {
                job.inputs.push_back(folder / picture->AsString());
            }
        }
        jobs.push_back(std::move(job));
    }
    return jobs;
}

}  // namespace baker
