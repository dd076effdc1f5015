/*
 * Plays a monster's attack, hurt and death as chains of tweens on its picture. Each entry point
 * first stops what the picture was doing, then swings its scale out and back, and the last tween's
 * completion starts the idle motion or, after a death, the vanishing.
 */
#include "dungeon_view/battle/monster_figure.h"

#include <functional>

#include "dungeon_view/screen/rooms/monster_idle.h"

namespace ViewDungeon {
namespace {

constexpr float kSwingSeconds = 0.1f;
constexpr float kAttackScale = 1.2f;
constexpr float kHurtScale = 0.8f;
constexpr float kDeathScale = 0.9f;
constexpr float kVanishSeconds = 0.5f;

// A stopped tween can leave the picture at any size, so the scale is reset; the colour is left as
// it was.
Node StillPicture(const Node& bone) { return bone.Find("img").KillTweens().SetScale(1); }

// Out to `scale` and back, when the picture also pales to white; then `next`.
void Swing(const Node& picture, float scale, const std::function<void()>& next) {
    picture.TweenScale(scale, kSwingSeconds).OnComplete([picture, next] {
        picture.TweenColor(kWhite, kSwingSeconds);
        picture.TweenScale(1, kSwingSeconds).OnComplete(next);
    });
}

}  // namespace

void PlayMonsterAttack(const Node& bone) {
    Swing(StillPicture(bone), kAttackScale, [bone] { PlayMonsterIdle(bone, false); });
}

void PlayMonsterHurt(const Node& bone) {
    Swing(StillPicture(bone).SetColor(kRed), kHurtScale, [bone] { PlayMonsterIdle(bone, false); });
}

void PlayMonsterDeath(const Node& bone) {
    const Node picture = StillPicture(bone);
    // Reddens during the swing out, before the swing back pales it again. With the vanishing, a
    // death takes 0.1 + 0.1 + 0.5 = 0.7 seconds.
    picture.TweenColor(kRed, kSwingSeconds);
    Swing(picture, kDeathScale, [picture] {
        picture.TweenScale(0, kVanishSeconds);
        picture.TweenAlpha(0, kVanishSeconds);
    });
}

}  // namespace ViewDungeon
