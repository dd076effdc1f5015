// The kit's TeamPage: the hero and the six doll slots. The doll case has one, and so has the way into a dream.
#pragma once

#include "core/records/doll.h"
#include "engine/base/ref.h"
#include "engine/scene/node.h"

namespace ViewHome {

/// The doll case's team page. Only a call `from_main` binds its way back.
void Doll_team_panel(bool from_main);

/// Draws and binds the six slots. `refresh` redraws the whole page after a change.
void PresentDollTeam(const Node& panel, const Action& refresh);
/// Draws the current hero, and binds the switch, which leaves the page's window and comes back with `refresh`.
void PresentTeamHero(const Node& panel, const Action& refresh);
/// Covers the slots until the cat has opened the first. The cover's button leads to the cat, then runs `on_left`.
void PresentTeamLock(const Node& panel, const Action& on_left = {});

/// Opens a team page's picker, "choose", for slot `no`. `refresh` runs when it closes.
void Doll_put_on_team(int no, const Node& panel, const Action& refresh);
/// Puts the status sheet of the page's window in the page's place, until its back button is tapped.
void OpenStatusFromTeam(const Ref<Doll>& doll, const Node& page);

}  // namespace ViewHome
