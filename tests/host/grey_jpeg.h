// Grey JPEG files written segment by segment, so that a test can name the quantization table a
// frame uses, leave out restart markers or scans, or let the DC values add up past an int: the
// JPEG files stb_image_write makes are always well formed.
#pragma once

#include "host/picture_bytes.h"

// One row of 8 x 8 blocks, each its own MCU, without AC values. Block k of a restart interval
// (counted from 0) has the DC value (k + 1) * dc_step, which the quantization scales.
enum class QuantAt { kBeforeFrame, kBeforeScan, kAfterScan };  // table 0's segment

struct GreyJpeg {
    int blocks = 2;
    int dc_step = 0;            // -32767..32767
    unsigned quant_value = 1;   // every value of table 0; above 255 the table has 16-bit values
    int frame_quant_table = 0;  // the table the frame's components use
    QuantAt quant_at = QuantAt::kBeforeFrame;
    int components = 1;           // 1 or 3; the scan decodes the first only
    bool progressive = false;     // a progressive frame and one first scan of DC values
    int restart_interval = 0;     // blocks; 0 = none
    bool restart_markers = true;  // a restart marker after each interval but the last
};

Bytes GreyJpegBytes(const GreyJpeg& shape);
// The grey level stb decodes a block with DC value `dc` (after quantization) to.
int GreyLevel(int dc);
