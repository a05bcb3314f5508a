// Work on the layout window that the screen does not see.
#include "designer/frmDesigner.h"

namespace tpb {

namespace {

// Larger than any window a layout file may ask for.
constexpr float NoScreenLimit = 4.0e9f;

StandInWindow StandInFor(Platform& platform, const Form& window) {
    const ScreenMetrics screen = platform.Screen();
    if (!screen.limitsWindows) return StandInWindow(window, NoScreenLimit, NoScreenLimit);
    return StandInWindow(window, screen.width, screen.height);
}

}  // namespace

frmDesigner::UnseenWork::UnseenWork(frmDesigner& designer, std::vector<Control*> alsoUnseen)
    : designer_(designer),
      standIn_(StandInFor(designer.platform_, designer.Me)),
      window_(designer.Me.WindowView()),
      windowLook_(designer.Me.Look()) {
    designer_.Me.AttachWindow(&standIn_);
    alsoUnseen.push_back(&designer_.Frame);
    alsoUnseen.push_back(&designer_.SelectBox);
    for (LayoutKey& key : designer_.ctlcmdkeys) alsoUnseen.push_back(&key);
    detached_.reserve(alsoUnseen.size());
    for (Control* control : alsoUnseen) {
        detached_.push_back({control, control->View(), control->Look()});
        control->AttachView(nullptr);
    }
}

// The controls come back first, each shown only what changed since its kept look; the window
// follows last.
frmDesigner::UnseenWork::~UnseenWork() {
    for (const Detached& d : detached_) {
        d.control->AttachView(d.view);
        d.control->ShowChangesSince(d.look);
    }
    designer_.Me.AttachWindow(window_);
    designer_.Me.ShowChangesSince(windowLook_);
}

}  // namespace tpb
