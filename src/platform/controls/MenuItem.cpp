/*
 * Changing the check mark only notifies the view; it never runs Click.
 */
#include "platform/controls/MenuItem.h"

namespace tpb {

void MenuItem::SetChecked(bool checked) {
    if (checked_ == checked) return;
    checked_ = checked;
    Notify(Aspect::Value);
}

}  // namespace tpb
