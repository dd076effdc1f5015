// The panels in which a piece of equipment is looked at, worn and improved. `win` is the window that holds them: the
// bag or the hero's status window. Their templates are in kit/equip_panels.xml.
#pragma once

#include "core/records/equipment.h"
#include "engine/scene/node.h"

namespace ViewHome {

/// The caller binds the buttons that only its window has: "Frame/equip", or "Frame/changeBtn" and "Frame/removeBtn".
void Show_equip_detail(const Ref<Equipment>& equip, const Node& win);
/// Lays the bag's detail beside the piece worn in that slot.
void CompareEquip(const Ref<Equipment>& equip, int pos);

/// Lists the pieces for slot `pos` with `toequip` (or none) chosen. `refresh` clears the filters.
void Equip_change(int pos, const Node& win, const Ref<Equipment>& toequip, bool refresh);

/// `refresh` drops the selection and the filters.
void Equip_lvlup_panel(const Ref<Equipment>& equip, const Node& win, bool refresh);
void Equip_starup_panel(const Ref<Equipment>& equip, const Node& win, bool keep_selection);
void Show_equip_runstone_enchance_detail(const Ref<Equipment>& equip, const Node& win);

}  // namespace ViewHome
