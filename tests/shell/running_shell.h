/*
 * Gives tests a fixture that starts the application at the reference size and runs frames before
 * the test body begins.
 */
#pragma once

#include <optional>

#include <gtest/gtest.h>

#include "app/application.h"
#include "engine/base/files.h"
#include "shell/canvases.h"
#include "support/scene.h"

/// The whole game, launched as far as its start page.
class RunningShell : public testing::Test {
protected:
    RunningShell() {
        LaunchOptions options;
        options.saves = Files::SaveDirectory();
        application_.emplace(options).Start(kReferenceSize);
        RunFrames();
    }

    static Node Tool(std::string_view path) { return ToolCanvas().Find(path); }

private:
    // Optional, so that it can be built once the options are set.
    std::optional<Application> application_;
};
