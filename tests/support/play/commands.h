#pragma once

#include <map>
#include <string>
#include <vector>

#include "support/play/driver.h"

/// The words of a script line that follow its command. Asking for one that is missing or malformed fails the step.
class Arguments {
public:
    explicit Arguments(std::vector<std::string> words) : words_(std::move(words)) {}

    size_t Count() const { return words_.size(); }
    const std::string& Word(size_t index) const;
    double Number(size_t index) const;
    double Number(size_t index, double fallback) const { return index < Count() ? Number(index) : fallback; }
    int Whole(size_t index) const;
    /// The words from that one on, joined by blanks.
    std::string Rest(size_t index) const;

private:
    std::vector<std::string> words_;
};

/// By name, which is one word ("tap") or two ("bot run"). docs/TESTING.md describes them all.
using Commands = std::map<std::string, std::function<void(Driver&, const Arguments&)>>;

/// What a player can do and see. With a `gallery` folder, the "gallery" command writes its pictures there.
void AddPlayerCommands(Commands& commands, const Files::Path& gallery);
/// Short cuts to a state of the game, and looks into its records.
void AddPreparations(Commands& commands);

/// Fights against chosen monsters.
void AddFights(Commands& commands);
void AddGoals(Commands& commands);
/// Brings up what no tap leads to at that moment.
void AddShowings(Commands& commands);
void AddRewardShowings(Commands& commands);
/// An account server on this machine.
void AddAccountCommands(Commands& commands);

/// Runs a script to its end. A failure is thrown again with the name and line put before it.
void RunScript(Driver& driver, const Commands& commands, std::istream& script, const std::string& name);
