// SVG text sorted into layers, so that one part can put a glow behind a figure and a spark in front of it.
#pragma once

#include <array>
#include <string>
#include <string_view>

class Drawing {
public:
    Drawing() = default;
    explicit Drawing(std::string svg);

    // Paints `other` over this one, layer by layer.
    void Add(const Drawing& other);
    // Puts the two texts round each layer that holds something.
    void Wrap(const std::string& opening, const std::string& closing);
    void MoveTo(std::string_view layer);
    // The layers of a blank-separated list, as one.
    Drawing Pick(std::string_view layers) const;
    std::string Flatten() const;

private:
    static constexpr std::array<std::string_view, 5> kLayerNames{"under", "back", "main", "front", "over"};
    static size_t IndexOf(std::string_view layer);

    std::array<std::string, kLayerNames.size()> layers_;
};
