/*
 * Edits one line of text for the field that holds the keyboard. The holder is a single node kept
 * in the application state, so at most one field has focus, and taking it blurs the field before.
 * Typing and deleting build a new value and hand it to SetValue, which shows it and fires
 * on_change if it differs.
 */
#include "engine/widgets/input_field.h"

#include "engine/base/state.h"
#include "engine/base/strings.h"

namespace {

constexpr std::string_view kCaret = "|";

struct Keyboard {
    Node holder;
};

}  // namespace

InputField* InputField::Focused() { return AppState<Keyboard>().holder.TryGet<InputField>(); }

void InputField::Focus() {
    if (InputField* other = Focused()) other->Blur();
    if (IsAwake()) AppState<Keyboard>().holder = node();
    ShowValue();
}

void InputField::Blur() {
    if (Focused() != this) return;
    // Cleared before ShowValue, which asks Focused() whether to add the caret.
    AppState<Keyboard>().holder = {};
    ShowValue();
}

void InputField::SetValue(std::string_view value, bool notify) {
    if (value == value_) return;
    value_ = value;
    ShowValue();
    if (notify) on_change.Fire(node(), std::string(value_));
}

void InputField::Type(std::string_view text) {
    std::u32string characters = DecodeUtf8(value_);
    for (const char32_t c : DecodeUtf8(text)) {
        // Kinds other than Digits drop what sorts below the space, such as line breaks. The limit
        // counts code points, not bytes.
        const bool allowed = kind_ == Kind::Digits ? c >= U'0' && c <= U'9' : c >= U' ';
        if (allowed && std::ssize(characters) < max_length_) characters += c;
    }
    SetValue(EncodeUtf8(characters));
}

void InputField::Backspace() {
    std::u32string characters = DecodeUtf8(value_);
    if (!characters.empty()) characters.pop_back();
    SetValue(EncodeUtf8(characters));
}

void InputField::Submit() {
    Blur();
    // Passes a copy, so a handler may change the field while it still reads the submitted text.
    on_submit.Fire(node(), std::string(value_));
}

void InputField::OnCreate() {
    SetShowsPress(false);
    Control::OnCreate();
    ShowValue();
}

void InputField::OnDisable() {
    Control::OnDisable();
    Blur();
}

void InputField::OnTap(const PointerEvent&) {
    if (IsInteractable()) Focus();
}

void InputField::ShowValue() const {
    const bool focused = Focused() == this;
    std::string shown = kind_ == Kind::Password ? std::string(DecodeUtf8(value_).size(), '*') : value_;
    // The caret also makes the shown text of an empty field non-empty, which hides the
    // placeholder.
    if (focused) shown += kCaret;
    node().TryFind("Text").SetText(shown);
    node().TryFind("Placeholder").SetActive(shown.empty());
}
