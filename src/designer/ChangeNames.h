// The names of undoable changes, as the captions of "Undo Last Change" and
// "Redo Last Change" give them ("Undo Align Left"). The messages file can
// replace each name, and the captions around it.
#pragma once

#include <string>

#include "editing/EditHistory.h"

namespace tpb {

class MessageTable;

// The change's name from the messages file or in English; empty for a
// change without a name.
std::string ChangeName(const MessageTable& messages, EditChange change);

// The message key of the change's name; empty for a change without one.
const char* ChangeNameKey(EditChange change);

}  // namespace tpb
