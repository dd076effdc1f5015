#pragma once

/// Lets every feature plug in its ports and register its layout actions and components. Runs before any layout or
/// record is loaded.
void WireFeatures();
