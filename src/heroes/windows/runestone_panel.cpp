/*
 * Draws the window that enhances one piece of equipment with rune stones: its count of
 * enhancements against the maximum, the fee, a row for each stone and two offers of more stones.
 * The window keeps nothing between calls. Its click handlers capture the piece and the host
 * window, and a successful tap ends in another call of Show_equip_runstone_enchance_detail, which
 * reads the data afresh and binds the handlers again.
 */
#include <cmath>
#include <string>

#include "core/language.h"
#include "core/notices.h"
#include "engine/base/format.h"
#include "engine/base/numbers.h"
#include "heroes/equip_generation.h"
#include "heroes/runestones.h"
#include "heroes/windows/equip_panel_parts.h"
#include "heroes/windows/equip_panels.h"
#include "shell/canvases.h"
#include "shell/details.h"
#include "shell/item_slots.h"
#include "shell/prices.h"
#include "shell/window_parts.h"

namespace ViewHome {
namespace {

void UseStone(const Runestone& stone, const Ref<Equipment>& equip, const Node& win) {
    // A refusal is a language key that becomes the toast; an empty one means the stone may be
    // used. It is asked again at the tap, before anything changes.
    if (const std::string_view refusal = Runestones::Refusal(*equip, stone); !refusal.empty())
        return ViewManager::PopUpMessage(Language::Get(std::string(refusal)));
    Runestones::Enhance(*equip, stone);
    // The redraws follow Enhance so that the host, the detail and this window read the changed
    // piece.
    RedrawHost(win);
    Show_equip_detail(equip, win);
    Show_equip_runstone_enchance_detail(equip, win);
    ViewManager::PopUpMessage(Language::Get("Rune Stone Enhanced!"));
}

void ShowStoneRow(const Node& frame, const Runestone& stone, const Ref<Equipment>& equip, const Node& win) {
    // The code names both the row in the layout ("Add" plus the code) and the text of its effect,
    // so a new stone needs both.
    const std::string code(stone.code);
    const Node row = frame.Find("Add" + code).OnClick([=] { UseStone(stone, equip, win); });
    row.Find("effect").SetText(Language::Get(code) + Format(Language::Get("+{0}"), Runestones::kGain));
    row.Find("own").SetText(Format(Language::Get("YOU HAVE ({0})"), Runestones::Owned(stone)));
    ShowAvailable(row, Runestones::Refusal(*equip, stone).empty(), "violet");
}

void ShowOffers(const Node& frame, const Action& redraw) {
    const Node pack = frame.Find("RandomStone");
    ShowPrice(pack.Find("Btn/cost/coin"), Currency::Gem, Runestones::kPackGems);
    pack.Find("des").SetText(
        Format(Language::Get("DRAW RANDOM ({0}~{1}) PIECES"), Runestones::kFewestInPack, Runestones::kMostInPack));
    pack.OnClick([redraw] {
        const std::vector<Ref<Item>> stones = Runestones::BuyPack();
        // An empty pack means that nothing was bought, so the window is left as it is.
        if (stones.empty()) return ViewManager::PopUpMessage(Language::Get("no_gem"));
        redraw();
        ViewManager::Show_claim_item(stones, {});
    });
    frame.Find("AdRandom").SetActive(Runestones::HasFreeStone()).OnClick([redraw] {
        const Ref<Item> stone = Runestones::ClaimFreeStone();
        // Redrawing after the claim asks HasFreeStone again, which hides the button once no free
        // stone is left.
        redraw();
        ViewManager::Show_claim_item({stone}, {});
    });
}

}  // namespace

void Show_equip_runstone_enchance_detail(const Ref<Equipment>& equip, const Node& win) {
    const Node frame = FindWindow("EquipmentRuneStone").Show().Find("Frame");
    ViewManager::PresentItemHelper(equip, frame.Find("ItemBlock"));
    ViewManager::Equip_data_status(equip, frame.Find("Status"));
    frame.Find("Des").SetText(Language::Get("Des_" + equip->ID));
    frame.Find("enhanceTimes")
        .SetText(Language::Get("ENHANCED TIMES:") + NumberText(equip->E_AddTimesCurrent) + "/" +
                 NumberText(EquipManager::GetEquipMaxRuneStoneAddTimes(*equip)));
    // The fraction is cut off, not rounded: a fee of 12.7 is shown as 12.
    ShowPrice(frame.Find("cost/coin"), Currency::Coin, std::trunc(Runestones::Fee(*equip)));
    for (const Runestone& stone : kRunestones) ShowStoneRow(frame, stone, equip, win);
    ShowOffers(frame, [=] { Show_equip_runstone_enchance_detail(equip, win); });
}

}  // namespace ViewHome
