// The texts of the program's message boxes, filled once at start-up from the
// messages file (or their defaults) and shown by the commands that need them.
#pragma once

#include <array>
#include <string>

#include "texts/Messages.h"

namespace tpb {

// The slots, numbered as the messages file's translators know them; slot 11
// is not used.
namespace Prompt {
constexpr int Save = 0;
constexpr int Cancel = 1;
constexpr int Read = 2;
constexpr int SwitchSize = 3;
constexpr int AcceptSwitchSize = 4;
constexpr int MinimumSize = 5;
constexpr int AcceptMinimumSize = 6;
constexpr int DesignSize = 7;
constexpr int AcceptDesignSize = 8;
constexpr int DefaultSize = 9;
constexpr int AcceptDefaultSize = 10;
constexpr int TooLarge = 12;
constexpr int Count = 13;
}  // namespace Prompt

class PromptTexts {
public:
    PromptTexts();
    // Takes each slot's text from the table, keeping the default for a key
    // the table lacks.
    void Fill(const MessageTable& messages);
    const std::string& operator[](int slot) const { return texts_.at(static_cast<std::size_t>(slot)); }

private:
    std::array<std::string, Prompt::Count> texts_;
};

}  // namespace tpb
