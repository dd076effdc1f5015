#include "core/records/equipment.h"

bool Attr::IsRunestoneLine() const {
    // A table may give a rolled line the same name, but never without a value.
    return num == 0 && (name == "STR" || name == "HEL" || name == "SPI" || name == "LUC" || name == "DEX");
}

Ref<Equipment> Equipment::Copy() const {
    Ref<Equipment> copy = New<Equipment>(*this);
    copy->E_AddStr = copy->E_AddHel = copy->E_AddSpi = copy->E_AddLuc = copy->E_AddDex = 0;
    copy->E_AddTimesCurrent = 0;
    for (Attr& line : copy->E_AttributeList) line.range = "0-0";
    for (Ref<Buff>& buff : copy->E_BuffList) buff = buff->Copy();
    return copy;
}

bool Equipment::IsSound() const {
    return E_pos >= 0 && E_pos < kEquipSlots && AllPresent(E_BuffList) && AllPresent(skillEntries);
}
