#pragma once

namespace ViewHome {

void OpenDeliveryPanel();
/// Receives every package that fits, and says so for each that does not.
void TakeAllPackage();
void DeleteReceivedDelivery();

}  // namespace ViewHome
