#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/strings.h"

/// One line of a dialogue: "speaker#showname#imgIndex#anim#sentence>step". A '<' in a sentence stands for a comma.
/// A choice has the speaker "choose" and two sentences, joined by '&'.
struct DialogueLine {
    struct Sentence {
        std::string text;
        int step = 1;  // how many lines on the dialogue goes from here
    };

    std::string speaker;
    std::string showname;
    int imgIndex = 1;
    std::string anim;
    std::vector<Sentence> sentences;

    bool IsChoice() const { return speaker == "choose" || speaker == "Choose"; }

    /// Nothing for a malformed line.
    static std::optional<DialogueLine> Parse(std::string_view line);
};

/// The scenes of a script by name. A scene is a header row "name,", rows ",line" and a row that begins with '@'.
StringMap<std::vector<std::string>> ReadScenes(std::string_view script);
