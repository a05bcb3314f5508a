// User key caps: pictures that the user drew for Tapboard, looked up by each
// key's cap name.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>

#include "keycaps/Faces.h"
#include "model/KeyCatalogue.h"
#include "model/LayoutDocument.h"
#include "platform/Picture.h"
#include "platform/Platform.h"
#include "settings/Folders.h"

namespace tpb {

// The largest user key cap that is loaded, in pixels per side; larger files
// count as not found.
constexpr int MaxUserCapSide = 2048;

// The name of a key's small key cap: its cap name followed by "-s".
inline std::string SmallCapName(const std::string& capName) { return capName + "-s"; }

// The file name prefix of a key-cap set, with Windows separators turned
// into "/".
std::string KeyCapSetPrefix(const std::string& keyCapSet);

// The places the user key caps are looked up in: looking again in the same
// places finds the same files, unless the files changed in between.
struct UserKeyCapPlaces {
    bool ignored = false;
    std::string lookupFolder;
    std::string programFolder;
    std::string keyCapSet;
    bool operator==(const UserKeyCapPlaces&) const = default;
};
UserKeyCapPlaces UserKeyCapPlacesOf(const Folders& folders, const LayoutDocument& doc);

// Takes the built-in pictures of every slot, large and small.
void StoreBuiltinFaces(Platform& platform, FaceTable& faces);
// The key-cap files of the folders key caps are looked up in, each folder
// listed once: most of the names looked up for all slots are not there, and
// one listing costs less than asking for each of them.
class KeyCapListings {
public:
    explicit KeyCapListings(Platform& platform) : platform_(platform) {}
    // False when the file's folder was listed and holds no such file; true
    // when it does, or when the folder could not be listed.
    bool MayHold(const std::string& path);

private:
    struct Listing {
        bool listed = false;
        std::set<std::string> names;
    };
    Platform& platform_;
    std::map<std::string, Listing> folders_;
};

// The user key cap with the given name, or an empty picture; none while user
// key caps are ignored. With listings, a file its folder's listing lacks is
// not asked for.
Picture FindUserCap(Platform& platform, const Folders& folders, const LayoutDocument& doc, const std::string& name,
                    KeyCapListings* listings = nullptr);
// A copy of a large key cap at two thirds of each side.
Picture MakeSmallCap(Platform& platform, const Picture& large);
// Loads the user key caps of every slot; afterKey runs after each slot.
void LoadUserFaces(Platform& platform, const Folders& folders, const LayoutDocument& doc, FaceTable& faces,
                   KeyCheckBoxes& boxes, const std::function<void(KeyIndex)>& afterKey);

}  // namespace tpb
