#pragma once

#include <optional>
#include <string_view>

#include "engine/gfx/sprite.h"
#include "engine/widgets/graphic.h"

/// A sprite, or a flat colour, over its node's rectangle. It takes taps even where it is transparent.
class Image : public ComponentOf<Image, Graphic> {
public:
    enum class Side { Left, Right, Bottom, Top };

    const Sprite& GetSprite() const { return sprite_; }
    void SetSprite(const Sprite& sprite) { Change(sprite_, sprite); }
    /// A missing sprite is a logged error; "" leaves a flat colour.
    void SetSprite(std::string_view path);

    /// The borders that do not stretch, in the sprite's pixels, each drawn `scale` units wide.
    void SetSlice(Insets borders, float scale = 1);
    void SetKeepsAspect(bool keeps) { Change(keeps_aspect_, keeps); }
    /// Draws the sprite in its own shape, just large enough to cover the rectangle, with the point `held` of both
    /// (fractions from the bottom left) in the same place; what reaches outside is cut off.
    void SetCovers(std::optional<Vec2> held) { Change(covers_, held); }
    void SetAdditive(bool additive) { Change(additive_, additive); }

    float Fill() const { return fill_; }
    void SetFill(float amount);
    void SetFillFrom(Side side) { Change(fill_from_, side); }

    bool TakesTaps() const override { return true; }
    void OnDraw(Painter& painter) override;

private:
    Rect FilledShare() const;

    Sprite sprite_;
    Insets slice_;
    float slice_scale_ = 1;
    float fill_ = 1;
    Side fill_from_ = Side::Left;
    bool keeps_aspect_ = false;
    std::optional<Vec2> covers_;
    bool additive_ = false;
};
