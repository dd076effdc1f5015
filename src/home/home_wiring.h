#pragma once

/// Plugs in the home page and registers the actions of its room, header, phone, settings and mission window.
void WireHome();
