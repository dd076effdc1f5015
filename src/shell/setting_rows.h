// What the settings windows of home and of a run share. Their layouts are made of the kit's SettingRow.
#pragma once

#include <functional>

#include "core/constant.h"
#include "engine/base/ref.h"
#include "engine/scene/node.h"

/// Slides a SettingSheet in and fills its SoundRows and its AdjustRow.
void OpenSettingSheet(const Node& content);

/// Shows `is_on()` on the row, now and after every tap, which runs `flip`.
void BindSwitch(const Node& row, const std::function<bool()>& is_on, const Action& flip);
/// A row for a stored setting.
void BindSetting(const Node& row, SettingType setting);
/// The DeveloperRow, which shows only in a game started with "--developer".
void BindDeveloperRow(const Node& row);
