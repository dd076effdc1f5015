// The pages and panels of the doll case, and what they draw alike.
#pragma once

#include <string>
#include <string_view>

#include "core/records/doll.h"
#include "engine/base/ref.h"
#include "engine/scene/node.h"

namespace ViewHome {

void Doll_detail(const Ref<Doll>& doll);
void Doll_star_up_panel(const Ref<Doll>& doll);
void Doll_lvl_up_panel(const Ref<Doll>& doll);
void Doll_favour(const Ref<Doll>& doll);

Node DollCasePart(std::string_view path);
/// Shows the whole doll, at its own scale.
void ShowDollFigure(const Doll& doll, const Node& image);
/// The close-up "ca", and its echo behind it.
void ShowDollPortrait(const Doll& doll, const Node& page);
/// Fills a DollTitle.
void ShowDollTitle(const Doll& doll, const Node& title);
std::string FavourText(const Doll& doll);

}  // namespace ViewHome
