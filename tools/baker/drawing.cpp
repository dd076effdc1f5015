/*
 * Keeps one text for each layer and joins them from back to front when flattened. Plain SVG starts
 * out in "main", and a layer stays empty until something is put into it, which callers use to tell
 * whether anything was drawn.
 */
#include "drawing.h"

#include <algorithm>

#include "element.h"

Drawing::Drawing(std::string svg) { layers_[IndexOf("main")] = std::move(svg); }

size_t Drawing::IndexOf(std::string_view layer) {
    const auto* found = std::ranges::find(kLayerNames, layer);
    if (found == kLayerNames.end()) throw ArtError("unknown layer '" + std::string(layer) + "'");
    return static_cast<size_t>(found - kLayerNames.begin());
}

void Drawing::Add(const Drawing& other) {
    for (size_t i = 0; i < layers_.size(); ++i) layers_[i] += other.layers_[i];
}

void Drawing::Wrap(const std::string& opening, const std::string& closing) {
    for (std::string& layer : layers_) {
        // Empty layers stay empty, or Flatten would return bare tags for a drawing without
        // content.
        if (!layer.empty()) layer.insert(0, opening).append(closing);
    }
}

void Drawing::MoveTo(std::string_view layer) {
    // Taken before the layers are cleared.
    std::string all = Flatten();
    layers_ = {};
    layers_[IndexOf(layer)] = std::move(all);
}

Drawing Drawing::Pick(std::string_view layers) const {
    std::string svg;
    // Each name between blanks; two blanks in a row, or one at the end, name an empty layer, which is an error.
    for (size_t from = 0, to = 0; to < layers.size(); from = to + 1) {
        to = std::min(layers.find(' ', from), layers.size());
        svg += layers_[IndexOf(layers.substr(from, to - from))];
    }
    // Joined in the order of the list, not of the layers, and put into "main".
    return Drawing(std::move(svg));
}

std::string Drawing::Flatten() const {
    std::string svg;
    for (const std::string& layer : layers_) svg += layer;
    return svg;
}
