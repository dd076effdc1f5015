#pragma once

#include <functional>

/// Shows one of the dream world's own adverts for a few seconds. Closing it early counts as not watched.
void PlayAdvert(std::function<void(bool watched)> done);
