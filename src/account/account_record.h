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
};

Data& data();
void LoadData();
void SaveData();

}  // namespace ServerConnect
