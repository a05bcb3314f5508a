/*
 * Maps each undoable change to its message key and English name through one constant table, which
 * both lookups search from the front. ChangeNameKey gives the key alone, while ChangeName hands
 * the key and the English text together to the message table. A change with no entry yields an
 * empty key or an empty string, and the undo menu then shows its plain caption.
 */
#include "designer/ChangeNames.h"

#include <array>

#include "texts/Messages.h"

namespace tpb {

namespace {

// One row of the table: the change, the key it is looked up by in the messages file, and the
// English text passed with that key.
struct NamedChange {
    EditChange change;
    const char* key;
    const char* english;
};

// The keys are matched against the messages file, so renaming one, even where it differs from the
// enum name (Change.Selection, Change.Font), stops an existing replacement from being found.
constexpr std::array kNames{
    NamedChange{EditChange::MoveKey, "Change.MoveKey", "Move Key"},
    NamedChange{EditChange::ResizeKey, "Change.ResizeKey", "Resize Key"},
    NamedChange{EditChange::SelectKey, "Change.SelectKey", "Select Key"},
    NamedChange{EditChange::AddKey, "Change.AddKey", "Add Key"},
    NamedChange{EditChange::RemoveKey, "Change.RemoveKey", "Remove Key"},
    NamedChange{EditChange::ChangeSelection, "Change.Selection", "Change Selection"},
    NamedChange{EditChange::ChangeTemplate, "Change.Template", "Change Template Key"},
    NamedChange{EditChange::AlignLeft, "Change.AlignLeft", "Align Left"},
    NamedChange{EditChange::AlignRight, "Change.AlignRight", "Align Right"},
    NamedChange{EditChange::AlignTop, "Change.AlignTop", "Align Top"},
    NamedChange{EditChange::AlignBottom, "Change.AlignBottom", "Align Bottom"},
    NamedChange{EditChange::AdjustHeight, "Change.AdjustHeight", "Adjust Height"},
    NamedChange{EditChange::AdjustWidth, "Change.AdjustWidth", "Adjust Width"},
    NamedChange{EditChange::AdjustBoth, "Change.AdjustBoth", "Adjust Size"},
    NamedChange{EditChange::CompressRowTop, "Change.CompressRowTop", "Compress Row Align Top"},
    NamedChange{EditChange::CompressRowBottom, "Change.CompressRowBottom", "Compress Row Align Bottom"},
    NamedChange{EditChange::CompressColumnLeft, "Change.CompressColumnLeft", "Compress Column Align Left"},
    NamedChange{EditChange::CompressColumnRight, "Change.CompressColumnRight", "Compress Column Align Right"},
    NamedChange{EditChange::ExpandRowTop, "Change.ExpandRowTop", "Fill Row Align Top"},
    NamedChange{EditChange::ExpandRowBottom, "Change.ExpandRowBottom", "Fill Row Align Bottom"},
    NamedChange{EditChange::ExpandColumnLeft, "Change.ExpandColumnLeft", "Fill Column Align Left"},
    NamedChange{EditChange::ExpandColumnRight, "Change.ExpandColumnRight", "Fill Column Align Right"},
    NamedChange{EditChange::ExpandMethod, "Change.ExpandMethod", "Expand Keys Method"},
    NamedChange{EditChange::CancelAllChanges, "Change.CancelAllChanges", "Cancel All Changes"},
    NamedChange{EditChange::DesignSize, "Change.DesignSize", "Change Design Mode Key Size"},
    NamedChange{EditChange::DefaultSize, "Change.DefaultSize", "Set Default Keyboard Size"},
    NamedChange{EditChange::SwitchSize, "Change.SwitchSize", "Set Switch To Small Keycaps Size"},
    NamedChange{EditChange::MinimumSize, "Change.MinimumSize", "Set Minimum Keyboard Size"},
    NamedChange{EditChange::ChangeFont, "Change.Font", "Change Font"},
};

// A linear scan of the 29 rows that returns the first match. The pointer refers to the static
// table, so it stays valid for the whole program.
const NamedChange* Find(EditChange change) {
    for (const NamedChange& n : kNames) {
        if (n.change == change) return &n;
    }
    return nullptr;
}

}  // namespace

// Both results are string literals, so the caller may keep the pointer.
const char* ChangeNameKey(EditChange change) {
    const NamedChange* n = Find(change);
    return n != nullptr ? n->key : "";
}

std::string ChangeName(const MessageTable& messages, EditChange change) {
    const NamedChange* n = Find(change);
    return n != nullptr ? messages.LookupMessage(n->key, n->english) : std::string();
}

}  // namespace tpb
