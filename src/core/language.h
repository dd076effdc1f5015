#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Every text the player reads, by key, in Chinese or English. The game always starts in English.
namespace Language {

void Init();

// The text of key + "_0" or else of the key, with currencies highlighted. A missing key is logged and gives "Null".
std::string Get(std::string_view key);
// The same for a text that may write its commas as "<", as table cells must.
std::string GetWithCommas(std::string_view key);
// Whether Get finds the key: ask first where a text is optional.
bool Has(std::string_view key);
// The text of exactly this key, as written; "null" when it is missing, which is not logged.
std::string GetWord(std::string_view key);
// The key's text cut into dialogue lines; one empty line when it is missing.
std::vector<std::string> GetConversations(std::string_view key);
std::string RenderResourcesHighlight(std::string text);

bool IsEnglish();

// Runs the listener after every change of language, for as long as the game runs.
void OnChanged(std::function<void()> listener);

}  // namespace Language

namespace ReplaceByLanguage {

// The lists of keys that belong to one screen.
enum class KeyList { Dungeon, Home, Start };

void Init();
// The text of one of the screen's keys; "Null" for a key that is not on its list.
std::string GetValue(KeyList list, std::string_view key);
// Switches to the language chosen in the player record.
void Language_();

}  // namespace ReplaceByLanguage

namespace GameManager {

// 0 Chinese, 1 English.
inline int Language_Choose() { return Language::IsEnglish() ? 1 : 0; }

}  // namespace GameManager
