#pragma once

#include <cstdint>

// Backing the signed-in account's game up, and bringing it back. Each call returns at once.
namespace ServerConnect {

/// Unix milliseconds of the cloud file, or of the latest attempt to upload one. Never saved.
int64_t& LastUpLoadTime();
/// Whether less than two hours have passed since then.
bool IsUploadTooSoon();

void UploadSaveFile();
void DownloadSaveFile();
/// Reads the cloud file's time, in the background. A failure changes nothing and says nothing.
void GetCloudLastUploadTime();

}  // namespace ServerConnect
