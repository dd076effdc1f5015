/*
 * Stores rendered pictures under a hash of their SVG and copies them into a sprite folder. Install
 * reads the entry's time first, so FillCacheEntry must have made the entry by then.
 */
#include "store.h"

#include <vector>

#include <fmt/core.h>
#include <glib.h>
#include <librsvg/rsvg.h>
#include <unistd.h>

#include "raster.h"

namespace fs = std::filesystem;

namespace {

// Raise this when the same SVG would now give other pixels.
constexpr int kRasterVersion = 1;

}  // namespace

fs::path DefaultCacheFolder() { return fs::path(g_get_user_cache_dir()) / "orvulan" / "sprites"; }

fs::path CacheEntry(const fs::path& cache, const Picture& picture) {
    const std::unique_ptr<gchar, Releaser<g_free>> hash(
        g_compute_checksum_for_string(G_CHECKSUM_SHA256, picture.svg.data(), std::ssize(picture.svg)));
    // The raster and librsvg versions name the folder, so raising either one leaves older entries
    // unused.
    return cache / fmt::format("{}-rsvg-{}", kRasterVersion, LIBRSVG_VERSION) / (std::string(hash.get()) + ".png");
}

void FillCacheEntry(const fs::path& entry, const Picture& picture) {
    fs::create_directories(entry.parent_path());
    // The thread id keeps concurrent writers apart, and a draft beside its entry can be renamed in
    // one step.
    const fs::path draft = fmt::format("{}.{}.draft", entry.string(), gettid());
    WritePng(picture, draft);
    fs::rename(draft, entry);
}

void Install(const fs::path& entry, const fs::path& target) {
    const fs::file_time_type baked = fs::last_write_time(entry);
    if (fs::exists(target) && fs::last_write_time(target) == baked && fs::file_size(target) == fs::file_size(entry)) {
        return;
    }
    fs::create_directories(target.parent_path());
    fs::copy_file(entry, target, fs::copy_options::overwrite_existing);
    // The copy takes the entry's time, which lets the next call recognise it and return early.
    fs::last_write_time(target, baked);
}

void RemoveStale(const fs::path& folder, const std::set<fs::path>& wanted) {
    if (!fs::exists(folder)) return;
    // The list is complete before the first deletion, so removing files cannot disturb the walk.
    const std::vector<fs::path> files(fs::recursive_directory_iterator(folder), {});
    for (const fs::path& file : files) {
        if (file.extension() == ".png" && !wanted.contains(file)) fs::remove(file);
    }
}
