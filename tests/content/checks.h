// The content check. Each part logs an error, with file and line, for every fault that it finds.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "content/content.h"

/// Reads text files, finding broken records, repeated keys, missing languages and unequal placeholders.
Texts ReadTexts(const std::vector<SourceFile>& files);
/// The numbers of a text's placeholders: "0" and "1" for "{1:N0} of {0}".
std::set<std::string> Placeholders(std::string_view text);
/// Finds the characters that neither font can draw.
void CheckCharacters(const std::vector<SourceFile>& files);
/// Finds the text keys and table ids that the code spells out and the content lacks.
void CheckNamesInCode(Content& content, const std::vector<SourceFile>& code);

/// Every cell parses, and what it refers to exists.
void CheckCells(Content& content);
/// What the rules take for granted of the tables. Needs `CheckCells` to have run.
void CheckDemands(Content& content);
/// There is enough of everything.
void CheckAmounts(Content& content);

/// Builds every screen and effect, finding missing sprites, texts and actions, and actions that no control runs. The
/// game must not have been started.
void CheckLayouts();
