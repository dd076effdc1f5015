#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// To the nearest whole number; a half goes to the even neighbour.
double Round(double value);
/// The same rule at a number of decimal places.
double Round(double value, int places);

// Toward zero. What does not fit gives the nearest limit and NaN gives 0, where a plain cast would be undefined.
int ToInt(double value);
int64_t ToInt64(double value);

int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);

// Blanks around the number and a leading "+" are allowed; anything else gives nothing.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// The general form: up to 15 significant digits (7 for a float), no trailing zeros, "1E+15" for the very large and
/// "1E-05" for the very small.
std::string NumberText(double value);
std::string NumberText(float value);
std::string NumberText(int value);
std::string NumberText(int64_t value);

/// "F2": a fixed number of decimals. On screen a half rounds away from zero.
std::string FixedText(double value, int places);
/// "N0": the same with commas between the thousands.
std::string GroupedText(double value, int places = 0);
/// "D2": a whole number with leading zeros up to a number of digits.
std::string PaddedText(int64_t value, int digits);
