#include "support/sandbox.h"

#include <cstdlib>
#include <stdexcept>

#include <unistd.h>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/state.h"
#include "engine/time/frame.h"

namespace {

constexpr char kMemoryFolder[] = "/dev/shm";

/// In memory where the system offers it and nobody asked for another place: a long play writes its saves after
/// every step, and a disk's journal makes that most of its time.
Files::Path TemporaryRoot() {
    std::error_code error;
    if (!std::getenv("TMPDIR") && std::filesystem::is_directory(kMemoryFolder, error) &&
        access(kMemoryFolder, W_OK) == 0) {
        return kMemoryFolder;
    }
    return std::filesystem::temp_directory_path();
}

Files::Path MakeTemporaryFolder() {
    std::string name = TemporaryRoot() / "orvulan-XXXXXX";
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
