// The status window's talent tree.
#pragma once

namespace ViewHome {

/// Opens the page on the current hero's tree, or redraws it.
void ShowStatusTalent();
/// Switches between the tree and the summary of what has been learned.
void TalentSummaryPanel();

}  // namespace ViewHome
