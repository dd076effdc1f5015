#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/records/dictionary.h"
#include "core/records/grid.h"
#include "core/records/record.h"
#include "core/save/save_values.h"

// Records as tagged text, the content of a save file before its scramble:
//
//     ID@F1:Mission_3@E1:feed@F1:0.5@E1:        a record
//     a@D1:3@E1:b@D1:0.5@E1:                    a dictionary
//     7@E1:8@E1:                                a list
//     2,2,@A1:1@E1:2@E1:3@E1:4@E1:              an array
//
// A container tags with its own nesting level, so nothing is ever escaped.
namespace SaveText {

// How one type is written, and read into a value that is at its defaults. Read answers false for damaged text.
// This general form serves single values.
template <class T>
struct Form {
    static void Write(std::string& out, const T& value, int /*level*/) { WriteValue(out, value); }
    static bool Read(std::string_view text, T& value, int /*level*/) {
        DecodeValueType(text, value);
        return true;
    }
};

template <class T>
requires std::is_enum_v<T>
struct Form<T> {
    static void Write(std::string& out, T value, int /*level*/) { WriteValue(out, static_cast<int>(value)); }
    static bool Read(std::string_view text, T& value, int /*level*/) {
        int number = 0;
        DecodeValueType(text, number);
        value = static_cast<T>(number);
        return true;
    }
};

template <class T>
void WriteElement(std::string& out, const T& value, int level) {
    Form<T>::Write(out, value, level + 1);
    WriteTag(out, Tag::Element, level);
}

template <class T>
void WriteNamed(std::string& out, std::string_view name, Tag separator, const T& value, int level) {
    out += name;
    WriteTag(out, separator, level);
    WriteElement(out, value, level);
}

template <class Holder, class T>
struct NullableForm {
    static void Write(std::string& out, const Holder& value, int level) {
        if (value) {
            Form<T>::Write(out, *value, level);
        } else {
            out += NullStr;
        }
    }
    static bool Read(std::string_view text, Holder& value, int level) {
        value.reset();
        if (text == NullStr) return true;
        if constexpr (std::is_same_v<Holder, Ref<T>>) {
            value = New<T>();
        } else {
            value.emplace();
        }
        return Form<T>::Read(text, *value, level);
    }
};

template <class T>
struct Form<Ref<T>> : NullableForm<Ref<T>, T> {};

template <class T>
struct Form<std::optional<T>> : NullableForm<std::optional<T>, T> {};

// The lengths are the type's, never the file's.
template <class Array, class T, std::size_t... Lengths>
struct ArrayForm {
    static void Write(std::string& out, const Array& array, int level) {
        WriteLengths(out, {Lengths...}, level);
        for (const T& element : array) WriteElement(out, element, level);
    }
    static bool Read(std::string_view text, Array& array, int level) {
        if (text == NullStr) return true;
        const auto pieces = SplitArray(text, {Lengths...}, level);
        if (!pieces) return false;
        auto piece = pieces->begin();
        for (T& element : array) {
            if (!Form<T>::Read(*piece++, element, level + 1)) return false;
        }
        return true;
    }
};

template <class T, std::size_t Length>
struct Form<std::array<T, Length>> : ArrayForm<std::array<T, Length>, T, Length> {};

template <class T, int Width, int Height>
struct Form<Grid<T, Width, Height>> : ArrayForm<Grid<T, Width, Height>, T, Width, Height> {};

template <class T>
struct Form<std::vector<T>> {
    static void Write(std::string& out, const std::vector<T>& list, int level) {
        for (const T& element : list) WriteElement(out, element, level);
    }
    static bool Read(std::string_view text, std::vector<T>& list, int level) {
        list.clear();
        if (text == NullStr) return true;
        const auto pieces = SplitElements(text, level);
        if (!pieces) return false;
        for (const std::string_view piece : *pieces) {
            T element{};
            if (!Form<T>::Read(piece, element, level + 1)) return false;
            list.push_back(std::move(element));
        }
        return true;
    }
};

template <class T>
struct Form<Dictionary<T>> {
    static void Write(std::string& out, const Dictionary<T>& dictionary, int level) {
        for (const auto& [key, value] : dictionary) WriteNamed(out, key, Tag::Dictionary, value, level);
    }
    static bool Read(std::string_view text, Dictionary<T>& dictionary, int level) {
        dictionary.clear();
        if (text == NullStr) return true;
        const auto entries = SplitNamed(text, Tag::Dictionary, level);
        if (!entries) return false;
        for (const NamedPiece& entry : *entries) {
            if (!Form<T>::Read(entry.text, dictionary.Append(entry.name, T{}), level + 1)) return false;
        }
        return true;
    }
};

// Fields that the text does not name keep their defaults and unknown names are ignored, so that a record may gain
// and lose fields between versions.
template <class T>
requires requires { T::FieldNames(); }
struct Form<T> {
    static void Write(std::string& out, const T& record, int level) {
        auto name = T::FieldNames().begin();
        record.VisitFields([&](const auto&... fields) { (WriteNamed(out, *name++, Tag::Field, fields, level), ...); });
    }
    static bool Read(std::string_view text, T& record, int level) {
        const auto pieces = SplitNamed(text, Tag::Field, level);
        if (!pieces) return false;
        auto name = T::FieldNames().begin();
        bool sound = true;
        record.VisitFields([&](auto&... fields) { sound = (ReadField(*pieces, *name++, fields, level) && ...); });
        if constexpr (requires { record.IsSound(); }) sound = sound && record.IsSound();
        return sound;
    }

private:
    template <class Field>
    static bool ReadField(const std::vector<NamedPiece>& pieces, std::string_view name, Field& field, int level) {
        for (const NamedPiece& piece : pieces) {
            if (piece.name == name) return Form<Field>::Read(piece.text, field, level + 1);
        }
        return true;
    }
};

}  // namespace SaveText

namespace ArchiveManager {

template <class T>
std::string GetSaveStr(const T& value, int level = 1) {
    std::string text;
    SaveText::Form<T>::Write(text, value, level);
    return text;
}

// Nothing when the text is damaged.
template <class T>
std::optional<T> ReadSaveStr(std::string_view text, int level = 1) {
    T value{};
    if (!SaveText::Form<T>::Read(text, value, level)) return std::nullopt;
    return value;
}

// The scramble, which is its own inverse: each UTF-16 unit of the text XOR the next character of the ASCII key.
// Takes and gives UTF-8.
std::string EnDecrypt(std::string text, std::string_view key);

}  // namespace ArchiveManager
