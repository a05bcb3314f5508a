// Writing and reading layout files. The file holds the layout as it looks at
// the default keyboard size: the writer shows that size while it writes,
// and the reader scales the layout back to its design size.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "model/LayoutFileText.h"

#include "designer/DesignerState.h"
#include "platform/Files.h"
#include "platform/ScopedFlag.h"

namespace tpb {

class Program;

class LayoutFileCommands {
public:
    explicit LayoutFileCommands(Program& program) : program_(program) {}
    LayoutFileCommands(const LayoutFileCommands&) = delete;
    LayoutFileCommands& operator=(const LayoutFileCommands&) = delete;

    // Writes the layout as a version "3" file at its default keyboard size.
    IoStatus Write(const std::string& path);
    // The same, with the file's bytes handed to `write` while the layout
    // shows that size.
    IoStatus WriteWith(const std::function<IoStatus(const std::string& bytes)>& write);
    // Reads a layout file; on any failure the layout is reset as for New.
    IoStatus Read(const std::string& path);
    // The last read had to shrink a layout made for a larger screen.
    bool LastReadRescaled() const { return lastReadRescaled_; }

private:
    Program& program_;
    bool lastReadRescaled_ = false;
    // The file last read or written, and the fingerprint of the layout it
    // gave or came from.
    struct KeptFile {
        std::string source;
        LayoutFileData data;
    };
    std::optional<KeptFile> kept_;

    // The values the file receives, taken from the layout as it shows now.
    LayoutFileData CurrentFileData() const;
    // The same, computed at the default keyboard size without showing it.
    LayoutFileData MeasureFileData();
    // The kept file, with the window where it stands now.
    LayoutFileData KeptFileData() const;
    std::string SourceFingerprint() const;

    // The steps of Read, in their order.
    // The whole file, read and checked before anything changes.
    IoStatus LoadChecked(const std::string& path, LayoutFileData& file);
    // After a failure the layout starts afresh, as after New.
    IoStatus ResetAfterFailure(IoStatus why, std::optional<ScopedFlag>& loading);
    void ReleaseTabIndices();
    void ApplyLetterFont(const LayoutFileData& file);
    // Places the window as written, on the screen, the surface over it, and
    // takes the minimum and switch sizes; true for a larger screen's layout.
    bool PlaceWindow(const LayoutFileData& file);
    void ApplyKeyLines(const LayoutFileData& file);
    void ApplySizes(const LayoutFileData& file);
    void ApplyOptionsAndKeyCaps(const LayoutFileData& file);
    void ScaleBackToDesign(const LayoutFileData& file, bool tooLarge, std::optional<StateGuard>& resizeGuard);
};

}  // namespace tpb
