#pragma once

#include <string>

// Signing in with a phone number and a texted code. Each call returns at once; the player hears of the outcome later.
namespace ServerConnect {

bool IsPhoneSignInSetUp();

/// Asks the server to text a code to the phone.
void Signup(const std::string& phone);
/// A sound reply replaces the account record; any other leaves it alone.
void Login(const std::string& phone, const std::string& code);
/// Fetches the last upload time that the server keeps for the account.
void PullExtraInfo();

}  // namespace ServerConnect
