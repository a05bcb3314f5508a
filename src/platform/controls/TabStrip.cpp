/*
 * Keeps the captions and the selected tab of a strip numbered from 1 and tells the view through
 * Notify which aspect changed; a user's click selects, then runs Click.
 */
#include "platform/controls/TabStrip.h"

namespace tpb {

void TabStrip::SetTabCaption(int index, const std::string& caption) {
    if (index < 1 || index > static_cast<int>(tabs.size())) return;
    tabs[index - 1] = caption;
    Notify(Aspect::Items);
}

void TabStrip::Select(int index) {
    if (index < 1 || index > static_cast<int>(tabs.size()) || index == selected_) return;
    selected_ = index;
    Notify(Aspect::Value);
}

// Click runs even when the tab was already selected, because Select then only skips the notice.
void TabStrip::UserSelect(int index) {
    if (index < 1 || index > static_cast<int>(tabs.size())) return;
    Select(index);
    if (Click) Click();
}

}  // namespace tpb
