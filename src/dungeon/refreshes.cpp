/*
 * Uses the count of refreshes as the index of the next price, so 2 used costs 50 gems and 4 is
 * refused.
 */
#include "dungeon/refreshes.h"

#include "core/language.h"
#include "core/notices.h"
#include "items/inventory.h"

void BuyRefresh(int& used, const Action& restock) {
    if (used >= std::ssize(kRunRefreshPrices)) return ViewManager::PopUpMessage(Language::Get("info_280"));
    if (!DataManager::SpendGem(kRunRefreshPrices[used])) return ViewManager::PopUpMessage(Language::Get("no_gem"));
    ++used;
    Run(restock);
}
