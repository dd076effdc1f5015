#include <optional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/sandbox.h"

namespace {

/// Runs each test in a sandbox, and fails one that leaves a logged error behind.
class Sandboxer : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { sandbox_.emplace(); }

    void OnTestEnd(const testing::TestInfo&) override {
        sandbox_.reset();
        const std::string errors = TakeLoggedErrors();
        if (!errors.empty()) ADD_FAILURE() << "logged errors:\n" << errors;
    }

    std::optional<Sandbox> sandbox_;
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new Sandboxer);
    return RUN_ALL_TESTS();
}
