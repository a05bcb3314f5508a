#include "keycaps/UserKeyCaps.h"

#include <algorithm>

#include "platform/Numbers.h"

namespace tpb {

std::string KeyCapSetPrefix(const std::string& keyCapSet) {
    std::string prefix = keyCapSet;
    std::replace(prefix.begin(), prefix.end(), '\\', '/');
    return prefix;
}

UserKeyCapPlaces UserKeyCapPlacesOf(const Folders& folders, const LayoutDocument& doc) {
    return {doc.IgnoreUserKeyCaps, folders.LookupFolder, folders.ProgramFolder, KeyCapSetPrefix(doc.ConfigKeyCapSet)};
}

void StoreBuiltinFaces(Platform& platform, FaceTable& faces) {
    for (KeyIndex k = 0; k < CheckBoxCount; ++k) {
        faces.builtinLarge[k] = platform.BuiltinPicture(k, true);
        faces.builtinSmall[k] = platform.BuiltinPicture(k, false);
    }
}

Picture FindUserCap(Platform& platform, const Folders& folders, const LayoutDocument& doc, const std::string& name) {
    if (doc.IgnoreUserKeyCaps) return nullptr;
    const std::string set = KeyCapSetPrefix(doc.ConfigKeyCapSet);
    for (const char* extension : {".gif", ".bmp"}) {
        if (Picture p = platform.LoadPicture(folders.LookupFolder + set + name + extension)) return p;
    }
    if (folders.LookupFolder == folders.ProgramFolder) return nullptr;
    for (const char* extension : {".gif", ".bmp"}) {
        if (Picture p = platform.LoadPicture(folders.ProgramFolder + name + extension)) return p;
    }
    return nullptr;
}

Picture MakeSmallCap(Platform& platform, const Picture& large) {
    if (!large) return nullptr;
    const int w = static_cast<int>(DropFraction(large->WidthPixels() * 2.0 / 3.0));
    const int h = static_cast<int>(DropFraction(large->HeightPixels() * 2.0 / 3.0));
    return platform.ScalePicture(large, w, h);
}

void LoadUserFaces(Platform& platform, const Folders& folders, const LayoutDocument& doc, FaceTable& faces,
                   KeyCheckBoxes& boxes, const std::function<void(KeyIndex)>& afterKey) {
    faces.userLargeFound.fill(false);
    faces.userSmallFound.fill(false);
    for (KeyIndex k = 0; k < CheckBoxCount; ++k) {
        if (KeyCatalogue::IsLetter(k)) boxes.chkKey[k].SetTag(std::string(1, KeyCatalogue::Letter(k)));
        const std::string base = KeyCatalogue::CapName(k);
        faces.userLarge[k] = FindUserCap(platform, folders, doc, base);
        faces.userLargeFound[k] = faces.userLarge[k] != nullptr;
        faces.userSmall[k] = FindUserCap(platform, folders, doc, SmallCapName(base));
        faces.userSmallFound[k] = faces.userSmall[k] != nullptr;
        if (faces.userLargeFound[k] && !faces.userSmallFound[k]) {
            faces.userSmall[k] = MakeSmallCap(platform, faces.userLarge[k]);
            faces.userSmallFound[k] = faces.userSmall[k] != nullptr;
        }
        if (afterKey) afterKey(k);
    }
}

}  // namespace tpb
