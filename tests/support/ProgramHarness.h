// A whole designer on the fake platform, with fake windows for its forms.
// Free of any test framework, so that the fuzz targets can drive it too.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/Program.h"
#include "support/FakePlatform.h"

namespace tpb::test {

// Frames of the fake windows, in pixels: the main window has a caption, a
// menu bar and borders; the layout window is a tool window with a menu bar.
constexpr float MainFrameWidthPx = 8, MainFrameHeightPx = 50;
constexpr float DesignerFrameWidthPx = 6, DesignerFrameHeightPx = 41;
constexpr float DialogFrameWidthPx = 6, DialogFrameHeightPx = 25;

inline ScreenMetrics ScreenOf(int widthPx, int heightPx, double twipsPerPixel = 15) {
    return {static_cast<float>(widthPx * twipsPerPixel), static_cast<float>(heightPx * twipsPerPixel), twipsPerPixel,
            twipsPerPixel};
}

struct ProgramHarness {
    explicit ProgramHarness(ScreenMetrics screen = {1024 * 15.0f, 768 * 15.0f, 15, 15},
                            std::vector<std::string> arguments = {})
        : platform(screen) {
        platform.arguments = std::move(arguments);
        program = std::make_unique<Program>(platform);
        mainWindow = &platform.WindowFor(program->main.Me, MainFrameWidthPx, MainFrameHeightPx);
        designerWindow = &platform.WindowFor(program->designer.Me, DesignerFrameWidthPx, DesignerFrameHeightPx);
        platform.WindowFor(program->splash.Me, 0, 0);
        chooserWindow = &platform.WindowFor(program->selectLC.Me, DialogFrameWidthPx, DialogFrameHeightPx);
        aboutWindow = &platform.WindowFor(program->about.Me, 0, 0);
        uninstallWindow = &platform.WindowFor(program->uninstall.Me, 0, 0);
    }

    // Runs start-up; on success shows the main window as the program does.
    StartResult Start() {
        StartResult r = program->main.Form_Load();
        if (r == StartResult::Run) program->main.Show();
        return r;
    }

    FakePlatform platform;
    std::unique_ptr<Program> program;
    FakeWindow* mainWindow = nullptr;
    FakeWindow* designerWindow = nullptr;
    FakeWindow* chooserWindow = nullptr;
    FakeWindow* aboutWindow = nullptr;
    FakeWindow* uninstallWindow = nullptr;
};

}  // namespace tpb::test
