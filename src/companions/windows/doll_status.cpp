/*
 * Fills a status sheet with the doll's figure, its title and a table of its fighting numbers. The
 * numbers come from the fighter made of the doll, and their labels from the language table.
 */
#include "companions/windows/doll_status.h"

#include <string>
#include <utility>

#include "companions/doll_fighter.h"
#include "companions/windows/doll_case/pages.h"
#include "core/language.h"
#include "engine/base/numbers.h"

namespace ViewHome {

void Doll_status(const Ref<Doll>& doll, const Node& sheet) {
    ShowDollFigure(*doll, sheet.Show().Find("ca"));
    ShowDollTitle(*doll, sheet.Find("title"));

    const Ref<HeroInDungeon> fighter = DollManager::DollinDungeon(doll);
    const std::pair<const char*, std::string> stats[] = {
        {"sta_Max_HP", NumberText(fighter->H_maxHp)},    {"sta_SPE", NumberText(fighter->SPE)},
        {"sta_P_ATK", NumberText(fighter->P_ATK)},       {"sta_P_DEF", NumberText(fighter->P_DEF)},
        {"sta_M_ATK", NumberText(fighter->M_ATK)},       {"sta_M_DEF", NumberText(fighter->M_DEF)},
        {"sta_DOG_R", NumberText(fighter->DOG_R) + "%"},
    };
    // Rows are matched by position, so the data panel must hold at least seven children, and the
    // order of the array is the order on screen.
    for (int index = 0; const auto& [label, value] : stats) {
        const Node row = sheet.Find("dataPanel").Child(index++);
        row.Find("name").SetText(Language::Get(label));
        row.Find("num").SetText(value);
    }
}

}  // namespace ViewHome
