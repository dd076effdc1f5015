// Reads recipe files: "resource/path = treatment arguments + part arguments + group [part + part]".
#include <algorithm>
#include <span>
#include <utility>

#include "sources.h"

namespace {

using Words = std::span<const std::string>;

// Splits at blanks and square brackets, except within quotes, parentheses and braces.
std::vector<std::string> SplitWords(std::string_view text) {
    std::vector<std::string> words;
    std::string word;
    // Leaves the word empty for the next one. Runs of blanks add nothing, because an empty word is
    // skipped.
    const auto finish_word = [&] {
        if (!word.empty()) words.push_back(std::exchange(word, {}));
    };
    bool quoted = false;
    int depth = 0;
    for (const char letter : text) {
        if (letter == '"') quoted = !quoted;
        // Depth changes before the test below, so an opening sign already counts as inside. The
        // closing one is kept as well, being neither blank nor square bracket: "a light(gold, 2)
        // [b]" gives "a", "light(gold, 2)", "[", "b" and "]". Quotes stay in the words until
        // Unquote.
        if (!quoted) depth += (letter == '(' || letter == '{') - (letter == ')' || letter == '}');
        const bool is_bracket = letter == '[' || letter == ']';
        if (quoted || depth > 0 || !(is_bracket || letter == ' ')) {
            word += letter;
            continue;
        }
        finish_word();
        if (is_bracket) words.emplace_back(1, letter);
    }
    if (quoted || depth != 0) throw ArtError("a quote or bracket is not closed");
    finish_word();
    return words;
}

std::string Unquote(std::string word) {
    std::erase(word, '"');
    return word;
}

Attribute ReadArgument(const std::string& word) {
    const size_t end = word.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_-");
    // An empty name marks an argument given by position. "x=3" is named, but "light(a=1)" is not,
    // as its first character outside the set is "(". A word that opens with a quote is positional
    // too.
    if (end == 0 || end == std::string::npos || word[end] != '=') return {"", Unquote(word)};
    return {word.substr(0, end), Unquote(word.substr(end + 1))};
}

// The span is the shared reading position of the parser; it moves on only when the sign matches.
bool Take(Words& words, std::string_view sign) {
    if (words.empty() || words.front() != sign) return false;
    words = words.subspan(1);
    return true;
}

bool IsAtWord(Words words) {
    // Words still carry their quotes here, so a quoted "+" counts as an ordinary word.
    return !words.empty() && words.front() != "+" && words.front() != "[" && words.front() != "]";
}

// Reads a name, its arguments up to the next sign, and perhaps a bracketed list of calls, each
// read by recursion. It leaves a "+" or "]" after the call for its caller to take.
Element ReadCall(Words& words, const std::string& where) {
    if (!IsAtWord(words)) throw ArtError("the name of a template is missing");
    Element call{Unquote(words.front()), {}, {}, where};
    // "@coin" is short for "sprite of=coin"; arguments that follow are added behind that one.
    if (call.name.starts_with('@')) call = {"sprite", {{"of", call.name.substr(1)}}, {}, where};
    for (words = words.subspan(1); IsAtWord(words); words = words.subspan(1)) {
        call.attributes.push_back(ReadArgument(words.front()));
    }
    if (Take(words, "[")) {
        // At least one call is read, so empty brackets fail for want of a name.
        do {
            call.children.push_back(ReadCall(words, where));
        } while (Take(words, "+"));
        if (!Take(words, "]")) throw ArtError("missing ']'");
    }
    return call;
}

// The first call receives all that follow it as its content.
Element ReadCalls(std::string_view text, const std::string& where) {
    const std::vector<std::string> all_words = SplitWords(text);
    // Only a view, so all_words must live until parsing ends.
    Words words = all_words;
    Element root = ReadCall(words, where);
    while (Take(words, "+")) root.children.push_back(ReadCall(words, where));
    if (!words.empty()) throw ArtError("unexpected '" + words.front() + "'");
    return root;
}

// "1..4" or "a,b,c".
std::vector<Value> SeriesMembers(const std::string& series) {
    const size_t dots = series.find("..");
    if (dots == std::string::npos) return Value(series).Items();
    const int first = static_cast<int>(Value(series.substr(0, dots)).Number());
    const int last = static_cast<int>(Value(series.substr(dots + 2)).Number());
    std::vector<Value> members;
    // Both ends belong to the series, and fractions are cut off. A falling range such as "4..1"
    // has no members, which Unfold rejects.
    for (int number = first; number <= last; ++number) members.emplace_back(number);
    return members;
}

// One recipe, or one for each member of the series that the path has in braces.
std::vector<Recipe> Unfold(std::string path, Element call) {
    if (const std::string* frames = call.Find("frames")) {
        // With frames=4, "walk" becomes "walk ({1..4})" and so yields "walk (1)" to "walk (4)".
        // The count must be used before the attribute is erased, since the pointer leads into it.
        path += " ({1.." + *frames + "})";
        std::erase_if(call.attributes, [](const Attribute& attribute) { return attribute.name == "frames"; });
    }
    const size_t open = path.find('{');
    if (open == std::string::npos) return {{path, call, {}}};
    // Only the first pair of braces is unfolded. Another one stays in the path, where CheckPath
    // refuses it.
    const size_t close = path.find('}', open);
    if (close == std::string::npos) throw ArtError("missing '}' in the path");
    const std::vector<Value> members = SeriesMembers(path.substr(open + 1, close - open - 1));
    if (members.empty()) throw ArtError("the series is empty");

    std::vector<Recipe> recipes;
    const auto total = static_cast<double>(members.size());
    for (const Value& member : members) {
        // The position in the series. Four members get t = 0, 1/3, 2/3, 1, reaching the end, and
        // phase = 0, 0.25, 0.5, 0.75, which stops short of 1 so that a cycle does not show its
        // start twice. The maximum below keeps a single member from dividing by zero.
        const auto index = static_cast<double>(recipes.size());
        recipes.push_back({path.substr(0, open) + member.Text() + path.substr(close + 1),
                           call,
                           {{"n", member}, {"t", index / std::max(total - 1, 1.0)}, {"phase", index / total}}});
    }
    return recipes;
}

void CheckPath(const std::string& path) {
    // The added slashes let one search also catch an empty path, a slash at either end, and "." or
    // ".." as first or last part.
    const std::string fenced = "/" + path + "/";
    for (const char* forbidden : {"//", "/./", "/../", "{", "\\"}) {
        if (fenced.find(forbidden) != std::string::npos) throw ArtError("'" + path + "' is not a resource path");
    }
}

void AddRecipes(Sources& sources, std::string_view text, const std::string& where) {
    // The blanks are part of the separator, so the "=" of a named argument does not match.
    const size_t equals = text.find(" = ");
    if (equals == std::string_view::npos) throw ArtError("expected 'path = treatment ...'");
    const std::string path(Trim(text.substr(0, equals)));
    for (Recipe& recipe : Unfold(path, ReadCalls(text.substr(equals + 3), where))) {
        CheckPath(recipe.path);
        // The index is the place the recipe takes when it is pushed below; the two steps must stay
        // together.
        const auto [entry, is_new] = sources.recipe_index.emplace(recipe.path, sources.recipes.size());
        if (!is_new) {
            throw ArtError("'" + recipe.path + "' is already made at " + sources.recipes[entry->second].call.where);
        }
        sources.recipes.push_back(std::move(recipe));
    }
}

struct Statement {
    std::string text;
    int line;
};

// Drops comments and joins each indented line to the one before it.
std::vector<Statement> SplitStatements(std::string_view text) {
    std::vector<Statement> statements;
    for (int number = 1; !text.empty(); ++number) {
        const std::string_view line = text.substr(0, text.find('\n'));
        // The last line may lack a newline, and the minimum then keeps the cut within the text.
        text.remove_prefix(std::min(line.size() + 1, text.size()));
        // A comment needs a blank on both sides of its "#", so a colour such as "#ffcc00"
        // survives.
        const std::string content(Trim(line.substr(0, line.find(" # "))));
        if (content.empty() || content.starts_with("# ") || line.starts_with('#')) continue;
        // Skipped lines do not end a statement, so a comment may stand between its indented lines.
        // The number kept is that of its first line.
        if (line.starts_with(' ') && !statements.empty()) {
            statements.back().text += " " + content;
        } else {
            statements.push_back({content, number});
        }
    }
    return statements;
}

}  // namespace

void Sources::ReadRecipes(std::string_view text, const std::string& file) {
    for (const Statement& statement : SplitStatements(text)) {
        const std::string where = file + ":" + std::to_string(statement.line);
        try {
            AddRecipes(*this, statement.text, where);
        } catch (const ArtError& error) {
            // Each statement fails alone and the rest are still read. The error gets the place of
            // the statement.
            errors.emplace_back(error.what(), where);
        }
    }
}
