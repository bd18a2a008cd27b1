// The headless backend as the grid relies on it: gadgets, shortcuts, events, images, PNG.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "host/headless/headless_backend.h"
#include "host/image_codec.h"
#include "support/output.h"
#include "support/ratio_name.h"

using namespace gridgadget;

namespace {

// Gives each test window 0, 300 x 200 in size, with a gadget list open. The create calls in the
// tests name no window and rely on that list.
class HeadlessTest : public testing::Test {
  protected:
    void SetUp() override {
        UseHeadlessHost();
        // A failed ASSERT in SetUp makes GoogleTest skip the test body, so no test runs without
        // its window.
        ASSERT_NE(HostOpenWindow(0, 0, 0, 300, 200, "test"), 0);
        HostCreateGadgetList(0);
    }
};

// The drawing and window composition checks, at 1 and at 2 device pixels per logical pixel.
class HeadlessPixels : public HeadlessTest, public testing::WithParamInterface<double> {
  protected:
    // The ratio is set once the host and its window exist. Tests go on using logical coordinates,
    // so the same expected pixels must hold at either ratio.
    void SetUp() override {
        HeadlessTest::SetUp();
        ASSERT_TRUE(HeadlessSetDevicePixelRatio(GetParam()));
    }
};

std::string OutputPath(const std::string& name) {
    return TestOutputPath(name);
}

// While Backspace is bound, pressing it only queues menu item 42 and the field keeps "ab". Once
// unbound, the same key edits the field again.
TEST_F(HeadlessTest, BoundKeyBecomesMenuEventAndNeverReachesTheFocusedGadget) {
    int32_t field = HostCreateTextField(HOST_ANY, 0, 0, 100, 20, "ab");
    HostSetFocus(field);
    HostAddShortcut(0, HOST_KEY_BACK, 42);
    HeadlessPressKey(0, HOST_KEY_BACK);
    EXPECT_EQ(HostGetText(field), "ab");
    EXPECT_EQ(HostWaitEvent(), HOST_EVENT_MENU);
    EXPECT_EQ(HostEventMenu(), 42);
    HostRemoveShortcut(0, HOST_KEY_BACK);
    HeadlessPressKey(0, HOST_KEY_BACK);
    EXPECT_EQ(HostGetText(field), "a");
    // The field now holds "axé". Backspace must take away the whole é, which is two bytes in
    // UTF-8, and leave "ax".
    HeadlessTypeText("xé");
    HeadlessPressKey(0, HOST_KEY_BACK);
    EXPECT_EQ(HostGetText(field), "ax");
}

// Characters typed with no field focused wait as events of the window; those still waiting when
// a field takes the focus go into it, as a toolkit delivers each key to the focus of its time.
TEST_F(HeadlessTest, TypedCharactersGoToTheFocusOfTheirTime) {
    int32_t field = HostCreateTextField(HOST_ANY, 0, 0, 100, 20, "");
    HeadlessTypeText("aé");
    EXPECT_EQ(HostWaitEvent(), HOST_EVENT_CHARACTER);
    // For a character event, HostEventMenu carries the character's code.
    EXPECT_EQ(HostEventMenu(), 'a');
    HostSetFocus(field);
    // Queued behind the waiting é. If é were still an event, the next wait would return it before
    // this one.
    HeadlessPostEvent(HOST_EVENT_MENU, 42);
    EXPECT_EQ(HostWaitEvent(), HOST_EVENT_MENU);  // the waiting character went into the field
    EXPECT_EQ(HostGetText(field), "é");
}

TEST_F(HeadlessTest, RebindingReplacesTheMenuItem) {
    HostAddShortcut(0, HOST_KEY_RETURN, 1);
    HostAddShortcut(0, HOST_KEY_RETURN, 2);
    HeadlessPressKey(0, HOST_KEY_RETURN);
    // HostEventMenu reports on the event last taken from the queue, so the key's event has to be
    // taken first.
    HostWaitEvent();
    EXPECT_EQ(HostEventMenu(), 2);
}

// With nothing left to deliver, HostWaitEvent answers with a close event instead of blocking,
// which lets an event loop end. The type of the earlier double click must not linger on it.
TEST_F(HeadlessTest, EventQueueEndsWithCloseWindow) {
    HeadlessPostEvent(HOST_EVENT_GADGET, 7, HOST_EVENT_TYPE_LEFT_DOUBLE_CLICK);
    EXPECT_EQ(HostWaitEvent(), HOST_EVENT_GADGET);
    EXPECT_EQ(HostEventGadget(), 7);
    EXPECT_EQ(HostEventType(), HOST_EVENT_TYPE_LEFT_DOUBLE_CLICK);
    EXPECT_EQ(HostWaitEvent(), HOST_EVENT_CLOSE_WINDOW);
    EXPECT_EQ(HostEventType(), HOST_EVENT_TYPE_NONE);
}

TEST_F(HeadlessTest, MouseOutsideTheClientAreaIsMinusOne) {
    HeadlessSetMouse(0, 10, 20);
    EXPECT_EQ(HostWindowMouseX(0), 10);
    EXPECT_EQ(HostWindowMouseY(0), 20);
    // The client area is 300 wide, so 299 is the last x inside. At 300 both coordinates turn to
    // -1, although y = 20 alone would be valid.
    HeadlessSetMouse(0, 300, 20);
    EXPECT_EQ(HostWindowMouseX(0), -1);
    EXPECT_EQ(HostWindowMouseY(0), -1);
    EXPECT_EQ(HostWindowMouseX(99), -1);
}

// Values outside a gadget's range move to the nearest end: 12 becomes 10 in 0..10, and 1 becomes 2
// in 2..4. The spin field's text follows its state.
TEST_F(HeadlessTest, RangedGadgetsClamp) {
    int32_t spin = HostCreateSpinField(HOST_ANY, 0, 0, 50, 20, 0, 10, HOST_SPIN_NUMERIC);
    HostSetState(spin, 12);
    EXPECT_EQ(HostGetState(spin), 10);
    EXPECT_EQ(HostGetText(spin), "10");
    HostSetFocus(spin);
    HeadlessPressKey(0, HOST_KEY_DOWN);
    EXPECT_EQ(HostGetState(spin), 9);
    int32_t bar = HostCreateScrollBar(HOST_ANY, 0, 0, 20, 100, 0, 5, 1, true);
    HostSetState(bar, -3);
    EXPECT_EQ(HostGetState(bar), 0);
    HostSetState(bar, 9);
    EXPECT_EQ(HostGetState(bar), 5);
    int32_t track = HostCreateTrackBar(HOST_ANY, 0, 0, 50, 20, 2, 4, HOST_TRACKBAR_TICKS);
    HostSetState(track, 1);
    EXPECT_EQ(HostGetState(track), 2);
    int32_t date = HostCreateDatePicker(HOST_ANY, 0, 0, 80, 20, 500);
    // Lowering the maximum pulls the current value of 500 down with it, without a call to
    // HostSetState.
    HostSetAttribute(date, HOST_DATE_MAXIMUM, 100);
    EXPECT_EQ(HostGetState(date), 100);
}

TEST_F(HeadlessTest, ListsSelectItems) {
    int32_t list = HostCreateListView(HOST_ANY, 0, 0, 50, 60);
    for (const char* item : {"a", "b", "c"}) HostAddItem(list, -1, item);
    EXPECT_EQ(HostCountItems(list), 3);
    EXPECT_EQ(HostGetText(list), "");
    HostSetState(list, 1);
    EXPECT_EQ(HostGetText(list), "b");
    // Unlike the ranged gadgets, a list does not clamp: an index past its items clears the
    // selection, which reads as -1.
    HostSetState(list, 7);
    EXPECT_EQ(HostGetState(list), -1);
    int32_t combo = HostCreateComboBox(HOST_ANY, 0, 0, 50, 200, HOST_COMBO_EDITABLE);
    HostAddItem(combo, -1, "x");
    // An editable combo box keeps text that matches none of its items until an item is selected.
    HostSetText(combo, "typed");
    EXPECT_EQ(HostGetText(combo), "typed");
    HostSetState(combo, 0);
    EXPECT_EQ(HostGetText(combo), "x");
    int32_t address = HostCreateIPAddressField(HOST_ANY, 0, 0, 80, 20);
    // The first number of the address sits in the lowest byte and the last in the highest.
    HostSetState(address, 192 + 168 * 256 + 1 * 65536 + 10 * 16777216);
    EXPECT_EQ(HostGetText(address), "192.168.1.10");
}

TEST_F(HeadlessTest, FreeingAContainerFreesItsChildren) {
    int32_t box = HostCreateContainer(HOST_ANY, 10, 10, 100, 100);
    // Created while the container's list is open, so it becomes a child. Closing the list ends
    // that nesting.
    int32_t child = HostCreateImageView(HOST_ANY, 0, 0, 10, 10);
    HostCloseGadgetList();
    // The child holds the focus when its container is freed, so freeing must also cope with a
    // focused gadget.
    HostSetFocus(child);
    HostFree(box);
    EXPECT_FALSE(HostIsGadget(box));
    EXPECT_FALSE(HostIsGadget(child));
    HostFree(box);  // twice is harmless
}

TEST_F(HeadlessTest, ResizeKeepsMarkedCoordinates) {
    int32_t g = HostCreateTextField(HOST_ANY, 5, 6, 70, 20, "");
    // Only the height is given; HOST_KEEP leaves the other three values as they were.
    HostResize(g, HOST_KEEP, HOST_KEEP, HOST_KEEP, 44);
    EXPECT_EQ(HostGadgetX(g), 5);
    EXPECT_EQ(HostGadgetY(g), 6);
    EXPECT_EQ(HostGadgetWidth(g), 70);
    EXPECT_EQ(HostGadgetHeight(g), 44);
}

TEST_P(HeadlessPixels, ImagesAndWindowComposition) {
    int32_t image = HostCreateImage(HOST_ANY, 30, 20);
    ASSERT_TRUE(HostStartDrawing(image));
    HostBox(0, 0, 30, 20, 0x0000FF);
    // In outlined mode the second box draws just its border, so (5, 5) keeps the first colour
    // while (0, 5) on the edge takes the new one.
    HostDrawingMode(HOST_MODE_OUTLINED);
    HostBox(0, 0, 30, 20, 0x00FF00);
    HostStopDrawing();
    EXPECT_EQ(HeadlessPixel(image, 5, 5), 0x0000FFu);
    EXPECT_EQ(HeadlessPixel(image, 0, 5), 0x00FF00u);
    int32_t box = HostCreateContainer(HOST_ANY, 40, 50, 20, 20);
    // Placed relative to the container: 40 + 2 and 50 + 3 put its corner at (42, 53) in the
    // window. It would reach x = 72, but the container ends at x = 60.
    int32_t view = HostCreateImageView(HOST_ANY, 2, 3, 30, 20);
    HostCloseGadgetList();
    HostSetState(view, HostImageHandle(image));
    EXPECT_EQ(HeadlessWindowPixel(0, 42 + 5, 53 + 5), 0x0000FFu);
    EXPECT_NE(HeadlessWindowPixel(0, 61, 60), 0x0000FFu);  // clipped by the container
    // Hiding the container hides the view inside it too; the pixel checked next is the one that
    // showed the image above.
    HostHide(box, true);
    EXPECT_NE(HeadlessWindowPixel(0, 47, 58), 0x0000FFu);
    HostFreeImage(image);
    EXPECT_FALSE(HostIsImage(image));
    EXPECT_EQ(HostImageHandle(image), 0);
}

TEST_F(HeadlessTest, PngRoundTrip) {
    int32_t image = HostCreateImage(HOST_ANY, 4, 3);
    HostStartDrawing(image);
    HostBox(0, 0, 4, 3, 0x102030);
    // Marks only the bottom right pixel, so a flipped image would show. The three channels of each
    // colour differ, so swapped channels would too.
    HostBox(3, 2, 1, 1, 0xA0B0C0);
    HostStopDrawing();
    std::string path = OutputPath("roundtrip.png");
    ASSERT_TRUE(HeadlessSavePng(image, path));
    int32_t loaded = HostLoadImage(HOST_ANY, path);
    ASSERT_NE(loaded, 0);
    EXPECT_EQ(HostImageWidth(loaded), 4);
    EXPECT_EQ(HostImageHeight(loaded), 3);
    EXPECT_EQ(HeadlessPixel(loaded, 0, 0), 0x102030u);
    EXPECT_EQ(HeadlessPixel(loaded, 3, 2), 0xA0B0C0u);
}

TEST_F(HeadlessTest, BadImageFilesAreRefused) {
    EXPECT_EQ(HostLoadImage(HOST_ANY, OutputPath("does-not-exist.bmp")), 0);
    std::string garbage = OutputPath("garbage.bmp");
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is loaded. It starts with the BMP signature, so that alone must not be enough.
    std::ofstream(garbage) << "BM this is not a picture";
    EXPECT_EQ(HostLoadImage(HOST_ANY, garbage), 0);
    // A BMP header claiming 100000 x 100000 pixels is refused before decoding.
    unsigned char header[54] = {'B', 'M'};
    // BMP fields are little-endian: 100000 is 0x186A0 and is stored as A0 86 01 00.
    auto put32 = [&](int at, uint32_t v) {
        for (int i = 0; i < 4; ++i) header[at + i] = static_cast<unsigned char>(v >> (8 * i));
    };
    put32(10, 54);
    put32(14, 40);
    put32(18, 100000);
    put32(22, 100000);
    header[26] = 1;
    header[28] = 24;
    EXPECT_FALSE(DecodeImage(header, sizeof header).has_value());
}

TEST_P(HeadlessPixels, TextIsDrawnAndMeasured) {
    int32_t image = HostCreateImage(HOST_ANY, 80, 20);
    HostStartDrawing(image);
    HostBox(0, 0, 80, 20, 0xFFFFFF);
    HostDrawingMode(HOST_MODE_TRANSPARENT);
    int wide = HostTextWidth("WWWW");
    EXPECT_GT(wide, HostTextWidth("iiii"));
    EXPECT_EQ(HostTextWidth(""), 0);
    // Drawing returns the x just after the text, so it must agree with the measured width.
    EXPECT_EQ(HostDrawText(2, 2, "WWWW", 0x000000), 2 + wide);
    HostStopDrawing();
    // Counts every pixel that is no longer white. The limit of 20 is loose because the exact
    // shapes depend on the font.
    int dark = 0;
    for (int x = 0; x < 80; ++x)
        for (int y = 0; y < 20; ++y) dark += HeadlessPixel(image, x, y) != 0xFFFFFFu;
    EXPECT_GT(dark, 20);
    EXPECT_EQ(HeadlessPixel(image, 79, 19), 0xFFFFFFu);
}

}  // namespace

// Runs each TEST_P above twice, at ratio 1 and at ratio 2; the TEST_F tests run once.
INSTANTIATE_TEST_SUITE_P(AtRatio, HeadlessPixels, testing::Values(1.0, 2.0), RatioName);
