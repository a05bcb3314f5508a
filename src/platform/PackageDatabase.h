// The system's database of installed Debian packages, as dpkg-query tells
// it: which packages list a path, and what a package lists.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tpb {

// A path that installed packages list, and the packages (without their
// architecture) that list it.
struct ListedPath {
    std::string path;
    std::vector<std::string> packages;
};

class PackageDatabase {
public:
    virtual ~PackageDatabase() = default;
    // The installed packages that list exactly this path.
    virtual std::vector<std::string> PackagesListing(const std::string& path) = 0;
    // Every path that an installed package lists whose last component is
    // one of `names`.
    virtual std::vector<ListedPath> PathsNamed(const std::vector<std::string>& names) = 0;
    // The paths an installed package lists.
    virtual std::vector<std::string> PathsOf(const std::string& package) = 0;
    // The first line of a package's description; empty when it has none.
    virtual std::string Summary(const std::string& package) = 0;
};

// The database as dpkg-query reads it. dpkg-query is started with a fixed
// argument list, never through a shell; when it cannot be started, no
// package lists anything. `options` go before the query (a test may name
// another database with "--admindir=FOLDER").
class DpkgQuery : public PackageDatabase {
public:
    explicit DpkgQuery(std::string program = "dpkg-query", std::vector<std::string> options = {});
    std::vector<std::string> PackagesListing(const std::string& path) override;
    std::vector<ListedPath> PathsNamed(const std::vector<std::string>& names) override;
    std::vector<std::string> PathsOf(const std::string& package) override;
    std::string Summary(const std::string& package) override;

private:
    std::string Run(const std::vector<std::string>& query) const;

    std::string program_;
    std::vector<std::string> options_;
};

// What "dpkg-query --search" printed: a line "PACKAGE, PACKAGE: PATH" for
// each path; lines about diversions are passed over.
std::vector<ListedPath> ParseSearchOutput(const std::string& text);

// A path as a dpkg-query search pattern that matches only that path.
std::string SearchPatternFor(const std::string& path);

// Runs a program found on the search path with the arguments given, no
// shell in between, in the C locale (nothing it prints is translated),
// standard input and error on /dev/null, and gives what
// it wrote to standard output, up to `maxBytes`, whatever its exit status;
// nothing when it could not be started.
std::optional<std::string> ProgramOutput(const std::string& program, const std::vector<std::string>& arguments,
                                         std::size_t maxBytes);

}  // namespace tpb
