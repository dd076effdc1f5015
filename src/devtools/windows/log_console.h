#pragma once

/// The end of the log, over the top of the screen. It keeps itself up to date, and lets taps through.
void ShowLogConsole(bool shown);
