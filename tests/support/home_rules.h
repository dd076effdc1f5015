#pragma once

#include <map>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/rules.h"

/// The catalogues and the home rules on small tables of the test's own, so that balancing the game breaks no test.
/// A few items, pieces and dreams are there from the start; the other home tables are empty until the test gives it
/// rows.
class HomeRules : public testing::Test {
protected:
    HomeRules();

    /// Replaces the rows of a table such as "Item", from the next start on.
    void Rows(const std::string& table, const std::string& rows) { tables_[table] = rows; }
    /// Adds a text to the game's own, from the next start on.
    void Text(const std::string& key, const std::string& chinese, const std::string& english);
    /// Starts the game on the saves so far. Whatever an earlier start has not saved is lost.
    void Start();

    static void SpeakChinese();
    static double Held(const std::string& item_id);
    static void Give(const std::string& item_id, double count);
    /// Matches the text of a key.
    static testing::Matcher<std::string> TextOf(const std::string& key);

private:
    std::map<std::string, std::string> tables_;
    std::string texts_;
};
