/*
 * Holds one table that links each message-box slot to its messages-file key and English default.
 * The constructor loads the defaults, and Fill replaces them with the table's texts.
 */
#include "texts/PromptTexts.h"

namespace tpb {

namespace {

struct PromptEntry {
    int slot;
    const char* key;
    const char* text;
};

// Slot 11 has no row, so its string stays empty after both the constructor and Fill.
constexpr PromptEntry Prompts[] = {
    {Prompt::Save, "Message.Save", "Save changes?"},
    {Prompt::Cancel, "Message.Cancel", "Are you sure you want to cancel all changes?"},
    {Prompt::Read, "Message.Read", "Error reading User Configuration file."},
    {Prompt::SwitchSize, "Message.Small",
     "Setting the keyboard size to switch to small key caps. Hit any key to exit resizing."},
    {Prompt::AcceptSwitchSize, "Message.Accept.Small", "Accept new switch to small key caps size?"},
    {Prompt::MinimumSize, "Message.Minimum",
     "Setting the minimum size for the keyboard layout. Hit any key to exit resizing."},
    {Prompt::AcceptMinimumSize, "Message.Accept.Minimum", "Accept new minimum keyboard size?"},
    {Prompt::DesignSize, "Message.Design", "Changing the design layout size.  Hit any key to exit resizing."},
    {Prompt::AcceptDesignSize, "Message.Accept.Design", "Accept new design layout size?"},
    {Prompt::DefaultSize, "Message.Default", "Setting the default keyboard size.  Hit any key to exit resizing."},
    {Prompt::AcceptDefaultSize, "Message.Accept.Default", "Accept new default keyboard size?"},
    {Prompt::TooLarge, "Message.Warning.TooLarge",
     "The keyboard layout was created assuming a higher screen resolution. It will be resized."},
};

}  // namespace

PromptTexts::PromptTexts() {
    // at() throws if a slot is outside 0..Count-1, so a bad slot number fails at construction
    // rather than writing out of range.
    for (const PromptEntry& e : Prompts) texts_.at(static_cast<std::size_t>(e.slot)) = e.text;
}

void PromptTexts::Fill(const MessageTable& messages) {
    for (const PromptEntry& e : Prompts) {
        // With an unloaded table, LookupMessage returns each default, so the slots end up as the
        // constructor left them.
        texts_.at(static_cast<std::size_t>(e.slot)) = messages.LookupMessage(e.key, e.text);
    }
}

}  // namespace tpb
