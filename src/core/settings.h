#pragma once

#include <optional>
#include <string>

#include "engine/base/files.h"

/// What belongs to this installation rather than to the player's game. The README describes each entry of the file.
struct Settings {
    /// Where the privacy policy and the terms of use are published.
    std::string web_address;

    /// The account server's scheme, host and port. Without it there is no phone sign-in.
    std::string account_server;
    std::string AppID = "14";
    /// Takes part in signatures and is never sent.
    std::string signing_secret;
    std::string object_store_region = "us-east-1";

    /// The folder of a WebDAV server that keeps the backups. Without it they go to `cloud_folder`.
    std::string cloud_address;
    /// A relative path starts from the save folder.
    std::string cloud_folder = "cloud";
    std::string apiKey;
    /// The first part of every cloud user name.
    std::string gameID = "001";
    /// Followed by the account's id, it is the cloud password.
    std::string savePass;
    /// The account of the cloud test harness.
    std::string User_V0;

    /// Not from the file: "--developer" shows the developer row of the settings windows.
    bool developer = false;
};

Settings& settings();

/// Reads lines of "name = value" into settings(). Blank lines and lines that start with "#" are skipped. Gives a
/// message for the player when the file cannot be read or holds anything else.
std::optional<std::string> LoadSettings(const Files::Path& file);
