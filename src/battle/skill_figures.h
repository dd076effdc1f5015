#pragma once

#include <string>

#include "core/constant.h"

/// Puts a skill's numbers at `level` in place of {0} and {1}. The text of a skill that has none stays as it is.
std::string FillSkillFigures(const std::string& text, SkillType skill, int level);
