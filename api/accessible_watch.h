// What a public call changed that assistive technology should hear of, found by comparing the
// grids before and after the outermost public call while a backend watches.
//   ApplyChangesAtExit (outermost) -> BeginAccessibleWatch -> ... -> ApplyStaleGrids
//                           -> ReportAccessibleChanges -> HostAccessibleChange per change
#pragma once

namespace gridgadget {

// Notes what each grid shows now; false when no backend watches (nothing to report later).
bool BeginAccessibleWatch();
// Reports every change since BeginAccessibleWatch, per grid: the structure (else the texts of
// changed columns or the one cell written), the selection, then the cursor.
void ReportAccessibleChanges();

}  // namespace gridgadget
