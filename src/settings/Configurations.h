// Tapboard's configurations: which one is current, the lines the designer
// reads from one, and the list the user chooses from.
//
// A configuration is a small text file "<name>.lc" in Tapboard's folder.
// Its first line is the key-cap set: where that configuration's user key
// caps lie, relative to the lookup folder. The designer only ever reads
// these files.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "settings/Folders.h"

namespace tpb {

class Platform;

inline constexpr const char* ConfigurationEnding = ".lc";
inline constexpr const char* CurrentConfigurationFile = "CurrentLC";
constexpr int ConfigurationLineCount = 6;
// A configuration is a few short lines. A larger file, or a longer line,
// is not one and is not read.
constexpr std::size_t MaxConfigurationBytes = 4 * 1024 * 1024;
constexpr std::size_t MaxConfigurationLine = 4096;

// The first `count` lines of a configuration file (or of "CurrentLC"), with
// empty lines for those the file does not have. Lines end with CR LF, LF or
// CR. Nothing is read, and the result is empty, when the file cannot be
// read, is larger than MaxConfigurationBytes, is not plain text (NUL or other
// control bytes, invalid UTF-8) or has a line longer than
// MaxConfigurationLine.
std::optional<std::vector<std::string>> ReadConfigurationLines(Platform& platform, const std::string& path,
                                                               int count);

// The file name ("<name>.lc") of Tapboard's current configuration, from the
// first line of "CurrentLC" in the keyboard data folder or, when that file
// cannot be read, in the keyboard folder; "" when there is none.
std::string FindCurrentConfigurationName(Platform& platform, const Folders& folders);

struct Configuration {
    std::string fileName;     // "<name>.lc", "" when there is no current configuration
    std::string displayName;  // the file name without ".lc"
    std::array<std::string, ConfigurationLineCount> lines;
    // The key-cap set: line 1, "" when nothing was read.
    const std::string& KeyCapSet() const { return lines[0]; }
};

// The current configuration and its lines, read from the keyboard data
// folder or else from the lookup folder.
Configuration ReadCurrentConfiguration(Platform& platform, const Folders& folders);

// A configuration in Tapboard's folder that the user can choose.
struct ConfigurationChoice {
    std::string name;      // the file name without its ending
    std::string fileName;  // the name and its ending, as the folder holds it
    bool operator==(const ConfigurationChoice&) const = default;
};

// The configurations in the keyboard folder, in the order the folder lists
// them; none without a keyboard folder. A file counts whatever the letter
// case of its ending (".lc", ".LC"): files copied from another system may
// have either.
std::vector<ConfigurationChoice> ListConfigurations(Platform& platform, const Folders& folders);

// The key-cap set of the configuration file `fileName` in the lookup folder;
// nothing when it cannot be read.
std::optional<std::string> ReadConfigurationKeyCapSet(Platform& platform, const Folders& folders,
                                                      const std::string& fileName);

}  // namespace tpb
