/*
 * Implements the flag guard and the two state operations that are not written inline.
 */
#include "designer/DesignerState.h"

#include <utility>

namespace tpb {

StateGuard::StateGuard(bool& flag, bool value, bool exitValue) : flag_(&flag), exitValue_(exitValue) { flag = value; }

// Nulling the source means only one destructor writes the flag.
StateGuard::StateGuard(StateGuard&& other) noexcept
    : flag_(std::exchange(other.flag_, nullptr)), exitValue_(other.exitValue_) {}

StateGuard::~StateGuard() {
    if (flag_ != nullptr) *flag_ = exitValue_;
}

StateGuard DesignerState::BeginSizing() {
    StateGuard guard(sizingInProgress_, true, false);
    sizingKeyDown_ = false;
    return guard;
}

// Leaves adding, dragging, the window lock and the noted sizes as they were.
void DesignerState::ResetForLoad() {
    updateLockHeld_ = false;
    geometryChanged_ = true;
    sizingInProgress_ = false;
    modeChangeInProgress_ = false;
    resizeGuard_ = false;
}

}  // namespace tpb
