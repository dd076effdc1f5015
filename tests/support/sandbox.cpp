#include "support/sandbox.h"

#include <cstdlib>
#include <stdexcept>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/state.h"
#include "engine/time/frame.h"

namespace {

Files::Path MakeTemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "orvulan-XXXXXX";
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make a temporary folder");
    return name;
}

}  // namespace

Sandbox::Sandbox(uint64_t seed) : saves_(MakeTemporaryFolder()) {
    EndScope(Scope::App);
    Files::SetSaveDirectory(saves_);
    Files::SetWaitForDisk(false);
    Files::SetGate({});
    Clock::SetVirtual(StartTime());
    Random::Seed(seed);
}

Sandbox::~Sandbox() {
    Files::SetGate({});
    EndScope(Scope::App);
    std::error_code ignored;
    std::filesystem::remove_all(saves_, ignored);
}

DateTime Sandbox::StartTime() { return *DateTime::From({.year = 2030, .hour = 12}); }

void PassTime(double seconds) {
    Frame::Advance(seconds);
    Frame::End();
}

std::string TakeLoggedErrors() {
    std::string lines;
    for (const std::string& error : Log::TakeErrors()) lines += error + "\n";
    return lines;
}
