#pragma once

/// The windows of the shops, the mail and the daily gifts.
void WireShops();
