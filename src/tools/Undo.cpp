// The one level of undo.
#include "app/Program.h"

namespace tpb {

// The snapshot that "Undo Last Change" restores. Presses, unchecked keys and
// the group commands take it; what it keeps and how it is restored come with
// the undo command itself, which is not there yet.
void frmDesigner::TakeSnapshot() {}

}  // namespace tpb
