// Fills the kit's detail blocks: what an item, a piece of equipment or the hero comes to.
#pragma once

#include <string>

#include "core/constant.h"
#include "core/records/equipment.h"
#include "core/records/item.h"
#include "engine/scene/node.h"

namespace ViewManager {

/// An ItemDetail: "ItemBlock", "Type", "Effect/Text" and "Des".
void PresentItemDetail(const Item& item, const Node& frame);
/// An EquipDetail: "ItemBlock", "Status", "Entry" and "Des".
void PresentEquipDetail(const Ref<Equipment>& equip, const Node& frame);

/// An EquipStatus. No piece leaves it blank; `is_smith` shows the ranges of a piece not yet made.
void Equip_data_status(const Ref<Equipment>& equip, const Node& panel, bool is_smith = false);
/// The "Viewport/Content" of an EquipEntry.
void Equip_data_entry(const Ref<Equipment>& equip, const Node& content);
/// Adds the differences to the right one of two EquipStatus panels that have just been filled.
void EquipCompareStatus(const Node& left, const Node& right);

/// A DamageCard.
void Set_dmg_card(const Node& card, DamageType damage, ElementTag element);
void Set_dmg_card_no_text(const Node& card, DamageType damage, ElementTag element);
std::string DamageIconPath(DamageType damage);
std::string ElementIconPath(ElementTag element);

/// The full-length picture of a hero.
std::string HeroFigurePath(int hero_class);
std::string HeroHeadPath(int hero_class);
/// Rates as percentages, and all three fractions with two decimals.
std::string StatText(StatType stat, double value);
/// A HeroAttributes: each attribute, and what the equipment adds to it.
void ShowHeroAttributes(const Node& rows, bool in_dungeon);
/// Shows the window and fills its HeroAttributes and HeroStats. The caller then binds "BackBtn".
void ShowHeroDetailStatus(const Node& window, bool in_dungeon);

}  // namespace ViewManager
