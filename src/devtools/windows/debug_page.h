#pragma once

/// Registers the switches and the one-shot actions of "tool/developer.xml" and of the windows' "debug" rows.
void WireDeveloperTools();
