// What the tutorial's steps are made of.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/base/ref.h"
#include "engine/scene/node.h"

namespace Tutorial {

struct Step {
    std::string_view name;
    void (*run)();
};

/// What the opening hides of the home page, and no redrawing shows again.
inline constexpr const char* kOutOfTheStory[] = {"Scroller", "bg/cat", "BotLine/mission", "bg/HomeBtn-Middle/Offline",
                                                 "bg/HomeBtn-Middle/Quest"};

/// The night on which the cat speaks.
std::span<const Step> OpeningSteps();
/// The first hero, the first mission and the way into the first dream.
std::span<const Step> GuidedSteps();
/// Two short lessons, begun as "battle_potion" in a run and as "equip_skill" at home.
std::span<const Step> HintSteps();

/// The action that starts a step.
Action GoTo(std::string step);

/// Covers the screen and takes every tap. Its colour is the veil.
Node Panel();
/// Shows the panel with no caption and no picture.
void ShowPlainPanel();
/// Takes away the last step's handlers and copies, and ends its fade.
void ClearPanel();

void SetVeil(float alpha);
Tween FadeVeil(float alpha, float seconds);
/// Lifts the veil and lets it sink halfway.
void DimAfresh(float seconds);

void ShowCaption(std::string_view key);
void HideCaption();
/// Invites a tap anywhere.
void AwaitTap(const Action& action);

/// Lays a copy of a control over the veil. It stays on the original, shown or not, wherever that moves. It keeps the
/// layout's bindings of the original, but none of the code's.
Node Copy(const Node& original);
/// Makes the copy pulse under a pointing hand, and adds the action to its taps.
Node PointAt(const Node& copy, const Action& action, float swell = 1.2f);
/// The two together, for the control at that path below the screen's "AdjustFrame".
Node Highlight(std::string_view path, const Action& action);
/// The same, but a tap does nothing besides the action.
Node HighlightOnly(std::string_view path, const Action& action);

}  // namespace Tutorial
