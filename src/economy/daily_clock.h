#pragma once

#include <string>
#include <string_view>

namespace GameManager {

/// Restores the day's advert allowances and welfare claims, unless that was already done today. Does not save.
void RefreshTimes();

/// A countdown as text: "01:02:05", "02:05", or "0" once it has run out.
std::string TimeTranlate(int seconds);
/// The seconds left of a countdown that read `time_text` at the moment of `stamp`.
int TimeTranlate(std::string_view time_text, std::string_view stamp);

}  // namespace GameManager
