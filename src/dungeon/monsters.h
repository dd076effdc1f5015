// The table of monsters, and the fighters built from it.
#pragma once

#include <string>

#include "core/constant.h"
#include "core/records/hero_in_dungeon.h"

namespace MonsterManager {

void Init();

/// A new fighter for the current dream and floor, its table numbers scaled by `strength`. Works before the first run
/// too, for the home screen's preview.
Ref<HeroInDungeon> GetAMonster(const std::string& id, double strength, RoomType type);

// These four answer a harmless default for an id the table lacks.
std::string ImgName(const std::string& id);
float ImgScale(const std::string& id);
int Career(const std::string& id);
std::string GetActionLoopID(const std::string& id);

}  // namespace MonsterManager
