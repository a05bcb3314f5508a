#include "app/Program.h"

#include "model/Numbers.h"

namespace tpb {

ScreenSetup::ScreenSetup(Platform& platform) {
    const ScreenMetrics screen = platform.Screen();
    SetScreenPixel({screen.twipsPerPixelX, screen.twipsPerPixelY});
    SetButtonFace(platform.ButtonFaceColor());
}

Program::Program(Platform& p) : platform(p), screenSetup_(p), splash(*this), designer(*this), main(*this) {}

MsgResult Program::MsgBox(const std::string& text, MsgButtons buttons, MsgIcon icon) {
    return platform.MessageBox(text, Title(), buttons, icon);
}

}  // namespace tpb
