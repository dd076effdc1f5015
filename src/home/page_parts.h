// The pieces of the home page, each filled from the records and bound anew.
#pragma once

namespace ViewHome {

void PresentHeroCard();
void PresentMissionStrip();
void PresentPromoBar();
void PresentIdleButton();
/// Flips the idle mode and starts or stops the wheel. The chest keeps its charge.
void SwitchOffLine();
void PresentMailButton();
void PresentCalendar();
/// The commission board's count and its dot.
void UpdateQuestBtn();

/// Disables the promo bar's gem button and counts down on it.
void RestGemButton(int seconds);
/// Keeps the clocks and the energy countdown running for as long as the screen is loaded.
void StartClocks();

}  // namespace ViewHome
