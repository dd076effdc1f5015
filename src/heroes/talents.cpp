/*
 * Holds the talent texts, the fixed facts about each hero class and the talent trees, which are
 * parsed from a text asset. Both Init functions fill app-wide state that the lookups then read, so
 * they have to run first. Class facts are compiled in and need no loading. Lookups of unknown
 * talents or classes fall back to defaults instead of failing.
 */
#include "heroes/talents.h"

#include <algorithm>
#include <array>
#include <map>

#include "core/language.h"
#include "engine/assets/assets.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "engine/base/state.h"
#include "engine/base/strings.h"

namespace {

enum class Col { Name, Description };

/// Three talents, or "Center", "Skill" and the skill.
constexpr size_t kFieldsInRow = 3;

struct ClassFacts {
    int number;
    DamageType damage;
    int career;
    int rarity;
    bool name_takes_size;
};

// Searched by `number`, not by position: 5 is absent, so class 6 sits at index 5.
constexpr std::array<ClassFacts, 8> kClasses{{
    {0, DamageType::Physical, 0, 1, false},
    {1, DamageType::Magical, 1, 2, false},
    {2, DamageType::Physical, 2, 3, true},
    {3, DamageType::Magical, 1, 4, true},
    {4, DamageType::Magical, 0, 5, false},
    {6, DamageType::Physical, 2, 1, false},
    {7, DamageType::Physical, 0, 1, false},
    {8, DamageType::Magical, 1, 1, false},
}};
constexpr ClassFacts kNoHero{-1, DamageType::Physical, 0, 1, false};

// Returns a reference to one of the constants, which lets a caller recognise kNoHero by its
// address. Class 5, for example, gets kNoHero and with it Physical damage, career 0 and rarity 1.
const ClassFacts& FactsOf(int hero_class) {
    const auto found = std::ranges::find(kClasses, hero_class, &ClassFacts::number);
    return found == kClasses.end() ? kNoHero : *found;
}

struct Trees {
    std::map<int, std::vector<TalentTreeRow>> by_class;
};

TalentTreeRow ReadTreeRow(std::vector<std::string> fields) {
    // "Center,Skill,X" gives a centre row with skill X. ReadTrees has already made sure that there
    // are three fields.
    if (fields.front() == "Center") return {.skill = fields[kFieldsInRow - 1], .talents = {}};
    return {.skill = {}, .talents = std::move(fields)};
}

/// The text is a block for each class: a header "label,class", the rows, and a line that starts with "@".
Trees ReadTrees(const std::string& text) {
    Trees trees;
    // The rows being filled, or null while a header is expected. It stays valid as classes are
    // added, because a std::map does not move its elements.
    std::vector<TalentTreeRow>* open_block = nullptr;
    for (const std::string& line : Split(ReplaceAll(text, "\r", ""), "\n")) {
        if (Trim(line).empty()) continue;
        const std::vector<std::string> fields = Split(line, ",");
        if (line.starts_with('@')) {
            open_block = nullptr;
        } else if (open_block && fields.size() < kFieldsInRow) {
            Log::Error("CSV/TalentTree: \"{}\" should be a row of three fields", line);
        } else if (open_block) {
            // A header "x,3" opens class 3. When a header cannot be read, the block stays closed
            // and the next line is tried as a header in turn.
            open_block->push_back(ReadTreeRow(fields));
        } else if (const auto hero_class = fields.size() > 1 ? ParseInt(fields[1]) : std::nullopt) {
            open_block = &trees.by_class[*hero_class];
            // A second block for the same class replaces the first instead of adding to it.
            open_block->clear();
        } else {
            Log::Error("CSV/TalentTree: \"{}\" should be a header with a hero class", line);
        }
    }
    return trees;
}

}  // namespace

namespace TalentManager {

void Init() {
    AppState<Catalogue<TalentRow>>() = {"CSV/Talent", [](const Row& row) {
                                            return TalentRow{row.Text(Col::Name), row.Text(Col::Description)};
                                        }};
}

const Catalogue<TalentRow>& dataDict() { return AppState<Catalogue<TalentRow>>(); }

std::string GetName(const std::string& id) {
    const TalentRow* row = dataDict().Find(id);
    return row ? RowText(row->name, id + "_0") : "Null";
}

std::string GetDes(const std::string& id) {
    const TalentRow* row = dataDict().Find(id);
    return row ? RowText(row->description, id + "_1") : "Null";
}

std::string GetNameForHeroClass(int hero_class, int size) {
    const ClassFacts& facts = FactsOf(hero_class);
    // Compared by address, since the fields of kNoHero other than its number also occur in real
    // classes.
    if (&facts == &kNoHero) return "Null";
    const std::string name = Language::Get("hero_name_" + NumberText(hero_class));
    return facts.name_takes_size ? Format(name, size) : name;
}

DamageType GetDmgType(int hero_class) { return FactsOf(hero_class).damage; }

int GetCareerType(int hero_class) { return FactsOf(hero_class).career; }

int GetRare(int hero_class) { return FactsOf(hero_class).rarity; }

}  // namespace TalentManager

namespace TalentTreeManager {

// An asset that cannot be read counts as empty text and leaves every class without a tree. Running
// this again destroys the old rows, so references from GetTree must not be kept across it.
void Init() { AppState<Trees>() = ReadTrees(Assets::ReadText("CSV/TalentTree").value_or("")); }

// operator[] adds an empty tree for an unknown class, so the reference is valid even then.
const std::vector<TalentTreeRow>& GetTree(int hero_class) { return AppState<Trees>().by_class[hero_class]; }

}  // namespace TalentTreeManager
