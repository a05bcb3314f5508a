/*
 * Decides what each key slot shows and in which font, and copies that choice into the check boxes,
 * the layout keys and the design records. ChooseFaces gives every slot its built-in picture for
 * the key-cap size in use, lays any user picture found over it, then sets captions and fonts for
 * the letter, function and named-caption slots. With apply false it only fills the design records
 * and UserFace. SetFaces runs ChooseFaces with apply and then copies each box's face to its layout
 * key.
 */
#include "keycaps/Faces.h"

#include <string>


namespace tpb {

// For keys that are not letters, the tests run in order and the first match wins: 45 and 49 lie
// inside 40..52 but get 12 because their test comes first, while 46 takes that range's 10.
FaceFont FaceFontFor(KeyIndex k, const KeyFontSpec& keyFont) {
    if (KeyCatalogue::IsLetter(k)) return {static_cast<float>(keyFont.size), keyFont.bold};
    if (k >= 0 && k <= 12) return {10, true};
    if (k == 13) return {12, true};
    if (k == 45 || k == 49) return {12, true};
    if (k >= 40 && k <= 52) return {10, true};
    if (k >= 53 && k <= 71) return {12, true};
    if (k >= 72 && k <= 77) return {10, true};
    if (k == 78) return {12, true};
    if (k == ClipboardKey) return {10, true};
    if (k == 88 || k == 89) return {10, true};
    return {12, true};  // the additional keys
}

void ChooseFaces(LayoutDocument& doc, FaceTable& faces, KeyCheckBoxes& boxes, bool apply) {
    auto& chkKey = boxes.chkKey;
    // KeyCapSize 2 takes small pictures and plain captions; 1 takes large pictures, bold captions
    // and a 12-point letter box; any other value takes large pictures, plain captions and a
    // 9-point letter box.
    const bool small = doc.KeyCapSize == 2;
    const bool capsBold = doc.KeyCapSize == 1;
    const float letterBoxSize = doc.KeyCapSize == 1 ? 12.0f : 9.0f;
    const bool ignoreUser = doc.IgnoreUserKeyCaps;

    // Every slot first gets its built-in picture and loses its user flag, so a user picture from
    // an earlier call is dropped once it is no longer found or is ignored.
    for (KeyIndex k = 0; k < CheckBoxCount; ++k) {
        const Picture& picture = small ? faces.builtinSmall[k] : faces.builtinLarge[k];
        if (apply) chkKey[k].SetPicture(picture);
        doc.KeyDesignRecords[k].picture = picture;
        faces.UserFace[k] = false;
    }
    if (!ignoreUser) {
        for (KeyIndex k = 0; k < CheckBoxCount; ++k) {
            const bool found = small ? faces.userSmallFound[k] : faces.userLargeFound[k];
            if (!found) continue;
            const Picture& picture = small ? faces.userSmall[k] : faces.userLarge[k];
            if (apply) chkKey[k].SetPicture(picture);
            doc.KeyDesignRecords[k].picture = picture;
            faces.UserFace[k] = true;
        }
    }

    // Slots with a user picture get no caption, and with apply their layout key's font size
    // becomes 8. A letter's box takes the key font's name and style at letterBoxSize, while its
    // record keeps the key font's own size.
    auto captionFace = [&](KeyIndex k, const std::string& text) {
        KeyDesignRecord& rec = doc.KeyDesignRecords[k];
        const bool letter = KeyCatalogue::IsLetter(k);
        if (!faces.UserFace[k]) {
            if (apply) {
                chkKey[k].SetCaption(text);
                chkKey[k].SetFontBold(capsBold);
            }
            rec.bold = capsBold;
            if (letter) {
                if (apply) {
                    FontSpec font = chkKey[k].Font();
                    font.name = doc.KeyFont.name;
                    font.italic = doc.KeyFont.italic;
                    font.bold = doc.KeyFont.bold;
                    font.size = letterBoxSize;
                    chkKey[k].SetFont(font);
                }
                rec.fontName = doc.KeyFont.name;
                rec.italic = doc.KeyFont.italic;
                rec.fontSize = doc.KeyFont.size;
            }
        } else if (apply) {
            chkKey[k].SetCaption("");
            doc.keys[k].SetFontSize(8);
        }
        // While user pictures are ignored, UserFace is false for every slot, so this overwrites
        // what the branch above gave letters: size 8 when applying, the key font's size otherwise.
        if (letter && ignoreUser) {
            rec.fontName = doc.KeyFont.name;
            rec.italic = doc.KeyFont.italic;
            rec.bold = capsBold;
            rec.fontSize = apply ? 8 : doc.KeyFont.size;
        }
    };
    for (KeyIndex k = FirstLetterKey; k <= LastLetterKey; ++k) captionFace(k, chkKey[k].Tag());
    for (KeyIndex k = FirstFunctionKey; k <= LastFunctionKey; ++k) {
        std::string caption = "F";
        caption += std::to_string(k - FirstFunctionKey + 1);
        captionFace(k, caption);
    }
    for (const NamedCaption& named : NamedCaptions) captionFace(named.key, named.caption);
}

void SetFaces(LayoutDocument& doc, FaceTable& faces, KeyCheckBoxes& boxes) {
    auto& chkKey = boxes.chkKey;
    const bool surfaceVisible = doc.surface.Visible();
    if (surfaceVisible) doc.surface.SetVisible(false);
    ChooseFaces(doc, faces, boxes, true);
    for (KeyIndex k = 0; k < CheckBoxCount; ++k) {
        LayoutKey& key = doc.keys[k];
        CheckBox& box = chkKey[k];
        key.SetPicture(box.Image());
        key.SetCaption(box.Caption());
        box.SetVisible(true);
        FontSpec font = key.Font();
        if (KeyCatalogue::IsLetter(k)) {
            font.name = doc.KeyFont.name;
            font.bold = doc.KeyFont.bold;
            font.italic = doc.KeyFont.italic;
            key.SetTag(box.Tag());
        }
        // A box with no caption, or any key under small key caps, gets a plain 8-point font; the
        // rest take FaceFontFor, with letters keeping the key font's name and italic.
        if (box.Caption().empty() || doc.KeyCapSize == 2) {
            font.size = 8;
            font.bold = false;
        } else {
            const FaceFont face = FaceFontFor(k, doc.KeyFont);
            font.size = face.size;
            font.bold = face.bold;
        }
        key.SetFont(font);
    }
    if (surfaceVisible) doc.surface.SetVisible(true);
    doc.RecordAllKeysDesign();
}

}  // namespace tpb
