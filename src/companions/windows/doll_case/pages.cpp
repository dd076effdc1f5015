/*
 * Finds nodes inside the doll case window and draws what its pages have in common: the figure, the
 * portrait, the title and the favour text. Each function takes the doll's record and the node to
 * fill, and keeps no state, so a page can call it again on every redraw. The sprites and names are
 * looked up by the doll's ID.
 */
#include "companions/windows/doll_case/pages.h"

#include "companions/dolls.h"
#include "engine/base/format.h"
#include "shell/canvases.h"
#include "shell/details.h"
#include "shell/window_parts.h"

namespace ViewHome {

Node DollCasePart(std::string_view path) { return FindWindow("DollCase").Find(path); }

void ShowDollFigure(const Doll& doll, const Node& image) {
    image.SetSprite("Doll/" + doll.ID).SetScale(DollManager::GetImgScale(doll.ID));
}

void ShowDollPortrait(const Doll& doll, const Node& page) {
    const std::string portrait = "Doll/top/" + doll.ID;
    page.Find("mask/ca").SetSprite(portrait);
    page.Find("ca").SetSprite(portrait).SetScale(DollManager::GetImgScale(doll.ID));
}

void ShowDollTitle(const Doll& doll, const Node& title) {
    title.SetSprite(Format("DmgType/car_{0}", DollManager::Get_career(doll.ID)));
    title.Find("name").SetText(DollManager::GetName(doll.ID));
    title.Find("rare").SetSprite(Format("ItemRare/{0}", DollManager::Get_rare(doll.ID)));
    ShowStars(title.Find("Stars"), doll.star);
    // The damage card is optional, so a title without one is still filled.
    if (const Node card = title.TryFind("dmg"))
        ViewManager::Set_dmg_card(card, DollManager::Get_dmg_type(doll.ID), DollManager::Get_element_tag(doll.ID));
}

std::string FavourText(const Doll& doll) { return Format("{0:F0}%", DollManager::GetDollFavourPercentage(doll, 0)); }

}  // namespace ViewHome
