// Paths a picture loader meets in the wild and must refuse without hanging or filling the
// memory (a folder, a FIFO nobody writes, /dev/zero, empty and cut-off files, a missing file),
// and one well-formed picture. They are made once per process in a temporary folder, which is
// removed when the process ends.
#pragma once

#include <string>
#include <vector>

namespace gridgadget {

struct PictureTrap {
    std::string name;  // for the log
    std::string path;
};

const std::vector<PictureTrap>& PictureTraps();

}  // namespace gridgadget
