#include "companions/clip_draws.h"

#include "core/game_data.h"
#include "core/key_value_store.h"
#include "core/language.h"
#include "core/notices.h"
#include "core/player_data.h"
#include "items/inventory.h"
#include "items/item_draws.h"
#include "missions/game_events.h"

namespace ClipDraws {
namespace {

constexpr char kFirstDoll[] = "Doll_5";
constexpr char kFirstDollClip[] = "Clip_Doll_5";
constexpr int kBonusClips = 32;

std::vector<Ref<Item>> Buy(Kind kind, int count) {
    std::vector<Ref<Item>> clips;
    if (!DataManager::SpendGem(kGemsPerClip * count)) {
        ViewManager::PopUpMessage(Language::Get("no_gem"));
        return clips;
    }
    for (int i = 0; i < count; ++i)
        clips.push_back(kind == Kind::Hero ? ItemManager::Get_random_hero_clip() : ItemManager::Get_random_doll_clip());
    return clips;
}

/// Reports a doll draw to the mission, and answers whether it carries the first doll's bonus. Hero draws feed no
/// mission: one that asks for them counts only the draws credited when it starts.
bool Mission_havelotter() {
    GameEvents::ClipsDrawn("doll");
    return !DataManager::CheakContainItem(kFirstDollClip, kBonusClips) && !DataManager::CheakContainDoll(kFirstDoll);
}

void Claim(const std::vector<Ref<Item>>& clips) {
    DataManager::ClaimListOfThings(clips, {});
    GameManager::SaveGame();
}

}  // namespace

std::vector<Ref<Item>> Draw(Kind kind, int count) {
    std::vector<Ref<Item>> clips = Buy(kind, count);
    if (clips.empty()) return clips;
    DataManager::Zr_SaveAndAddInt_InOtherKeyValueSavePairs(
        kind == Kind::Hero ? "DrawHeroTimesTotal" : "DrawDollTimesTotal", count);
    if (kind == Kind::Doll && Mission_havelotter()) clips.front() = MakeItem(kFirstDollClip, kBonusClips);
    Claim(clips);
    return clips;
}

std::vector<Ref<Item>> DrawAgain(Kind kind, int count) {
    std::vector<Ref<Item>> clips = Buy(kind, count);
    if (!clips.empty()) Claim(clips);
    return clips;
}

}  // namespace ClipDraws
