/*
 * Finds the pictures users drew for each slot and stores them beside the built-in ones in a
 * FaceTable. LoadUserFaces walks every slot and asks FindUserCap for its large and small cap by
 * name. When only the large cap exists, MakeSmallCap scales it down to make the small one. One
 * KeyCapListings shared by the walk lists each folder once.
 */
#include "keycaps/UserKeyCaps.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/Numbers.h"

namespace tpb {

std::string KeyCapSetPrefix(const std::string& keyCapSet) {
    std::string prefix = keyCapSet;
    // Backslashes become slashes, so a set named "Blue\Dark\" gives the prefix "Blue/Dark/".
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

bool KeyCapListings::MayHold(const std::string& path) {
    // The folder keeps its trailing slash: "/caps/Blue/A.gif" splits into "/caps/Blue/" and
    // "A.gif".
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    const std::string name = path.substr(slash == std::string::npos ? 0 : slash + 1);
    // Listings leave hidden files out.
    if (name.empty() || name[0] == '.') return true;
    // A folder is listed on its first visit only. The .bmp listing is tried only when the .gif one
    // worked. A failed listing is remembered with listed false, so every name in that folder is
    // then asked for directly.
    auto [it, added] = folders_.try_emplace(folder);
    Listing& listing = it->second;
    if (added) {
        std::optional<std::vector<std::string>> gifs = platform_.ListWholeFolder(folder, ".gif");
        std::optional<std::vector<std::string>> bmps =
            gifs ? platform_.ListWholeFolder(folder, ".bmp") : std::optional<std::vector<std::string>>();
        if (gifs && bmps) {
            listing.listed = true;
            listing.names.insert(gifs->begin(), gifs->end());
            listing.names.insert(bmps->begin(), bmps->end());
        }
    }
    return !listing.listed || listing.names.count(name) != 0;
}

namespace {

Picture LoadListedPicture(Platform& platform, KeyCapListings* listings, const std::string& path) {
    if (listings != nullptr && !listings->MayHold(path)) return nullptr;
    return platform.LoadPicture(path);
}

}  // namespace

Picture FindUserCap(Platform& platform, const Folders& folders, const LayoutDocument& doc, const std::string& name,
                    KeyCapListings* listings) {
    if (doc.IgnoreUserKeyCaps) return nullptr;
    const std::string set = KeyCapSetPrefix(doc.ConfigKeyCapSet);
    // With set "Blue/" and name "A", the paths tried are LookupFolder + "Blue/A.gif", then
    // "Blue/A.bmp", then ProgramFolder + "A.gif" and "A.bmp" without the set. The first that loads
    // wins, and the program folder is skipped when it equals the lookup folder.
    for (const char* extension : {".gif", ".bmp"}) {
        if (Picture p = LoadListedPicture(platform, listings, folders.LookupFolder + set + name + extension)) return p;
    }
    if (folders.LookupFolder == folders.ProgramFolder) return nullptr;
    for (const char* extension : {".gif", ".bmp"}) {
        if (Picture p = LoadListedPicture(platform, listings, folders.ProgramFolder + name + extension)) return p;
    }
    return nullptr;
}

Picture MakeSmallCap(Platform& platform, const Picture& large) {
    if (!large) return nullptr;
    // Each side is two thirds of the large one passed through DropFraction, so a 48 by 36 cap
    // gives 32 by 24.
    const int w = static_cast<int>(DropFraction(large->WidthPixels() * 2.0 / 3.0));
    const int h = static_cast<int>(DropFraction(large->HeightPixels() * 2.0 / 3.0));
    return platform.ScalePicture(large, w, h);
}

void LoadUserFaces(Platform& platform, const Folders& folders, const LayoutDocument& doc, FaceTable& faces,
                   KeyCheckBoxes& boxes, const std::function<void(KeyIndex)>& afterKey) {
    // Flags are cleared first so that a slot not found in this walk keeps nothing from an earlier
    // load. Each call builds a new KeyCapListings, so it sees folder changes made between calls.
    faces.userLargeFound.fill(false);
    faces.userSmallFound.fill(false);
    KeyCapListings listings(platform);
    for (KeyIndex k = 0; k < CheckBoxCount; ++k) {
        // This sets the tag that ChooseFaces and SetFaces read as a letter's caption.
        if (KeyCatalogue::IsLetter(k)) boxes.chkKey[k].SetTag(std::string(1, KeyCatalogue::Letter(k)));
        const std::string base = KeyCatalogue::CapName(k);
        faces.userLarge[k] = FindUserCap(platform, folders, doc, base, &listings);
        faces.userLargeFound[k] = faces.userLarge[k] != nullptr;
        faces.userSmall[k] = FindUserCap(platform, folders, doc, SmallCapName(base), &listings);
        faces.userSmallFound[k] = faces.userSmall[k] != nullptr;
        // A small cap file of its own wins; only without one is the large cap scaled, and the flag
        // then follows whether scaling gave a picture.
        if (faces.userLargeFound[k] && !faces.userSmallFound[k]) {
            faces.userSmall[k] = MakeSmallCap(platform, faces.userLarge[k]);
            faces.userSmallFound[k] = faces.userSmall[k] != nullptr;
        }
        if (afterKey) afterKey(k);
    }
}

}  // namespace tpb
