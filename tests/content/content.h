// The tables and texts as their authors see them. Every fault is a logged error that begins with its file and line.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/table.h"
#include "engine/base/strings.h"

/// A file that a person edits, named from the project's root.
struct SourceFile {
    std::string name;
    std::string text;
};

/// Every file below a folder of the project, in name order.
std::vector<SourceFile> ReadSources(std::string_view folder);

/// A row whose cells are reached by the names in the table's header.
class Entry {
public:
    Entry(Row row, std::vector<std::string> header) : row_(std::move(row)), header_(std::move(header)) {}

    const std::string& id() const { return row_.key(); }
    const std::vector<std::string>& cells() const { return row_.cells(); }
    bool FitsHeader() const { return cells().size() + 1 == header_.size(); }

    std::string Text(std::string_view column) const;
    /// 0 for a cell that is no number, which the column's own rule reports.
    double Number(std::string_view column) const;
    std::vector<std::string> List(std::string_view column) const { return SplitNonEmpty(Text(column), ";"); }

    void Report(std::string_view fault) const { row_.Report(fault); }
    void Require(bool holds, std::string_view demand) const {
        if (!holds) Report(demand);
    }

private:
    Row row_;
    std::vector<std::string> header_;
};

/// One record of the language table.
struct TextEntry {
    std::string where;
    std::string chinese;
    std::string english;
};

using Texts = StringMap<TextEntry>;

class Content {
public:
    explicit Content(Texts texts);

    /// The rows of a table such as "Item", read on first use.
    const std::vector<Entry>& Rows(const std::string& table);
    /// Null for an id that the table lacks.
    const Entry* Find(const std::string& table, std::string_view id);
    /// For a fault of the table as a whole.
    static void Require(bool holds, std::string_view table, std::string_view demand);

    const Texts texts;
    const StringMap<std::vector<std::string>> scenes;

    /// Gathered while the cells are checked: the items that something hands out, and those that a row asks for.
    std::set<std::string> given;
    std::multimap<std::string, const Entry*> needed;

private:
    struct Sheet {
        std::vector<Entry> rows;
        StringMap<size_t> index;
    };
    const Sheet& SheetOf(const std::string& table);

    StringMap<Sheet> sheets_;
};
