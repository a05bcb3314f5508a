/*
 * Sets up the one layout document and keeps a copy of each key's design. The constructor names the
 * window, the surface and every key widget, then resets all keys to their catalogue state.
 * RecordKeyDesign copies a key's rectangle and font into KeyDesignRecords only while DisplayMode
 * is 0, so a preview at another size never overwrites the designed values.
 */
#include "model/LayoutDocument.h"

#include "platform/Numbers.h"

namespace tpb {

Color PlainColor(KeyIndex key) { return key == BufferBoxKey ? Colors::BufferBox : ButtonFace(); }

LayoutDocument::LayoutDocument() {
    window.SetName("frmDesigner");
    surface.SetName("Frame");
    surface.bordered = false;
    // Every key shares the name "ctlcmdkeys" and is told apart by its slot number k.
    for (KeyIndex k = 0; k < KeyCount; ++k) keys[k].SetName("ctlcmdkeys", k);
    ResetKeysToCatalogue();
}

void LayoutDocument::ResetKeysToCatalogue() {
    for (KeyIndex k = 0; k < KeyCount; ++k) {
        const KeyCatalogueEntry& e = KeyCatalogue::Entry(k);
        LayoutKey& key = keys[k];
        key.SetVisible(false);
        key.Move(e.layoutDefault.left, e.layoutDefault.top, e.layoutDefault.width, e.layoutDefault.height);
        key.SetFont(FontSpec{std::string(KeyFaceFontName), e.font.size, e.font.bold, e.font.italic});
        key.SetCaption(e.caption);
        key.SetBackColor(PlainColor(k));
        key.SetTabIndex(k);
        key.SetTabStop(false);
    }
}

int LayoutDocument::VisibleKeyCount() const {
    int n = 0;
    for (const LayoutKey& key : keys) n += key.Visible() ? 1 : 0;
    return n;
}

void LayoutDocument::RecordKeyDesign(KeyIndex index) {
    if (DisplayMode != 0 || !KeyCatalogue::IsValid(index)) return;
    const LayoutKey& key = keys[index];
    KeyDesignRecord& rec = KeyDesignRecords[index];
    // Assigning through the KeyGeometry base overwrites only the rectangle; the record's picture
    // is left as it was.
    static_cast<KeyGeometry&>(rec) = KeyGeometry::Of(key);
    rec.fontName = key.Font().name;
    rec.bold = key.Font().bold;
    rec.italic = key.Font().italic;
    // The font size is rounded half to even into 16 bits, so 8.5 is kept as 8.
    rec.fontSize = static_cast<std::int16_t>(RoundHalfEven(key.Font().size));
}

void LayoutDocument::RecordAllKeysDesign() {
    for (KeyIndex k = 0; k < KeyCount; ++k) RecordKeyDesign(k);
}

}  // namespace tpb
