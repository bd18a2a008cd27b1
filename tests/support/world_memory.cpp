// The next numbers are found by making a picture and a gadget and freeing them again; the host
// counts numbers up, so everything a world made lies between the mark and the next numbers
// after it.
#include "support/world_memory.h"

#include "gridgadget/grid.h"
#include "host/headless/headless_backend.h"
#include "support/operations.h"
#include "support/step_budget.h"

namespace gridgadget {

namespace {

// Ten megabyte-sized texts in one copied selection; far more than the operations make.
constexpr size_t kClipboardRoom = size_t{16} << 20;
// Each operation makes at most three attribute records.
constexpr int kRecordRoom = 3 * kMaxWorldOperations;
constexpr int kRecordRows = 32767;
// Column records: a few grids of at most kMaxColumns columns live at a time.
constexpr int kMaxColumns = 127;
constexpr int kColumnRecordGrids = 8;

int32_t NextImage() {
    int32_t image = HostCreateImage(HOST_ANY, 1, 1);
    HostFreeImage(image);
    return image;
}

int32_t NextGadget() {
    int32_t gadget = HostCreateTextField(HOST_ANY, 0, 0, 1, 1, "");
    HostFree(gadget);
    return gadget;
}

void FillRecordCapacity() {
    int rows = Grid_Create(-1, 0, 0, 40, 40, 1, kRecordRows);
    Grid_SetRedraw(rows, -1);
    for (int r = 0; r < kRecordRoom; ++r) Grid_SetRowHeight(rows, r, 1);
    Grid_Free(rows);
    for (int g = 0; g < kColumnRecordGrids; ++g) {
        int columns = Grid_Create(-1, 0, 0, 40, 40, kMaxColumns, 1);
        Grid_SetRedraw(columns, -1);
        for (int c = 0; c < kMaxColumns; ++c) Grid_SetColumnWidth(columns, c, 1);
        Grid_Free(columns);
    }
}

}  // namespace

void WarmUpWorlds() {
    OperationWorld world = SetUpWorld();
    DrawEveryText();
    HostSetClipboardText(std::string(kClipboardRoom, ' '));
    FillRecordCapacity();
    TearDownWorld(world);
}

WorldMark MarkWorld() {
    WorldMark mark;
    mark.firstImage = NextImage();
    mark.firstGadget = NextGadget();
    mark.heap = HeapBytesInUse();
    return mark;
}

std::string CheckWorldLeftovers(const WorldMark& mark) {
    size_t heap = HeapBytesInUse();
    int32_t lastImage = NextImage(), lastGadget = NextGadget();
    for (int32_t image = mark.firstImage; image < lastImage; ++image)
        if (HostIsImage(image))
            return "the torn-down world left picture " + std::to_string(image) + " (" +
                   std::to_string(HostImageWidth(image)) + " x " +
                   std::to_string(HostImageHeight(image)) + ")";
    for (int32_t gadget = mark.firstGadget; gadget < lastGadget; ++gadget)
        if (HostIsGadget(gadget))
            return "the torn-down world left gadget " + std::to_string(gadget);
    if (heap > mark.heap + kMaxWorldGrowth)
        return "the torn-down world left " + std::to_string(heap - mark.heap) + " heap bytes";
    return "";
}

}  // namespace gridgadget
