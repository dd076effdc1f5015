/*
 * Stands the chests in their rooms and leads a tap on to the loot. Depending on the chest, the tap
 * opens a panel with a price, asks a question or goes straight to GameManager, and the loot that
 * comes back goes to PopUpItem. Where PopUpItem is also given the chest, that chest rattles open
 * before the icons fly.
 */
#include "core/language.h"
#include "core/notices.h"
#include "dungeon/rooms.h"
#include "dungeon_view/dungeon_screen.h"
#include "dungeon_view/screen/header.h"
#include "dungeon_view/screen/rooms/loot_popup.h"
#include "dungeon_view/screen/rooms/room_objects.h"
#include "engine/base/format.h"
#include "shell/window_parts.h"

namespace ViewDungeon {
namespace {

// A rattle that was cut short can leave the chest away from its place. Its tweens are killed
// before it is moved back, or they would go on moving it.
Node PlaceChest(std::string_view name, bool open) {
    const Node chest = ShowRoomObject(name).KillTweens().SetAnchoredPosition(kChestPlace);
    ShowChestOpen(chest, open);
    return chest;
}

/// A chest that the player has not walked in on counts as looted.
Node PlaceLockedChest(std::string_view name, const Room& room, const Action& on_tap) {
    // The object is reused from room to room. Old clicks are cleared even for an open chest, which
    // gets no new handler and would otherwise keep the last one.
    const bool closed = room.state == RoomState::Entered;
    const Node chest = PlaceChest(name, !closed).ClearClicks();
    if (closed) OnRoomTap(chest, on_tap);
    return chest;
}

/// Opens a panel whose "yesbtn" shows a price in sanity and runs `pay`.
Node AskForSanity(std::string_view name, int cost, const Action& pay) {
    const Node panel = PopOpen(FindOnPage(name));
    panel.Find("yesbtn/cost").SetText(Format("-{0}", cost));
    // The header is redrawn after `pay`, so that it shows what the payment has left.
    panel.Find("yesbtn").OnClick([pay] {
        pay();
        RefreshHeader();
    });
    return panel;
}

void AskToOpenChest() {
    AskForSanity("NormalBox", kChestSanityCost,
                 [] { PopUpItem(RoomType::TreatureRoom, GameManager::OpenChest(), FindOnPage("Content/Treature")); });
}

void OpenMaterialBox() {
    PopUpItem(RoomType::MatBoxRoom, GameManager::OpenMaterialBox(), FindOnPage("Content/MatBox"));
}

// No chest is passed on, so the icons scatter at once, without the rattle.
void PayForCursedChest() { PopUpItem(RoomType::EvilTreatureRoom, GameManager::PayForCursedChest()); }

void AskToOpenCursedChest() {
    // Refusing is not free: "nobtn" clears the room's content and starts the fight for the chest.
    AskForSanity("EvilBox", kCursedChestSanityCost, PayForCursedChest).Find("nobtn").OnClick([] {
        FindOnPage("Content").Hide();
        GameManager::FightForCursedChest();
    });
}

void OpenAdChest() {
    GameManager::OpenAdChest(
        [](const Ref<DeliveryPackage>& loot) { PopUpItem(RoomType::AdRoom, loot, FindOnPage("Content/Ad")); });
}

}  // namespace

// ShowPedestal borrows this same object and shows its "stand", so a real chest has to hide it
// again.
void ShowTreasureChest(const Room& room) { PlaceLockedChest("Treature", room, AskToOpenChest).Find("stand").Hide(); }

void ShowMaterialBox(const Room& room) { PlaceLockedChest("MatBox", room, OpenMaterialBox); }

// This chest is closed in every state but Done, while the locked ones are closed only in Entered.
// The tap sits on the child "close", which is hidden once the chest is open.
void ShowAdChest(const Room& room) {
    OnRoomTap(PlaceChest("Ad", room.state == RoomState::Done).Find("close"),
              [] { ViewManager::PopUpYesOrNo(Language::Get("watchad_getreward_dice"), OpenAdChest); });
}

void ShowCursedChest() {
    const Node chest = ShowRoomObject("DevilBox");
    Conjure(chest);
    OnRoomTap(chest, AskToOpenCursedChest);
}

}  // namespace ViewDungeon
