/*
 * Turns the text of a dialogue script into named scenes, and a line of a scene into a
 * DialogueLine. ReadScenes only cuts the rows apart and does not check the lines; Parse does that
 * for one line at a time and gives nothing if a needed part is bad.
 */
#include "shell/dialogue/script.h"

#include "engine/base/numbers.h"

namespace {

enum Field { kSpeaker, kShowName, kImageIndex, kAnim, kText, kFieldCount };

constexpr size_t kOptionCount = 2;

// "Well< go>2" gives the text "Well, go" and the step 2. Without a '>' followed by a number there
// is no sentence.
std::optional<DialogueLine::Sentence> ParseSentence(std::string_view text) {
    const std::vector<std::string> halves = Split(text, ">");
    const std::optional<int> step = halves.size() > 1 ? ParseInt(Trim(halves[1])) : std::nullopt;
    if (!step) return std::nullopt;
    return DialogueLine::Sentence{ReplaceAll(halves[0], "<", ","), *step};
}

}  // namespace

std::optional<DialogueLine> DialogueLine::Parse(std::string_view line) {
    const std::vector<std::string> fields = Split(line, "#");
    if (fields.size() < kFieldCount) return std::nullopt;
    const std::optional<int> variant = ParseInt(Trim(fields[kImageIndex]));
    if (!variant) return std::nullopt;

    DialogueLine parsed{fields[kSpeaker], fields[kShowName], *variant, fields[kAnim], {}};
    std::vector<std::string> texts = {fields[kText]};
    if (parsed.IsChoice()) {
        texts = Split(fields[kText], "&");
        // A lone sentence gets an empty partner, which ParseSentence refuses, so the whole line
        // fails. A third sentence is dropped.
        texts.resize(kOptionCount);
    }
    for (const std::string& text : texts) {
        const auto sentence = ParseSentence(text);
        if (!sentence) return std::nullopt;
        parsed.sentences.push_back(*sentence);
    }
    return parsed;
}

// The rows "intro,", ",a" and "@" give the scene "intro" with the line "a". Only the second cell
// of a row is kept, so a real comma would cut a line short. A name that comes twice adds its lines
// to the same scene.
StringMap<std::vector<std::string>> ReadScenes(std::string_view script) {
    StringMap<std::vector<std::string>> scenes;
    std::vector<std::string>* scene = nullptr;
    for (const std::string& row : Split(script, "\n")) {
        if (Trim(row).empty()) continue;
        const std::vector<std::string> cells = Split(row, ",");
        if (row.front() == '@')
            scene = nullptr;
        else if (!scene)
            scene = &scenes[std::string(Trim(cells[0]))];
        else
            scene->push_back(cells.size() > 1 ? cells[1] : row);
    }
    return scenes;
}
