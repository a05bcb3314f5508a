// The table of interface texts that the messages file can replace.
#pragma once

#include <map>
#include <string>

namespace tpb {

class MessageTable {
public:
    // The text stored under key, or defaultText when the table has none.
    std::string LookupMessage(const std::string& key, const std::string& defaultText) const;
    void Set(const std::string& key, const std::string& text) { entries_[key] = text; }
    bool Empty() const { return entries_.empty(); }

private:
    std::map<std::string, std::string> entries_;
};

}  // namespace tpb
