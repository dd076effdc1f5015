/*
 * Runs a script line by line: a line is split into words, the leading words choose a command, and
 * the rest become its arguments. A wrong argument, an unknown command or a logged error ends the
 * script as a StepFailure.
 */
#include "support/play/commands.h"

#include <iomanip>
#include <sstream>

#include <fmt/core.h>

#include "engine/base/numbers.h"
#include "engine/base/strings.h"

namespace {

std::vector<std::string> WordsOf(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream stream(line);
    // Quoted words keep their blanks: tap "a b" gives two words.
    for (std::string word; stream >> std::quoted(word);) words.push_back(word);
    return words;
}

void RunLine(Driver& driver, const Commands& commands, const std::vector<std::string>& words) {
    // The longer name is tried first, so "bot run 5" finds "bot run" before a command called
    // "bot".
    for (const int length : {2, 1}) {
        if (std::ssize(words) < length) continue;
        const auto command = commands.find(Join({words.begin(), words.begin() + length}, " "));
        if (command != commands.end()) return command->second(driver, Arguments({words.begin() + length, words.end()}));
    }
    throw StepFailure("there is no such command");
}

}  // namespace

const std::string& Arguments::Word(size_t index) const {
    if (index >= Count()) throw StepFailure("an argument is missing");
    return words_[index];
}

double Arguments::Number(size_t index) const {
    const std::optional<double> number = ParseDouble(Word(index));
    if (!number) throw StepFailure(fmt::format("\"{}\" is not a number", Word(index)));
    return *number;
}

int Arguments::Whole(size_t index) const { return ToInt(Number(index)); }

std::string Arguments::Rest(size_t index) const {
    // Word fails if there is not at least one word from here on.
    std::string text = Word(index);
    while (++index < Count()) text += " " + words_[index];
    return text;
}

void RunScript(Driver& driver, const Commands& commands, std::istream& script, const std::string& name) {
    int number = 0;
    for (std::string line; std::getline(script, line);) {
        // Blank lines and comments are counted too, so the number matches the script.
        ++number;
        if (Trim(line).empty() || Trim(line).starts_with('#')) continue;
        try {
            RunLine(driver, commands, WordsOf(line));
            // Catches errors from commands that run no frame.
            Driver::CheckLog();
        } catch (const StepFailure& failure) {
            throw StepFailure(fmt::format("{}:{}: {}: {}", name, number, Trim(line), failure.what()));
        }
    }
}
