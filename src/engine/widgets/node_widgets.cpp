/*
 * Gives Node shortcuts to its widgets, so that callers can set text, sprites, colours and clicks
 * without fetching components. Each call looks its component up anew, and the setters return the
 * node so that they can be chained. OnClick, AddClick and SetInteractable add a button where they
 * need one.
 */
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/text.h"

namespace {

Text& TextOf(const Node& node) { return Text::NodeOf(node).Get<Text>(); }

Graphic& GraphicOf(const Node& node) {
    Graphic* graphic = node.TryGet<Graphic>();
    return graphic ? *graphic : node.Get<Image>();
}

}  // namespace

// A field answers with its real value, since its text child may show asterisks or the caret.
std::string Node::GetText() const {
    const InputField* field = TryGet<InputField>();
    return field ? field->Value() : TextOf(*this).Value();
}

// On an input field this fires on_change if the text differs.
Node Node::SetText(std::string_view text) const {
    if (InputField* field = TryGet<InputField>())
        field->SetValue(text);
    else
        TextOf(*this).SetValue(text);
    return *this;
}

Node Node::SetTextKey(std::string_view key) const {
    TextOf(*this).SetKey(key);
    return *this;
}

// Measured at the text node's present width, so that width must be settled first.
float Node::PreferredHeight() const { return TextOf(*this).PreferredSize(Text::NodeOf(*this).Size().x).y; }

std::string Node::SpritePath() const { return std::string(Get<Image>().GetSprite().Path()); }

Node Node::SetSprite(std::string_view path) const {
    Get<Image>().SetSprite(path);
    return *this;
}

Node Node::SetSprite(const Sprite& sprite) const {
    Get<Image>().SetSprite(sprite);
    return *this;
}

Node Node::SetFill(float amount) const {
    Get<Image>().SetFill(amount);
    return *this;
}

Color Node::GetColor() const { return GraphicOf(*this).GetColor(); }

Node Node::SetColor(Color color) const {
    GraphicOf(*this).SetColor(color);
    return *this;
}

Node Node::SetAlpha(float alpha) const { return SetColor(GetColor().WithAlpha(alpha)); }

// Replaces the handlers set by code; a binding from the layout stays.
Node Node::OnClick(std::function<void()> handler) const {
    GetOrAdd<Button>().on_click.Set(std::move(handler));
    return *this;
}

Node Node::AddClick(std::function<void()> handler) const {
    GetOrAdd<Button>().on_click.Add(std::move(handler));
    return *this;
}

Node Node::ClearClicks() const {
    if (Button* button = TryGet<Button>()) button->on_click.Clear();
    return *this;
}

Node Node::SetInteractable(bool interactable) const {
    // Any control will do, such as an input field; a button is added where there is none.
    Control* control = TryGet<Control>();
    (control ? *control : Add<Button>()).SetInteractable(interactable);
    return *this;
}

bool Node::IsInteractable() const {
    const Control* control = TryGet<Control>();
    return control && control->IsEnabled() && control->IsInteractable();
}

// Fires even while the button is not interactable; OnTap is what checks that.
void Node::Press() const { Get<Button>().Press(); }
