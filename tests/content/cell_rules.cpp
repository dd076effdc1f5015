/*
 * Builds the rules that table cells are held to. Each function returns a closure that takes a Cell
 * and reports through Cell::Require; simple rules test the text, and others such as Pair, ListOf
 * and Tagged cut it up and pass the pieces to the rules they were given. Require reports and
 * carries on, so a rule must itself guard any step that a fault makes impossible. Some rules also
 * note items in the shared Content for later checks.
 */
#include "content/cell_rules.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/base/numbers.h"
#include "engine/gfx/sprite.h"

namespace {

// Replaces each {} in the pattern, so a pattern without one names the same thing for every cell.
std::string Fill(std::string_view pattern, std::string_view text) { return ReplaceAll(pattern, "{}", text); }

}  // namespace

void Cell::Require(bool holds, std::string_view fault) const {
    if (!holds) row.Report(fmt::format("{} \"{}\": {}", column, text, fault));
}

Rule Anything() {
    return [](const Cell&) {};
}

Rule Filled() {
    return [](const Cell& cell) { cell.Require(!cell.text.empty(), "is empty"); };
}

Rule Whole(int least, int most) {
    return [=](const Cell& cell) {
        const auto number = ParseInt(cell.text);
        cell.Require(number.has_value(), "is not a whole number");
        // Text that is no number passes here, as the line above has reported it. Both ends belong
        // to the range.
        cell.Require(!number || (least <= *number && *number <= most), "is out of range");
    };
}

Rule Decimal() {
    // Unreadable text becomes -1, so it fails together with negative numbers, and zero passes.
    return [](const Cell& cell) { cell.Require(ParseDouble(cell.text).value_or(-1) >= 0, "is not a number"); };
}

Rule OneOf(std::vector<std::string> words) {
    return [words, fault = "is none of " + Join(words, " ")](const Cell& cell) {
        cell.Require(std::ranges::count(words, cell.text) > 0, fault);
    };
}

Rule Range(char separator) {
    return [separator, bounds = ListOf(separator, Whole(), 1, 2)](const Cell& cell) {
        bounds(cell);
        const auto [low, high] = CutAt(cell.text, separator);
        // A single number has no upper end and passes. Equal ends pass too, while 5 before 3 is
        // reported.
        cell.Require(high.empty() || ParseInt(low) <= ParseInt(high), "runs backwards");
    };
}

Rule Id(std::string table, std::string pattern) {
    return [=](const Cell& cell) {
        const std::string id = Fill(pattern, cell.text);
        if (!cell.content.Find(table, id)) cell.Require(false, fmt::format("{}.csv has no {}", table, id));
    };
}

Rule HasSprite(std::string pattern) {
    return [=](const Cell& cell) {
        const std::string path = Fill(pattern, cell.text);
        cell.Require(static_cast<bool>(Sprites::TryGet(path)), "no sprite " + path);
    };
}

Rule HasText(std::string pattern) {
    return [=](const Cell& cell) {
        const std::string key = Fill(pattern, cell.text);
        cell.Require(cell.content.texts.contains(key), "no text " + key);
    };
}

Rule Scene() {
    return [](const Cell& cell) { cell.Require(cell.content.scenes.contains(cell.text), "no such dialogue"); };
}

Rule RepeatedIn(std::string pattern) {
    return [=](const Cell& cell) {
        const std::string key = Fill(pattern, cell.row.id());
        const auto text = cell.content.texts.find(key);
        // The key comes from the row's id, not from the cell. Leaving here keeps the end iterator
        // from being read below.
        if (text == cell.content.texts.end()) return cell.Require(false, "no text " + key);
        cell.Require(text->second.chinese == cell.text, "differs from " + text->second.where);
    };
}

Rule GivenItem() {
    return All({Id("Item"), [](const Cell& cell) { cell.content.given.insert(cell.text); }});
}

Rule NeededItem() {
    // Stores the address of the row, not a copy, so the rows must outlive the use of this list.
    return All({Id("Item"), [](const Cell& cell) { cell.content.needed.emplace(cell.text, &cell.row); }});
}

Rule All(std::vector<Rule> rules) {
    return [=](const Cell& cell) {
        // Later rules run even when an earlier one has reported, so one cell can give several
        // faults.
        for (const Rule& rule : rules) rule(cell);
    };
}

Rule Pair(Rule first, char separator, Rule second) {
    return [=](const Cell& cell) {
        if (cell.text.find(separator) == std::string::npos) {
            return cell.Require(false, fmt::format("lacks its {}", separator));
        }
        const auto [before, after] = CutAt(cell.text, separator);
        // With '@' as the separator, "1@Mon_765" sends "1" to the first rule and "Mon_765" to the
        // second.
        first(cell.Piece(before));
        second(cell.Piece(after));
    };
}

Rule ListOf(char separator, Rule entry, int least, int most) {
    return [=](const Cell& cell) {
        // Split wants a string, so the captured character is passed as a view of length one.
        const std::vector<std::string> pieces = Split(cell.text, {&separator, 1});
        cell.Require(least <= std::ssize(pieces) && std::ssize(pieces) <= most, "has too few or too many entries");
        for (const std::string& piece : pieces) entry(cell.Piece(piece));
    };
}

Rule Or(std::string word, Rule rule) {
    return [=](const Cell& cell) {
        if (cell.text != word) rule(cell);
    };
}

Rule Optional(Rule rule) { return Or("", std::move(rule)); }

Rule Tagged(std::map<std::string, Rule> kinds) {
    return [=](const Cell& cell) {
        const auto [kind, rest] = CutAt(cell.text, ':');
        cell.Require(kinds.contains(kind), "is of no kind that may stand here");
        // Asked again because Require does not stop the rule, and at() would throw for an unknown
        // kind.
        if (kinds.contains(kind)) kinds.at(kind)(cell.Piece(rest));
    };
}

Rule ByColumn(std::string column, std::map<std::string, Rule> cases, Rule otherwise) {
    return [=](const Cell& cell) {
        // The choice depends on another column of the same row; a value without a case falls to
        // the last rule.
        const auto chosen = cases.find(cell.row.Text(column));
        (chosen == cases.end() ? otherwise : chosen->second)(cell);
    };
}
