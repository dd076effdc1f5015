// Where baked pictures are kept: a cache named by content, which all checkouts share, and a build's sprite folder.
#pragma once

#include <filesystem>
#include <set>

#include "composer.h"

std::filesystem::path DefaultCacheFolder();

// Where the cache has, or would have, this picture.
std::filesystem::path CacheEntry(const std::filesystem::path& cache, const Picture& picture);

// Renders into the cache. An entry appears whole or not at all, so any number of bakers may run at once.
void FillCacheEntry(const std::filesystem::path& entry, const Picture& picture);

// Makes `target` a copy of the entry unless it is one already.
void Install(const std::filesystem::path& entry, const std::filesystem::path& target);

// Deletes the PNG files under the folder that are not wanted.
void RemoveStale(const std::filesystem::path& folder, const std::set<std::filesystem::path>& wanted);
