// A picture that a key or check box shows: its size in pixels, and whatever
// the window system needs to draw it (a subclass of PictureData that the
// skin or the tests provide).
#pragma once

#include <memory>
#include <string>

namespace tpb {

class PictureData {
public:
    PictureData(int widthPixels, int heightPixels, std::string source = {})
        : width_(widthPixels), height_(heightPixels), source_(std::move(source)) {}
    virtual ~PictureData() = default;
    int WidthPixels() const { return width_; }
    int HeightPixels() const { return height_; }
    // Where the picture came from (a file path, or a built-in name).
    const std::string& Source() const { return source_; }

private:
    int width_;
    int height_;
    std::string source_;
};

// Pictures are shared between the face tables, the design records and the
// widgets; each picture owns its image.
using Picture = std::shared_ptr<const PictureData>;

}  // namespace tpb
