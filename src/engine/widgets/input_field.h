#pragma once

#include <string>
#include <string_view>

#include "engine/widgets/control.h"
#include "engine/widgets/control_event.h"

/// One line of typed text, shown in its child "Text". Its child "Placeholder" shows while it is empty.
class InputField : public ComponentOf<InputField, Control> {
public:
    enum class Kind { Any, Digits, Password };

    ControlEvent<const std::string&> on_change;
    ControlEvent<const std::string&> on_submit;  // Enter

    const std::string& Value() const { return value_; }
    void SetValue(std::string_view value, bool notify = true);
    void SetKind(Kind kind) { kind_ = kind; }
    void SetMaxLength(int characters) { max_length_ = characters; }

    /// The field that has the keyboard, if any. A tap on a field takes it, and a press elsewhere gives it up.
    static InputField* Focused();
    void Focus();
    void Blur();

    void Type(std::string_view text);
    void Backspace();
    void Submit();

    void OnCreate() override;
    void OnDisable() override;
    void OnTap(const PointerEvent&) override;

private:
    void ShowValue() const;

    std::string value_;
    Kind kind_ = Kind::Any;
    int max_length_ = 200;
};
