/*
 * Loads the text table and the screens' key lists, and answers lookups by key in the language now
 * in force. ReadRecords cuts both kinds of file into records, and the results sit in one
 * LanguageState. FindWord takes a key as it stands, FindText tries its "_0" form first, and the
 * public getters add highlighting, logging or splitting.
 */
#include "core/language.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <set>
#include <utility>

#include "core/player_data.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/base/state.h"
#include "engine/base/strings.h"

namespace {

constexpr std::string_view kLanguageTable = "Finally";
// In the order of the KeyList members, whose values index this array and key_lists. Each name is
// both a file under "CSV/" and the ending of its keys in the text table.
constexpr std::array<std::string_view, 3> kKeyListNames = {"LanguageOfDungeon", "LanguageOfHome", "LanguageOfStart"};

// Applied in this order, each to the result of the one before.
constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kHighlights = {{
    {" Diamonds", " <color=#00ffffff>Diamonds</color>"},
    {" diamonds", " <color=#00ffffff>Diamonds</color>"},
    {" diamond", " <color=#00ffffff>Diamonds</color>"},
    {" key_2", " <color=#ffa500ff>Sleepiness</color>"},
    {" sleepiness", " <color=#ffa500ff>Sleepiness</color>"},
    {" Coins", " <color=#ffa500ff>Coins</color>"},
}};

struct Translations {
    std::string chinese;
    std::string english;
};

struct LanguageState {
    std::optional<StringMap<Translations>> texts;
    std::array<std::set<std::string, std::less<>>, kKeyListNames.size()> key_lists;
    bool english = true;
    std::vector<std::function<void()>> listeners;
};

LanguageState& state() { return AppState<LanguageState>(); }

struct TextRecord {
    int line;
    std::vector<std::string> cells;
};

// A record starts on the line after each `mark` and runs to the next one. Records without a key are left out.
std::vector<TextRecord> ReadRecords(std::string_view path, std::string_view mark, std::string_view cell_separator) {
    const std::optional<std::string> text = Assets::ReadText(path);
    if (!text) {
        Log::Error("asset not found: {}", path);
        return {};
    }
    std::vector<TextRecord> records;
    // Every mark cuts, even inside a text, so no text may hold "//" and no key list an "&" except
    // to start a record.
    const std::vector<std::string> pieces = Split(ReplaceAll(*text, "\r", ""), mark);
    int line = 1;
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        line += static_cast<int>(std::ranges::count(pieces[i - 1], '\n'));
        const std::size_t first_break = pieces[i].find('\n');
        if (first_break == std::string::npos) continue;
        std::vector<std::string> cells = Split(std::string_view(pieces[i]).substr(first_break + 1), cell_separator);
        // Trim serves this test alone: the cells are stored with their spaces, so a space before
        // the separator becomes part of the key.
        if (!Trim(cells.front()).empty()) records.push_back({line + 1, std::move(cells)});
    }
    return records;
}

StringMap<Translations> LoadTexts() {
    StringMap<Translations> texts;
    for (auto& [line, cells] : ReadRecords(kLanguageTable, "//", "||")) {
        if (cells.size() < 3) {
            Log::Error("{}:{}: a text needs a key and two languages", kLanguageTable, line);
            continue;
        }
        texts.emplace(std::move(cells[0]), Translations{std::move(cells[1]), std::move(cells[2])});
    }
    return texts;
}

const std::string* FindWord(std::string_view key) {
    auto& texts = state().texts;
    if (!texts) texts = LoadTexts();
    const auto found = texts->find(key);
    if (found == texts->end()) return nullptr;
    return state().english ? &found->second.english : &found->second.chinese;
}

// A table row's name is stored under its id and "_0", and is asked for by the bare id.
const std::string* FindText(std::string_view key) {
    const std::string* name = FindWord(std::string(key) + "_0");
    return name ? name : FindWord(key);
}

}  // namespace

namespace Language {

void Init() {
    state().texts = LoadTexts();
    state().english = true;
}

std::string Get(std::string_view key) {
    if (const std::string* text = FindText(key)) return RenderResourcesHighlight(*text);
    Log::Error("no text for the key \"{}\"", key);
    return "Null";
}

std::string GetWithCommas(std::string_view key) {
    const std::string* text = FindText(key);
    // Commas come first, since the highlights add tags whose "<" would turn into commas too. A
    // missing key goes to Get, which logs it.
    return text ? RenderResourcesHighlight(ReplaceAll(*text, "<", ",")) : Get(key);
}

bool Has(std::string_view key) { return FindText(key) != nullptr; }

std::string GetWord(std::string_view key) {
    const std::string* text = FindWord(key);
    return text ? *text : "null";
}

std::vector<std::string> GetConversations(std::string_view key) {
    const std::string* text = FindWord(key);
    return Split(text ? *text : "", "$");
}

// The space that starts each search word keeps an added tag from matching again, since "Diamonds"
// then follows ">". The plural must come before the singular, or " diamonds" would end with a
// stray "s" after the tag.
std::string RenderResourcesHighlight(std::string text) {
    for (const auto& [word, highlighted] : kHighlights) text = ReplaceAll(text, word, highlighted);
    return text;
}

bool IsEnglish() { return state().english; }

void OnChanged(std::function<void()> listener) { state().listeners.push_back(std::move(listener)); }

}  // namespace Language

namespace ReplaceByLanguage {

void Init() {
    for (std::size_t list = 0; list < kKeyListNames.size(); ++list) {
        const std::string path = "CSV/" + std::string(kKeyListNames[list]);
        auto& keys = state().key_lists[list];
        keys.clear();
        for (const auto& [line, cells] : ReadRecords(path, "&", ",")) {
            if (cells.size() < 2) {
                Log::Error("{}:{}: the key has no comma after it", path, line);
            } else if (!keys.insert(cells[0]).second) {
                Log::Error("{}:{}: the key \"{}\" is repeated", path, line, cells[0]);
            }
        }
    }
}

// Home and the key "x" look up "x_LanguageOfHome". A listed key without a text gives "null" from
// GetWord, not "Null".
std::string GetValue(KeyList list, std::string_view key) {
    const auto index = static_cast<std::size_t>(list);
    if (!state().key_lists[index].contains(key)) return "Null";
    return Language::GetWord(fmt::format("{}_{}", key, kKeyListNames[index]));
}

void Language_() {
    const bool english = DataManager::data().LanguageChoose != 0;
    // The language is set before the listeners run, so they read the new texts; choosing the one
    // already in force runs none of them.
    if (std::exchange(state().english, english) == english) return;
    // A copy, since a listener may add another.
    const auto listeners = state().listeners;
    for (const auto& listener : listeners) listener();
}

}  // namespace ReplaceByLanguage
