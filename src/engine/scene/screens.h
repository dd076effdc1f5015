#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/node.h"

/// A screen "Home" is the canvases of assets/layouts/home/screen.xml. Loading one destroys the canvases of the one
/// before, and drops every ScreenState and the screen's sequences.
namespace Screens {

/// Loads the screen at the start of the next update, so the caller's own nodes and state outlive the call.
/// `on_loaded` runs once it stands, before its components start.
void Load(std::string_view name, std::function<void()> on_loaded = {});
/// As Load, but the present screen stays until AllowActivation(); meanwhile Progress() stops at kReadyProgress.
void LoadHeld(std::string_view name, std::function<void()> on_loaded = {});
void AllowActivation();
inline constexpr float kReadyProgress = 0.9f;
float Progress();  // 1 when no load is under way
bool IsLoading();

/// The stage's part: carries a load forward, once an update.
void AdvanceLoad();

/// For start-up and tests: never call it from a handler or sequence of the screen that it replaces.
void LoadNow(std::string_view name);
const std::string& Current();  // "" before the first load

/// Loads canvases that survive screen loads, and gives the first of them.
Node LoadPersistent(std::string_view name);
void KeepAcrossScreens(const Node& canvas);

}  // namespace Screens
