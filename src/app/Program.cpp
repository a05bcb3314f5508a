/*
 * Builds the running designer and gives message boxes the program's title. The screen's pixel grid
 * and button colour are set before any window is built. Then the windows, the sizing units and the
 * dialogs are tied to the shared document and to each other. Members start in the order the header
 * declares them, not the order of the initializer list, so screenSetup_ runs before splash, main
 * and designer exist.
 */
#include "app/Program.h"

#include "app/BuildInfo.h"
#include "platform/Numbers.h"

namespace tpb {

namespace {

// The interface texts of the messages file, for the dialogs that look their
// texts up when they open.
MessageLookup LookupIn(const MessageTable& messages) {
    // The table is captured by reference, so each lookup reads the texts present at that moment,
    // including those ReadMessagesFile loads after construction; the table must outlive the
    // dialogs given this lookup.
    return [&messages](const std::string& key, const std::string& text) { return messages.LookupMessage(key, text); };
}

}  // namespace

ScreenSetup::ScreenSetup(Platform& platform) {
    const ScreenMetrics screen = platform.Screen();
    SetScreenPixel({screen.twipsPerPixelX, screen.twipsPerPixelY});
    SetButtonFace(platform.ButtonFaceColor());
}

// main is passed to designer for two separate parameters; sizingContext is declared before the
// sizing units, so it is complete when they receive it.
Program::Program(Platform& p)
    : platform(p),
      screenSetup_(p),
      splash(*this),
      main(*this),
      designer(doc, platform, selection, spacing, messages, main, main),
      selectLC(*this),
      busy({&main.Me, &main.TabStrip1, &designer.Me, &designer.Frame}),
      sizingContext{doc, designer, platform, faces, main, main},
      sizing(sizingContext),
      displayModes(sizingContext, main, sizing, busy),
      keyFont(sizingContext, sizing),
      options(sizingContext, main, displayModes, sizing, keyFont),
      manualSizing(sizingContext, displayModes, sizing, messages, prompts, main.BaseCaption()),
      about(platform, LookupIn(messages),
            {BuildInfo::ProductName, BuildInfo::CompanyName, BuildInfo::VersionMajor, BuildInfo::VersionMinor,
             BuildInfo::VersionRevision, BuildInfo::HomePage}),
      uninstall(platform, LookupIn(messages), folders, MainCaption),
      layoutFile(*this) {
    // Runs after every member exists, so main is fully built when the layout window takes it as
    // owner.
    designer.SetOwner(&main);
}

MsgResult Program::MsgBox(const std::string& text, MsgButtons buttons, MsgIcon icon) {
    // The title comes from main.BaseCaption, so message boxes never show the file name that
    // RefreshCaption adds to the window caption.
    return platform.MessageBox(text, Title(), buttons, icon);
}

}  // namespace tpb
