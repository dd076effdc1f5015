#pragma once

#include <string>

#include "core/records/record.h"

namespace ServerConnect {

struct Data {
    std::string userName;
    std::string userID;  // empty while signed out; it completes the cloud password, so never log it
    std::string CloudKey;
    std::string channel;
    std::string lastUploadTime;
    std::string lastDownloadTime;

    SAVED_FIELDS(userName, userID, CloudKey, channel, lastUploadTime, lastDownloadTime);
    bool operator==(const Data&) const = default;
};

Data& data();
void LoadData();
void SaveData();

inline bool IsSignedIn() { return !data().userID.empty(); }

/// Makes this the record and saves it. False, with nothing changed, when it holds a text that a save file cannot carry:
/// use it for whatever comes from outside.
bool AdoptRecord(const Data& record);

}  // namespace ServerConnect
