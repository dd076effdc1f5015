// Showing what the player holds and what things cost.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/ref.h"
#include "engine/scene/node.h"

enum class Currency { Coin, Gem };

/// Fills a kit Price: its "icon", and its "num", which turns red when the player has less.
void ShowPrice(const Node& tag, Currency currency, double amount);
/// Turns a count or a price red, or back.
void ShowAffordable(const Node& label, bool affordable);
/// "held/needed", with the first number red when it falls short.
std::string HeldOfNeeded(double held, double needed);

/// Spends the amount, or says that the player has too little.
bool Pay(Currency currency, double amount);
/// Asks the question; on a yes, pays and runs `on_paid`.
void AskAndPay(const std::string& question, Currency currency, double amount, const Action& on_paid);

namespace ViewManager {

/// Colours every other character, counting from the last.
std::string Color_string(std::string_view text);

/// Rewrites the visible labels that carry a currency's tag. Callers use UpdateTagUI (core/notices.h).
void RefreshCurrencyLabels(std::string_view tag, bool punch);
/// Makes the node bring every currency label up to date whenever it comes into view.
void RefreshCurrenciesWhenShown(const Node& node);

}  // namespace ViewManager
