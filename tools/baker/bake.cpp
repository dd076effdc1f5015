/*
 * Turns recipes into PNG files by way of a cache. The chosen recipes are composed in parallel, and
 * each picture determines its cache entry. Entries that do not exist yet are rendered, then all
 * are installed and shown on contact sheets where the options ask for it. A failure is kept as
 * text in its job, and later steps pass that job over while the others go on, so one bake reports
 * every fault it met.
 */
#include "bake.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include "composer.h"
#include "store.h"

namespace fs = std::filesystem;

namespace {

constexpr std::chrono::seconds kProgressInterval{2};

// The recipe is borrowed from Sources, which must outlive the job and keep its recipes in place.
struct Job {
    const Recipe* recipe;
    Picture picture;  // Kept only while it waits to be rendered.
    fs::path entry;
    std::string fault;
};

// An empty list chooses everything. A word matches the start of the sprite's path, or a whole name
// between a slash and a colon in the recipe's place: "a.x" matches "art/a.x:7" but not
// "art/ba.x:7".
bool IsChosen(const Recipe& recipe, const std::vector<std::string>& only) {
    return only.empty() || std::ranges::any_of(only, [&](const std::string& word) {
               return recipe.path.starts_with(word) || recipe.call.where.find("/" + word + ":") != std::string::npos;
           });
}

std::string Describe(const ArtError& error, const Recipe& recipe) {
    // The second place is added only when it is known and differs from the recipe's own.
    const bool is_elsewhere = !error.where.empty() && error.where != recipe.call.where;
    return recipe.call.where + ": error: " + error.what() + (is_elsewhere ? " (at " + error.where + ")" : "");
}

// Does the step for each job that has no fault yet, and records what it throws.
void RunInParallel(const std::vector<Job*>& jobs, unsigned thread_count, const std::function<void(Job&)>& step) {
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        // Taking an index and moving the counter on is one atomic step, so each job belongs to a
        // single thread and its fields need no lock.
        for (size_t index = next++; index < jobs.size(); index = next++) {
            Job& job = *jobs[index];
            // An exception that left the thread's function would end the whole program, so it
            // becomes the fault of this job.
            try {
                if (job.fault.empty()) step(job);
            } catch (const ArtError& error) {
                job.fault = Describe(error, *job.recipe);
            } catch (const std::exception& error) {
                job.fault = Describe(ArtError(error.what()), *job.recipe);
            }
        }
    };
    // The threads join when this vector is destroyed. It is declared last, so that happens while
    // the counter and the work they use still exist. A count of 0 still gets one thread.
    std::vector<std::jthread> threads;
    for (unsigned i = 0; i < std::max(1U, thread_count); ++i) threads.emplace_back(work);
}

// Renders each picture that the cache lacks, once however many sprites show it.
void RenderMissing(const std::vector<Job*>& jobs, unsigned thread_count, std::ostream& log) {
    std::map<fs::path, Job*> first_with_entry;
    std::vector<Job*> missing;
    for (Job* job : jobs) {
        // An empty svg means that the entry already existed or that composing failed. Of several
        // jobs with the same entry, only the first gets into the map and is rendered.
        if (!job->picture.svg.empty() && first_with_entry.emplace(job->entry, job).second) missing.push_back(job);
    }
    std::mutex progress;
    size_t done = 0;
    auto last_report = std::chrono::steady_clock::now();
    RunInParallel(missing, thread_count, [&](Job& job) {
        // Another checkout's baker may have got there meanwhile.
        if (!fs::exists(job.entry)) FillCacheEntry(job.entry, job.picture);
        // Guards the count, the time of the last report and the log, which all threads share.
        // Rendering stays outside the lock and so runs in parallel.
        const std::lock_guard lock(progress);
        const auto now = std::chrono::steady_clock::now();
        // The report that completes the count is not held back by the interval.
        if (++done < missing.size() && now - last_report < kProgressInterval) return;
        last_report = now;
        log << "[" << done << "/" << missing.size() << "] sprites baked" << std::endl;
    });
    for (Job* job : jobs) {
        // Jobs that share an entry share its fault too; otherwise InstallAll would look for an
        // entry that was never made.
        if (!job->picture.svg.empty()) job->fault = first_with_entry[job->entry]->fault;
    }
}

void InstallAll(const std::vector<Job*>& jobs, const Sources& sources, const BakeOptions& options) {
    const auto target = [&](const Recipe& recipe) { return options.out / (recipe.path + ".png"); };
    RunInParallel(jobs, options.jobs, [&](Job& job) { Install(job.entry, target(*job.recipe)); });
    std::set<fs::path> wanted;
    // Goes through all recipes, not just the chosen ones. Otherwise a bake limited to a few words
    // would remove every other sprite as stale.
    for (const Recipe& recipe : sources.recipes) wanted.insert(target(recipe));
    RemoveStale(options.out, wanted);
}

void WriteSheets(const std::vector<Job>& jobs, const SheetOptions& options, std::ostream& log) {
    std::vector<BakedSprite> sprites;
    for (const Job& job : jobs) {
        if (job.fault.empty()) sprites.push_back({job.recipe->path, job.entry});
    }
    for (const fs::path& sheet : WriteContactSheets(sprites, options)) log << sheet.string() << "\n";
}

bool ReportFaults(const Sources& sources, const std::vector<Job>& jobs, std::ostream& log) {
    // The frames of a sequence fail alike, and are reported once.
    std::set<std::string> faults;
    for (const ArtError& error : sources.errors) log << error.where << ": error: " << error.what() << "\n";
    for (const Job& job : jobs) {
        if (!job.fault.empty() && faults.insert(job.fault).second) log << job.fault << "\n";
    }
    // Errors from reading the sources count as well, even when every job went through.
    return sources.errors.empty() && faults.empty();
}

}  // namespace

bool Bake(const BakeOptions& options, std::ostream& log) {
    Sources sources;
    for (const fs::path& folder : options.art) sources.ReadFolder(folder);

    std::vector<Job> jobs;
    for (const Recipe& recipe : sources.recipes) {
        if (IsChosen(recipe, options.only)) jobs.push_back({&recipe, {}, {}, {}});
    }
    // The pointers are taken once the vector is complete, since growing it could move the jobs.
    std::vector<Job*> all;
    for (Job& job : jobs) all.push_back(&job);

    RunInParallel(all, options.jobs, [&](Job& job) {
        Picture picture = Compose(*job.recipe, sources, options.icons);
        job.entry = CacheEntry(options.cache, picture);
        // A picture that is already cached is dropped here, which saves memory and tells
        // RenderMissing to pass it over.
        if (!fs::exists(job.entry)) job.picture = std::move(picture);
    });
    RenderMissing(all, options.jobs, log);
    if (!options.out.empty()) InstallAll(all, sources, options);
    if (!options.sheets.folder.empty()) WriteSheets(jobs, options.sheets, log);
    return ReportFaults(sources, jobs, log);
}
