// The interactions timed on the real windows, each seen to do its work on
// every event; one that does not ends the run with an error.
#pragma once

#include "interactions/Session.h"

namespace tpb::bench {

// The size of the group the group tools and the group drag work on: 40
// keys, or every key of a smaller layout.
int GroupSize(const Session& s);

// Editing on the layout window and the "Select and Modify Keys" page.
void DragOneKey(Session& s);
void DragGroup(Session& s);
void GroupTools(Session& s);
void SelectAll(Session& s);
void UndoRedoAllKeys(Session& s);
void KeyCheckBox(Session& s);

// The windows and the files.
void OpenAndSave(Session& s);
void DisplayModes(Session& s);
void ResizeDuringDefaultSize(Session& s);

}  // namespace tpb::bench
