/*
 * Copies the layout's editable state into an UndoSnapshot, its file options into FileOptions, and
 * writes a snapshot back into the document, selection, check boxes and page toggles. TakeSnapshot
 * and RestoreSnapshot mirror each other field by field, so a field added to one needs the other
 * too. RestoreSnapshot sizes the window before touching keys and runs under a KeyClickGuardScope.
 * FileOptions are only taken here, never put back.
 */
#include "editing/Undo.h"

#include "platform/Numbers.h"

namespace tpb {

// Each key keeps its geometry, colour mark, visibility, tab index narrowed to 16 bits, and tab
// stop.
UndoSnapshot TakeSnapshot(const LayoutDocument& doc, const GroupSelection& sel) {
    UndoSnapshot s;
    for (KeyIndex k = 0; k < KeyCount; ++k) {
        const LayoutKey& key = doc.keys[k];
        s.keys[k] = {KeyGeometry::Of(key), key.BackColor(), key.Visible(), static_cast<std::int16_t>(key.TabIndex()),
                     key.TabStop()};
    }
    s.windowWidth = doc.window.Width();
    s.windowHeight = doc.window.Height();
    // The letters share one font; a letter showing a picture has 8 points
    // instead, so the size comes from the first letter with a caption.
    KeyIndex sample = FirstLetterKey;
    // When no letter has a caption, the sample stays FirstLetterKey, so the stored size is that
    // letter's picture size.
    for (KeyIndex k = FirstLetterKey; k <= LastLetterKey; ++k) {
        if (!doc.keys[k].Caption().empty()) {
            sample = k;
            break;
        }
    }
    const FontSpec& letter = doc.keys[sample].Font();
    // The point size is kept as a whole number, so a fractional size does not survive a round
    // trip.
    s.letterFont = {letter.name, letter.bold, letter.italic, static_cast<std::int16_t>(RoundHalfEven(letter.size))};
    s.keyFont = doc.KeyFont;
    s.defaultSize = doc.DefaultKeyboardSize;
    s.switchSize = doc.SwitchSize;
    s.minimumSize = doc.MinimumKeyboardSize;
    s.designSize = doc.DesignSize;
    s.tabCounter = doc.TabCounter;
    s.selectKeysMode = sel.SelectKeysMode;
    s.selectAllMode = sel.SelectAllMode;
    s.templateLast = sel.TemplateLast;
    // The list is copied in selection order, so TemplateKey finds the same template after a
    // restore.
    s.selectedKeys = sel.SelectedKeys;
    s.referenceKey = doc.ReferenceKey;
    s.fileName = doc.FileName;
    return s;
}

// Kept apart from the snapshot; the history compares these against the saved file together with a
// snapshot.
FileOptions TakeFileOptions(const LayoutDocument& doc) {
    FileOptions o;
    o.keyCapSize = doc.KeyCapSize;
    o.autoDefault = doc.AutoDefaultSize;
    o.autoSwitch = doc.AutoSwitchSize;
    o.autoMinimum = doc.AutoMinimumSize;
    o.allowShrink = doc.AllowShrink;
    o.allowSmall = doc.AllowSmallKeyCaps;
    o.allowLarge = doc.AllowLargeKeyCaps;
    o.keyCapSet = doc.KeyCapSet;
    o.ignoreUserKeyCaps = doc.IgnoreUserKeyCaps;
    return o;
}

void RestoreSnapshot(const UndoSnapshot& s, LayoutDocument& doc, GroupSelection& sel, KeyCheckBoxes& boxes,
                     SelectPage& page) {
    // The main window's boxes and toggles follow without running their clicks.
    KeyClickGuardScope guard(doc);
    // The window first, so that the keys' own geometry is what remains.
    doc.window.SetWindowHeight(s.windowHeight);
    // Height is set before width.
    doc.window.SetWindowWidth(s.windowWidth);
    // Letters with no caption get 8 points whatever the snapshot holds, the others the snapshot's
    // whole-number size.
    for (KeyIndex k = FirstLetterKey; k <= LastLetterKey; ++k) {
        LayoutKey& key = doc.keys[k];
        const float size = key.Caption().empty() ? 8.0f : static_cast<float>(s.letterFont.size);
        key.SetFont({s.letterFont.name, size, s.letterFont.bold, s.letterFont.italic});
        // The letter's check box shows its caption in the key font too.
        CheckBox& box = boxes.chkKey[k];
        // The box keeps its own point size and takes only the key font's name, bold and italic.
        box.SetFont({s.keyFont.name, box.Font().size, s.keyFont.bold, s.keyFont.italic});
    }
    for (KeyIndex k = 0; k < KeyCount; ++k) {
        const KeySnapshot& ks = s.keys[k];
        LayoutKey& key = doc.keys[k];
        ks.geometry.ApplyTo(key);
        key.SetVisible(ks.visible);
        key.SetTabIndex(ks.tabIndex);
        key.SetTabStop(ks.tabStop);
        key.SetBackColor(ks.backColor);
        // Only keys that have a check box get its tick matched to their restored visibility.
        if (KeyCatalogue::HasCheckBox(k)) boxes.chkKey[k].SetValue(ks.visible ? 1 : 0);
    }
    doc.KeyFont = s.keyFont;
    doc.DefaultKeyboardSize = s.defaultSize;
    doc.SwitchSize = s.switchSize;
    doc.MinimumKeyboardSize = s.minimumSize;
    doc.DesignSize = s.designSize;
    doc.window.SetFont({s.keyFont.name, static_cast<float>(s.keyFont.size), s.keyFont.bold, s.keyFont.italic});
    doc.TabCounter = s.tabCounter;
    sel.SelectedKeys = s.selectedKeys;
    doc.FileName = s.fileName;
    sel.SelectKeysMode = s.selectKeysMode;
    page.Selection.SetValue(s.selectKeysMode ? 1 : 0);
    // Toggles show the Template colour while their mode is on and 0 otherwise, as ClearSelect
    // leaves them.
    page.Selection.SetBackColor(s.selectKeysMode ? Colors::Template : 0);
    sel.SelectAllMode = s.selectAllMode;
    page.SelectionAll.SetValue(s.selectAllMode ? 1 : 0);
    page.SelectionAll.SetBackColor(s.selectAllMode ? Colors::Template : 0);
    doc.ReferenceKey = s.referenceKey;
    sel.TemplateLast = s.templateLast;
    // Only the chosen template option is set true here; the other is not written.
    page.optTemplate[s.templateLast ? 1 : 0].SetValue(true);
}

}  // namespace tpb
