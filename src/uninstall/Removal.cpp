#include "uninstall/Removal.h"

#include <algorithm>
#include <cctype>

namespace tpb {

namespace {

constexpr const char* MessagesFileName = "Messages-TPBD.txt";
constexpr const char* UserKeysFileName = "UKeys.txt";

std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

bool StartsWith(const std::string& text, const std::string& start) {
    return text.size() >= start.size() && text.compare(0, start.size(), start) == 0;
}

std::string WithSlash(std::string folder) {
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

}  // namespace

std::vector<std::string> StockLayoutNames() {
    std::vector<std::string> names;
    for (int i = 1; i <= 8; ++i) names.push_back(Upper("Stock" + std::to_string(i) + ".cfg"));
    return names;
}

std::vector<std::string> UserFilesToRemove(const std::vector<FolderEntry>& entries,
                                           const std::vector<std::string>& stockNames) {
    std::vector<const FolderEntry*> files;
    for (const FolderEntry& e : entries) {
        if (e.kind == EntryKind::File || e.kind == EntryKind::Link) files.push_back(&e);
    }
    std::vector<std::string> names;
    auto take = [&](auto matches) {
        for (const FolderEntry* e : files) {
            if (matches(Upper(e->name))) names.push_back(e->name);
        }
    };
    take([](const std::string& n) { return n == Upper(MessagesFileName); });
    take([](const std::string& n) { return StartsWith(n, "K-") && EndsWith(n, ".BMP"); });
    take([](const std::string& n) { return n == Upper(UserKeysFileName); });
    take([&](const std::string& n) {
        return EndsWith(n, ".CFG") && std::find(stockNames.begin(), stockNames.end(), n) == stockNames.end();
    });
    return names;
}

bool IsSharedFolder(const std::string& folder, const std::string& home) {
    static const char* const system[] = {
        "/",          "/bin/",       "/sbin/",          "/lib/",           "/lib64/",          "/etc/",
        "/opt/",      "/tmp/",       "/var/tmp/",       "/home/",          "/usr/",            "/usr/bin/",
        "/usr/sbin/", "/usr/lib/",   "/usr/lib64/",     "/usr/libexec/",   "/usr/share/",      "/usr/games/",
        "/usr/local/", "/usr/local/bin/", "/usr/local/sbin/", "/usr/local/lib/", "/usr/local/share/",
    };
    const std::string f = WithSlash(folder);
    for (const char* s : system) {
        if (f == s) return true;
    }
    if (home.empty()) return false;
    const std::string h = WithSlash(home);
    for (const std::string& shared : {h, h + "bin/", h + ".local/bin/", h + "Desktop/", h + "Downloads/"}) {
        if (f == shared) return true;
    }
    return false;
}

}  // namespace tpb
