/*
 * Groups the baked sprites into families, splits each family into pages that keep to a fixed
 * number of cells, and draws each page with Cairo as a grid of labelled thumbnails.
 * WriteContactSheets works out the grid and the file names, and WriteSheet draws one page, moving
 * the pen's origin to each cell before the label and the thumbnail are drawn. A sprite that cannot
 * be read or a page that cannot be written ends the run with an ArtError.
 */
#include "contact_sheet.h"

#include <algorithm>
#include <map>
#include <span>

#include "raster.h"

namespace {

constexpr int kSheetWidth = 1600;
constexpr int kMaxSheetHeight = 1600;
constexpr int kGap = 10;
constexpr int kLabelHeight = 22;
constexpr double kLabelSize = 14;

// Joins the folders with dashes, so that the family can be part of a single file name:
// "ui/buttons/play" belongs to "ui-buttons", and a path without a folder to "sprites".
std::string FamilyOf(const std::string& path) {
    std::string family = std::filesystem::path(path).parent_path().string();
    std::ranges::replace(family, '/', '-');
    return family.empty() ? "sprites" : family;
}

void DrawLabel(cairo_t* pen, const std::string& label, int cell) {
    cairo_text_extents_t extents;
    cairo_set_font_size(pen, kLabelSize);
    cairo_text_extents(pen, label.c_str(), &extents);
    // Measured at full size first, then shrunk if too wide: 300 pixels in a cell of 150 give 0.5
    // and a font size of 7. The lower bound of 1 avoids a division by zero for an empty label.
    const double squeeze = std::min(1.0, cell / std::max(extents.x_advance, 1.0));
    cairo_set_font_size(pen, kLabelSize * squeeze);
    cairo_set_source_rgb(pen, 1, 0.96, 0.9);
    cairo_move_to(pen, (cell - extents.x_advance * squeeze) / 2, cell + kLabelSize + 2);
    cairo_show_text(pen, label.c_str());
}

// Shrinks the sprite to the cell, on a patch that shows its bounds.
void DrawThumbnail(cairo_t* pen, const std::filesystem::path& file, int cell) {
    const Surface image(cairo_image_surface_create_from_png(file.c_str()));
    if (cairo_surface_status(image.get()) != CAIRO_STATUS_SUCCESS) throw ArtError("cannot read " + file.string());
    const double width = cairo_image_surface_get_width(image.get());
    const double height = cairo_image_surface_get_height(image.get());
    // Small sprites are not enlarged. One of 300 by 200 in a cell of 150 is halved to 150 by 100
    // and moved down by 25.
    const double scale = std::min(1.0, cell / std::max(width, height));
    // Before the scaling, since the offset is in pixels of the sheet.
    cairo_translate(pen, (cell - width * scale) / 2, (cell - height * scale) / 2);
    cairo_scale(pen, scale, scale);
    cairo_set_source_rgba(pen, 1, 1, 1, 0.05);
    cairo_rectangle(pen, 0, 0, width, height);
    cairo_fill(pen);
    cairo_set_source_surface(pen, image.get(), 0, 0);
    cairo_paint(pen);
}

void WriteSheet(std::span<const BakedSprite> sprites, int columns, int cell, const std::filesystem::path& file) {
    const int count = static_cast<int>(sprites.size());
    // Rounded up, so that a last row that is not full still counts: 11 sprites in 10 columns take
    // 2 rows.
    const int rows = (count + columns - 1) / columns;
    const int row_height = cell + kLabelHeight + kGap;
    const Surface sheet(cairo_image_surface_create(CAIRO_FORMAT_RGB24, std::min(columns, count) * (cell + kGap) + kGap,
                                                   rows * row_height + kGap));
    const Pen pen(cairo_create(sheet.get()));
    cairo_set_source_rgb(pen.get(), 0.2, 0.16, 0.42);
    cairo_paint(pen.get());
    cairo_select_font_face(pen.get(), "WenQuanYi Micro Hei", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    int index = 0;
    for (const BakedSprite& sprite : sprites) {
        const int row = index / columns;
        // DrawThumbnail leaves the pen moved and scaled, so each cell starts afresh. For the same
        // reason the label is drawn before the thumbnail.
        cairo_identity_matrix(pen.get());
        cairo_translate(pen.get(), kGap + index % columns * (cell + kGap), kGap + row * row_height);
        DrawLabel(pen.get(), sprite.path, cell);
        DrawThumbnail(pen.get(), sprite.file, cell);
        ++index;
    }
    if (cairo_surface_write_to_png(sheet.get(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw ArtError("cannot write " + file.string());
    }
}

}  // namespace

std::vector<std::filesystem::path> WriteContactSheets(const std::vector<BakedSprite>& sprites,
                                                      const SheetOptions& options) {
    std::map<std::string, std::vector<BakedSprite>> families;
    for (const BakedSprite& sprite : sprites) {
        families[options.together ? "sheet" : FamilyOf(sprite.path)].push_back(sprite);
    }
    // With the default cell of 150 this gives 1600 / 160 = 10 columns and 1600 / 182 = 8 rows, so
    // 80 sprites to a sheet. A cell larger than the sheet still gets one column and one row.
    const int columns = std::max(1, kSheetWidth / (options.cell + kGap));
    const int rows = std::max(1, kMaxSheetHeight / (options.cell + kLabelHeight + kGap));
    const auto per_sheet = static_cast<size_t>(columns) * static_cast<size_t>(rows);

    std::filesystem::create_directories(options.folder);
    std::vector<std::filesystem::path> files;
    for (const auto& [family, members] : families) {
        for (size_t first = 0; first < members.size(); first += per_sheet) {
            // The first page has no number; the next ones end in "-2", "-3" and so on.
            const std::string page = first == 0 ? "" : "-" + std::to_string(first / per_sheet + 1);
            files.push_back(options.folder / (family + page + ".png"));
            WriteSheet(std::span(members).subspan(first, std::min(per_sheet, members.size() - first)), columns,
                       options.cell, files.back());
        }
    }
    return files;
}
