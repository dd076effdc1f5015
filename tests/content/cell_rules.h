// The words in which a column's grammar is written: `ListOf(';', Pair(Id("Item"), '*', Whole()))`.
#pragma once

#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "content/content.h"

/// A cell, or a piece of one.
struct Cell {
    Content& content;
    const Entry& row;
    std::string column;
    std::string text;

    Cell Piece(std::string piece) const { return {content, row, column, std::move(piece)}; }
    void Require(bool holds, std::string_view fault) const;
};

using Rule = std::function<void(const Cell&)>;

// Values
Rule Anything();
Rule Filled();
Rule Whole(int least = 0, int most = std::numeric_limits<int>::max());
/// A number that is not negative.
Rule Decimal();
Rule OneOf(std::vector<std::string> words);
/// A whole number, or a lower and a higher one with `separator` between them.
Rule Range(char separator);

// References. In a pattern, "{}" stands for the cell.
Rule Id(std::string table, std::string pattern = "{}");
Rule HasSprite(std::string pattern);
Rule HasText(std::string pattern);
Rule Scene();
/// Chinese that a text repeats beside its English. Here "{}" stands for the row's id.
Rule RepeatedIn(std::string pattern);
/// An item that the row hands out, and one that it asks the player for.
Rule GivenItem();
Rule NeededItem();

// Shapes
Rule All(std::vector<Rule> rules);
Rule Pair(Rule first, char separator, Rule second);
Rule ListOf(char separator, Rule entry, int least = 1, int most = std::numeric_limits<int>::max());
/// The cell is exactly `word`, or else follows the rule.
Rule Or(std::string word, Rule rule);
Rule Optional(Rule rule);
/// "kind:rest", where the kind chooses the rule of the rest.
Rule Tagged(std::map<std::string, Rule> kinds);
/// Another column of the row chooses the rule.
Rule ByColumn(std::string column, std::map<std::string, Rule> cases, Rule otherwise);
