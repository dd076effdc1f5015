/*
 * Reads the two-language text records into a map and checks them, then holds content and code
 * against the fonts, the texts and the tables. ReadTexts cuts a file into records for ReadRecord,
 * which stores a new key and has CheckText judge it. CheckNamesInCode looks keys up in the map
 * that Content holds, so the texts must have been read first. A fault is logged and the reading
 * goes on, so one run can show many.
 */
#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "content/checks.h"
#include "core/language.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "engine/gfx/text.h"

namespace {

/// Calls `visit` with each line of the files and its "file:line".
void ForEachLine(const std::vector<SourceFile>& files, const auto& visit) {
    for (const SourceFile& file : files) {
        int number = 0;
        for (const std::string& line : Split(file.text, "\n")) visit(line, file.name + ":" + NumberText(++number));
    }
}

void CheckText(const std::string& key, const TextEntry& text) {
    const auto require = [&](bool holds, std::string_view fault) {
        if (!holds) Log::Error("{}: {}: {}", text.where, key, fault);
    };
    require(!text.chinese.empty() && !text.english.empty(), "a language is missing");
    require(Placeholders(text.chinese) == Placeholders(text.english), "the languages have different placeholders");
    for (const std::string& words : {text.chinese, text.english}) {
        // Five pieces mean at least four # signs: "a#1#b#c#d" is taken for a dialogue line,
        // "a#1#b" is not.
        const bool is_dialogue_line = Split(words, "#").size() >= 5 && Contains(words, "#1#");
        require(!is_dialogue_line || Language::RenderResourcesHighlight(words) == words,
                "the markup of a highlighted word would break this dialogue line");
        // These names mark the lines of a piece that hold added points instead of a roll.
        for (const char* letters : {"STR", "HEL", "SPI", "DEX", "LUC"}) {
            require(!key.starts_with("att_") || words != letters, "reads like an attribute's code");
        }
    }
}

void ReadRecord(std::string_view record, const std::string& where, Texts& texts) {
    // The closing || leaves an empty last cell, so "k||a||b||" gives four. Two records under one
    // comment give seven and are refused.
    const std::vector<std::string> cells = Split(Trim(record), "||");
    if (cells.size() != 4 || !cells.back().empty()) {
        return Log::Error("{}: a text is written key||中文||English||", where);
    }
    // A repeated key keeps its first entry; the second text is dropped unchecked.
    const auto [entry, is_new] = texts.try_emplace(cells[0], TextEntry{where, cells[1], cells[2]});
    if (!is_new) return Log::Error("{}: {}: already defined at {}", where, cells[0], entry->second.where);
    CheckText(entry->first, entry->second);
}

/// How the ids of a table begin.
constexpr std::array<std::pair<std::string_view, const char*>, 13> kIdPrefixes = {{
    {"Item_SP_", "Item"},
    {"Item_BA_", "Item"},
    {"Item_DU_", "Item"},
    {"CatFood_", "Item"},
    {"MemoryClip_", "Item"},
    {"Mon_", "Monster"},
    {"Bless_", "Bless"},
    {"DItem_", "DreamItem"},
    {"Dungeon_", "Dungeon"},
    {"Reward_", "Reward"},
    {"Mission_", "Mission"},
    {"Talent_", "Talent"},
    {"package_", "DeliveryPackage"},
}};

constexpr std::array kCallsWithKey = {"Language::Get(", "Language::GetWithCommas(", "SetTextKey(", "Refuse(",
                                      "Sentence("};

void CheckIdInCode(Content& content, const std::string& literal, const std::string& where) {
    for (const auto& [prefix, table] : kIdPrefixes) {
        // A bare prefix, as in "Mon_" + name, or a literal with { or * is not a whole id, so it is
        // not looked up.
        if (!literal.starts_with(prefix) || literal == prefix || literal.find_first_of("{*") != literal.npos) continue;
        if (!content.Find(table, literal)) Log::Error("{}: {}.csv has no {}", where, table, literal);
    }
}

}  // namespace

std::set<std::string> Placeholders(std::string_view text) {
    std::set<std::string> numbers;
    // Doubled braces go first, as they stand for a literal brace: "{{x}} {0}" becomes "x}} {0}",
    // which yields just "0". The set makes order and repeats irrelevant when two languages are
    // compared.
    const std::vector<std::string> pieces = Split(ReplaceAll(text, "{{", ""), "{");
    for (size_t i = 1; i < pieces.size(); ++i) numbers.insert(pieces[i].substr(0, pieces[i].find_first_of(":}")));
    return numbers;
}

Texts ReadTexts(const std::vector<SourceFile>& files) {
    Texts texts;
    for (const SourceFile& file : files) {
        // The build joins the files, so a record must not run on into the next one.
        if (!file.text.starts_with("//") || !file.text.ends_with('\n')) {
            Log::Error("{}:1: a text file begins with // and ends with a line break", file.name);
        }
        ptrdiff_t line = 1;
        for (const std::string& piece : Split(file.text, "//")) {
            // The rest of the line after // is a comment; the record is what follows, and may span
            // several lines.
            const std::string record = CutAt(piece, '\n').after;
            if (!Trim(record).empty()) ReadRecord(record, fmt::format("{}:{}", file.name, line + 1), texts);
            line += std::ranges::count(piece, '\n');
        }
    }
    return texts;
}

void CheckCharacters(const std::vector<SourceFile>& files) {
    std::set<char32_t> drawable;
    ForEachLine(files, [&drawable](const std::string& line, const std::string& where) {
        for (const char32_t character : DecodeUtf8(line)) {
            // A drawable character is looked up once; a lacking one is not remembered, so each use
            // of it is reported.
            if (drawable.contains(character)) continue;
            if (FontsHave(character)) {
                drawable.insert(character);
            } else {
                Log::Error("{}: the fonts lack U+{:04X}", where, static_cast<unsigned>(character));
            }
        }
    });
}

void CheckNamesInCode(Content& content, const std::vector<SourceFile>& code) {
    ForEachLine(code, [&content](const std::string& line, const std::string& where) {
        if (Trim(line).starts_with("//")) return;
        // Every second piece lies between quotes.
        const std::vector<std::string> pieces = Split(line, "\"");
        for (size_t i = 1; i + 1 < pieces.size(); i += 2) {
            const std::string& literal = pieces[i];
            if (content.texts.contains(literal)) continue;
            CheckIdInCode(content, literal, where);
            const bool is_key =
                std::ranges::any_of(kCallsWithKey, [&](auto call) { return pieces[i - 1].ends_with(call); });
            // In Language::Get("shop_" + name) a space follows the quote, so the literal is just
            // part of a key and is not demanded.
            const bool is_whole = pieces[i + 1].starts_with(')') || pieces[i + 1].starts_with(',');
            // A key that exists as numbered variants passes if its _0 is there.
            if (is_key && is_whole && !content.texts.contains(literal + "_0"))
                Log::Error("{}: no text {}", where, literal);
        }
    });
}
