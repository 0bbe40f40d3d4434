/*
 * Brings a folder of baked files in line with a list of jobs, working only where something has
 * changed. Bake turns down duplicate outputs and reads the ledger of the last run. Parallel
 * workers then compare each job's fingerprint with that ledger and make the file if needed. Back
 * on one thread, their outcomes become the report and the new ledger, which is written last.
 */
#include "baker/bakery.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <thread>

#include "engine/platform/files.h"

namespace baker {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kLedgerName = ".ledger";

/// For each baked file, the fingerprint of what it was made from. Contents count, not dates, which a checkout changes.
using Ledger = std::map<fs::path, std::size_t>;

struct Outcome {
    std::size_t fingerprint = 0;
    bool made = false;
    std::string error;
};

// A missing ledger fails the first read and gives an empty map, so every job is made. Paths are
// streamed in quotes both ways, so names with spaces survive.
Ledger ReadLedger(const fs::path& bakedRoot) {
    Ledger ledger;
    std::ifstream stream(bakedRoot / kLedgerName);
    fs::path output;
    std::size_t fingerprint = 0;
    while (stream >> output >> fingerprint) {
        ledger[output] = fingerprint;
    }
    return ledger;
}

void WriteLedger(const fs::path& bakedRoot, const Ledger& ledger) {
    std::ostringstream text;
    for (const auto& [output, fingerprint] : ledger) {
        text << output << ' ' << fingerprint << '\n';
    }
    engine::WriteWholeFile(bakedRoot / kLedgerName, text.str());
}

// Covers the version and each input's path and contents, as in "v\na.json 17\nb.png 42". Renaming,
// adding or reordering inputs therefore counts as a change too.
std::size_t Fingerprint(const Job& job, std::string_view version) {
    const std::hash<std::string> hash;
    std::string summary(version);
    for (const fs::path& input : job.inputs) {
        summary += fmt::format("\n{} {}", input.string(), hash(engine::ReadWholeFile(input)));
    }
    return hash(summary);
}

Outcome Run(const Job& job, const fs::path& bakedRoot, std::string_view version, const Ledger& ledger) {
    try {
        const std::size_t fingerprint = Fingerprint(job, version);
        const auto entry = ledger.find(job.output);
        // A matching fingerprint isn't enough: a baked file that has been deleted is made again.
        const bool current =
            entry != ledger.end() && entry->second == fingerprint && fs::exists(bakedRoot / job.output);
        if (!current) {
            engine::WriteWholeFile(bakedRoot / job.output, job.make());
        }
        return {.fingerprint = fingerprint, .made = !current, .error = {}};
    } catch (const std::exception& error) {
        // Errors are returned as text because an exception that left a worker thread would end the
        // program.
        const std::string recipe = job.inputs.empty() ? "nothing" : job.inputs.front().string();
        return {.error = fmt::format("{} (from {}): {}", job.output.string(), recipe, error.what())};
    }
}

void ForEachInParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    // Each worker takes the next free index, so each index is worked once, in no fixed order. The
    // counter is declared before the threads, whose destructors join them, so it outlives them and
    // the function returns when all work is done.
    std::atomic<std::size_t> next = 0;
    // hardware_concurrency may return 0 if the number is unknown.
    std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers) {
        worker = std::jthread([&] {
            for (std::size_t index = next++; index < count; index = next++) {
                work(index);
            }
        });
    }
}

}  // namespace

Report Bake(const std::vector<Job>& jobs, const fs::path& bakedRoot, std::string_view version) {
    std::set<fs::path> outputs;
    for (const Job& job : jobs) {
        // Checked before anything is written: two workers would otherwise write the same file at
        // once.
        if (!outputs.insert(job.output).second) {
            return {.errors = {fmt::format("{}: two recipes make this file", job.output.string())}};
        }
    }

    const Ledger before = ReadLedger(bakedRoot);
    // Sized beforehand, so that each worker writes to its own element and no lock is needed.
    std::vector<Outcome> outcomes(jobs.size());
    ForEachInParallel(jobs.size(),
                      [&](std::size_t index) { outcomes[index] = Run(jobs[index], bakedRoot, version, before); });

    Report report;
    Ledger after;
    for (std::size_t index = 0; index < jobs.size(); ++index) {
        const Outcome& outcome = outcomes[index];
        // A failed job enters 0 here, which in practice matches no fingerprint, so it is tried
        // again next time.
        after[jobs[index].output] = outcome.fingerprint;
        report.made += outcome.made ? 1 : 0;
        if (!outcome.error.empty()) {
            report.errors.push_back(outcome.error);
        }
    }
    // Only files named in the old ledger are removed; others in the folder are left alone. One
    // that is already gone is no error.
    for (const auto& [output, fingerprint] : before) {
        if (!outputs.contains(output)) {
            fs::remove(bakedRoot / output);
        }
    }
    WriteLedger(bakedRoot, after);
    return report;
}

std::vector<fs::path> FindFiles(const fs::path& folder, std::string_view suffix) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) {
        return files;
    }
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().string().ends_with(suffix)) {
            files.push_back(entry.path());
        }
    }
    // Directories are listed in no fixed order, and the order of inputs is part of a job's
    // fingerprint.
    std::ranges::sort(files);
    return files;
}

}  // namespace baker
