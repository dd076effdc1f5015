/*
 * Loads the project's files and tables for the checks, keeping enough of their origin to name a
 * file in an error. Rows and Find both go through SheetOf, which reads a table on first use and
 * keeps it.
 */
#include "content/content.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "shell/dialogue/script.h"

namespace {

std::string FileOf(std::string_view table) { return fmt::format("assets/tables/{}.csv", table); }

}  // namespace

// Following the CSV link to assets/tables and going up two folders gives the project's root. A
// missing link or folder throws.
std::vector<SourceFile> ReadSources(std::string_view folder) {
    // The built assets link to the project's own tables.
    const Files::Path project = std::filesystem::canonical(Assets::Root() / "CSV").parent_path().parent_path();
    std::vector<SourceFile> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(project / folder)) {
        if (!entry.is_regular_file()) continue;
        files.push_back({entry.path().lexically_relative(project), Files::Read(entry.path()).value_or("")});
    }
    // Directory order is unspecified; sorting keeps the reports, and which of two repeated keys
    // counts as first, the same between runs.
    std::ranges::sort(files, {}, &SourceFile::name);
    return files;
}

std::string Entry::Text(std::string_view column) const {
    const auto index = static_cast<size_t>(std::ranges::find(header_, column) - header_.begin());
    if (index == header_.size()) Report(fmt::format("the table has no column {}", column));
    if (index == 0) return id();
    // The key is not among the cells, so they lag the header by one: under "id,name,price", price
    // has index 2 and is cells()[1]. A row too short for the column gives an empty text.
    return index <= cells().size() ? cells()[index - 1] : "";
}

double Entry::Number(std::string_view column) const { return ParseDouble(Text(column)).value_or(0); }

Content::Content(Texts all_texts)
    : texts(std::move(all_texts)), scenes(ReadScenes(Assets::ReadText("OrvulanConversation").value_or(""))) {}

const Content::Sheet& Content::SheetOf(const std::string& table) {
    // The sheet is entered before it is read, so a missing table is reported once and stays empty.
    const auto [entry, is_new] = sheets_.try_emplace(table);
    Sheet& sheet = entry->second;
    if (!is_new) return sheet;

    const std::string text = Assets::ReadText("CSV/" + table).value_or("");
    const std::vector<std::string> header = Split(Trim(CutAt(text, '\n').before), ",");
    for (const Row& row : Table(FileOf(table), text)) {
        // For a repeated id the index keeps the first row, while Rows still shows both.
        sheet.index.emplace(row.key(), sheet.rows.size());
        sheet.rows.emplace_back(row, header);
    }
    Require(!sheet.rows.empty(), table, "the table is missing or empty");
    return sheet;
}

const std::vector<Entry>& Content::Rows(const std::string& table) { return SheetOf(table).rows; }

const Entry* Content::Find(const std::string& table, std::string_view id) {
    const Sheet& sheet = SheetOf(table);
    const auto found = sheet.index.find(id);
    return found == sheet.index.end() ? nullptr : &sheet.rows[found->second];
}

void Content::Require(bool holds, std::string_view table, std::string_view demand) {
    if (!holds) Log::Error("{}:1: {}", FileOf(table), demand);
}
