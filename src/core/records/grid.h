#pragma once

#include <array>
#include <cstddef>

// A cell of a dungeon floor or of the talent tree.
struct GridPos {
    int x = 0;
    int y = 0;

    bool operator==(const GridPos&) const = default;
    GridPos operator+(GridPos step) const { return {x + step.x, y + step.y}; }
    GridPos operator-(GridPos step) const { return {x - step.x, y - step.y}; }
};

// A two-dimensional array of a fixed size. Iteration, like the save file, runs through y first.
template <class Cell, int Width, int Height>
struct Grid {
    std::array<Cell, std::size_t{Width} * Height> cells{};

    static constexpr bool Contains(GridPos at) { return at.x >= 0 && at.x < Width && at.y >= 0 && at.y < Height; }

    // `at` must lie inside the grid.
    Cell& operator[](GridPos at) { return cells[Index(at)]; }
    const Cell& operator[](GridPos at) const { return cells[Index(at)]; }

    auto begin() { return cells.begin(); }
    auto end() { return cells.end(); }
    auto begin() const { return cells.begin(); }
    auto end() const { return cells.end(); }

private:
    static constexpr std::size_t Index(GridPos at) {
        return static_cast<std::size_t>(at.x) * Height + static_cast<std::size_t>(at.y);
    }
};
