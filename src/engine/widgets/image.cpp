#include "engine/widgets/image.h"

#include <algorithm>

#include "engine/scene/scenery.h"

namespace {

// The largest rectangle of that shape in the middle of the box.
Rect Inscribed(const Rect& box, Vec2 shape) {
    if (shape.x <= 0 || shape.y <= 0) return box;
    const Vec2 half = shape * std::min(box.Width() / shape.x, box.Height() / shape.y) / 2;
    return {box.Center() - half, box.Center() + half};
}

// The smallest rectangle of that shape that covers the box, with the point `held` of both at the same place.
Rect Covering(const Rect& box, Vec2 shape, Vec2 held) {
    if (shape.x <= 0 || shape.y <= 0) return box;
    const Vec2 size = shape * std::max(box.Width() / shape.x, box.Height() / shape.y);
    const Vec2 at = box.min + box.Size() * held;
    return {at - size * held, at - size * held + size};
}

// The share of `whole` that `part` takes, where (0, 0) to (1, 1) is all of it.
Rect ShareOf(const Rect& whole, const Rect& part) {
    const Vec2 size = whole.Size();
    return {{(part.min.x - whole.min.x) / size.x, (part.min.y - whole.min.y) / size.y},
            {(part.max.x - whole.min.x) / size.x, (part.max.y - whole.min.y) / size.y}};
}

}  // namespace

void Image::SetSprite(std::string_view path) {
    if (path != sprite_.Path()) SetSprite(path.empty() ? Sprite() : Sprites::Get(path));
}

void Image::SetSlice(Insets borders, float scale) {
    Change(slice_, borders);
    Change(slice_scale_, scale);
}

// Written so that the 0/0 of an empty bar shows as empty.
void Image::SetFill(float amount) { Change(fill_, amount > 0 ? std::min(amount, 1.f) : 0.f); }

Rect Image::FilledShare() const {
    switch (fill_from_) {
        case Side::Left: return {{0, 0}, {fill_, 1}};
        case Side::Right: return {{1 - fill_, 0}, {1, 1}};
        case Side::Bottom: return {{0, 0}, {1, fill_}};
        case Side::Top: return {{0, 1 - fill_}, {1, 1}};
    }
    return {};
}

void Image::OnDraw(Painter& painter) {
    if (fill_ == 0 || painter.rect().IsEmpty() || !painter.IsInView()) return;
    Rect shown = FilledShare();
    Rect rect = painter.rect();
    if (covers_ && sprite_) {
        rect = Covering(painter.rect(), sprite_.Size(), *covers_);
        const Rect seen = ShareOf(rect, painter.rect());
        shown = {seen.min + seen.Size() * shown.min, seen.min + seen.Size() * shown.max};
    } else if (keeps_aspect_ && sprite_) {
        rect = Inscribed(painter.rect(), sprite_.Size());
    }
    painter.Draw(rect, GetColor(), ImageDraw{sprite_, slice_, slice_scale_, shown, additive_});
}
