#pragma once

#include <string>

// The other way to carry the pack: through an S3-style object store, with short-lived keys from the account server.
// No window starts it.
namespace ServerConnect {

struct OSSInfo {
    std::string endpoint;
    std::string accessKeyId;
    std::string accessKeySecret;
    std::string SecurityToken;
    std::string bucketName;
    std::string archiveName;
    std::string archiveID;
};

enum class Transfer { Upload, Download };

/// Fetches the keys and runs the whole transfer. An upload sends the pack file as PackSaves last left it.
void GetOssToken(Transfer transfer);

}  // namespace ServerConnect
