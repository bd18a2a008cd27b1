// BeforeEvent -> Expect (editor value, cells by identity) | FingerprintGrids (a cell is gone)
// AfterEvent  -> FollowAll -> Judge (commit reported) | JudgeGoneClose -> NoticeEditors
// AfterStep   -> FollowAll -> NoticeEditors
#include "support/edit_oracle.h"

#include <algorithm>
#include <optional>

#include "format/display_parse.h"
#include "gridgadget/grid.h"
#include "host/headless/headless_backend.h"
#include "model/grid_registry.h"
#include "model/virtual_rows.h"

namespace gridgadget {

namespace {

constexpr int kCommitted = GRID_EVENT_EDIT_COMMITTED;
// The answer of a performed event whose commit went through; its code is kCommitted then. An event
// that was not performed gives kCommitted as the answer itself.
constexpr int kPerformedCommit = 1;

const ColumnRecord* ColumnRecordIn(int32_t gadget, int column) {
    const ColumnRecord* found = nullptr;
    Model().columns.ForEach([&](const ColumnRecord& c) {
        if (!found && c.grid == gadget && c.column == column) found = &c;
    });
    return found;
}

// What committing the editor stores: the value the host gadget holds, read as its cells show a
// number in a number column and as a typed number in an integer column, when the gadget takes
// typed text; nothing when that reading refuses it.
std::optional<std::string> CommittedValue(int32_t editor, const ColumnRecord* column,
                                          int8_t decimalSetting) {
    const HeadlessGadget* gadget = Headless().FindGadget(editor);
    bool byState = gadget->kind == GadgetKind::kDatePicker || gadget->kind == GadgetKind::kTrackBar;
    std::string value = byState ? std::to_string(HostGetState(editor)) : HostGetText(editor);
    bool typed = !byState && gadget->kind != GadgetKind::kIPAddress;
    int8_t type = column ? column->type : GRID_TYPE_STRING;
    if (!typed || (!IsMaskedNumberType(type) && type != GRID_TYPE_LONG)) return value;
    if (type != GRID_TYPE_LONG)
        return ReadEditedNumber(value, type, column->format, ShownDecimal(decimalSetting));
    std::optional<std::string> number = ReadTypedNumber(value, ShownDecimal(decimalSetting));
    if (!number) return number;
    // An integer column keeps whole numbers only, without their zero decimals.
    size_t point = number->find('.');
    if (point == std::string::npos) return number;
    if (number->find_first_not_of('0', point + 1) != std::string::npos) return std::nullopt;
    return number->substr(0, point);
}

bool HasOpenEditor(const GridRecord& g) {
    return g.editing > 0 && g.editorGadget != 0;
}

}  // namespace

// The first finding is kept until TakeFinding empties it, so later consequences of the same fault
// do not hide its cause.
void EditOracle::Note(const std::string& finding) {
    if (finding_.empty()) finding_ = finding;
}

std::string EditOracle::TakeFinding() {
    std::string finding;
    finding.swap(finding_);
    return finding;
}

void EditOracle::Reset() {
    edits_.clear();
    beforeEvent_.clear();
    finding_.clear();
}

void EditOracle::Follow(Edit& edit, const GridRecord& g) {
    if (edit.gone) return;
    auto at = std::find_if(g.rows.begin(), g.rows.end(),
                           [&](const CellRow& r) { return r.cells.data() == edit.row; });
    if (g.rowCount == edit.rowCount && g.slotCount > edit.slotCount) {
        // A column got a new slot and the rows' storage grew in place: same rows, same order.
        // Every row's storage moved, and one row may now hold what another row gave back.
        edit.row = g.rows[edit.rowIndex].cells.data();
    } else if (at != g.rows.end()) {
        edit.rowIndex = static_cast<int>(at - g.rows.begin());
    } else {
        edit.gone = true;
    }
    if (ColumnOfSlot(g, edit.slot) < 0) edit.gone = true;
    edit.rowCount = g.rowCount;
    edit.slotCount = g.slotCount;
}

void EditOracle::Expect(Edit& edit, const GridRecord& g) {
    edit.expectKnown = false;
    Follow(edit, g);  // an operation may have moved rows before its first event
    if (edit.gone) return;
    CellsByIdentity(g, edit.cells);
    if (!HostIsGadget(edit.editor)) return;  // freed behind the grid's back: nothing to store
    const ColumnRecord* column = ColumnRecordIn(g.gadget, ColumnOfSlot(g, edit.slot));
    // A commit stores what the editor holds, also where the column became a check box under it.
    std::optional<std::string> value = CommittedValue(edit.editor, column, g.decimalChar);
    if (!value) return;  // refused: no commit is reported
    edit.expectedText = *value;
    edit.expected = TextHash(edit.expectedText);
    edit.expectKnown = true;
}

void EditOracle::BeforeEvent() {
    bool anyGone = false;
    for (auto& [grid, edit] : edits_) {
        if (const GridRecord* g = PeekGrid(grid)) Expect(edit, *g);
        anyGone = anyGone || edit.gone;
    }
    if (anyGone)
        FingerprintGrids(beforeEvent_);
    else
        beforeEvent_.clear();
}

void EditOracle::Judge(int32_t grid, Edit& edit, const GridRecord& g) {
    std::string where = "commit reported on grid " + std::to_string(grid);
    if (edit.gone) {
        Note(where + " after the edited cell's row or column was deleted");
        return;
    }
    CellsByIdentity(g, after_);
    CellIdentity edited{edit.row, edit.slot};
    for (const auto& [id, state] : edit.cells) {
        const CellState* now = FindCell(after_, id);
        if (id == edited) {
            if (edit.expectKnown && (!now || now->text != edit.expected))
                Note(where + ": the edited cell (now column " +
                     std::to_string(ColumnOfSlot(g, edit.slot)) + ", row " +
                     std::to_string(edit.rowIndex) + ") does not hold \"" +
                     edit.expectedText.substr(0, 40) + "\" but \"" +
                     g.rows[edit.rowIndex].cells[edit.slot].text.Str().substr(0, 40) + "\"");
        } else if (!now || !(*now == state)) {
            Note(where + ": a cell other than the edited one changed");
        }
    }
}

void EditOracle::JudgeGoneClose(const Fingerprints& before) {
    Fingerprints after = FingerprintGrids();
    for (const auto& [grid, print] : before.grids) {
        const GridFingerprint* now = after.Find(grid);
        if (now && now->cells != print.cells)
            Note("closing an editor whose cell was deleted stored into grid " +
                 std::to_string(grid));
    }
}

void EditOracle::FollowAll() {
    for (auto& [grid, edit] : edits_)
        if (const GridRecord* g = PeekGrid(grid)) Follow(edit, *g);
}

// The order matters: FollowAll first, so that Judge knows whether the cell is gone and where it is
// now; NoticeEditors last, because it erases the closed edits that the checks between still need.
void EditOracle::AfterEvent(const EventReport& report) {
    FollowAll();
    bool committed = report.performed
                         ? report.code == kCommitted && report.answer == kPerformedCommit
                         : report.answer == kCommitted;
    auto it = edits_.find(report.grid);
    const GridRecord* g = PeekGrid(report.grid);
    if (committed && it != edits_.end() && g) Judge(report.grid, it->second, *g);
    bool goneClosed = false;
    for (const auto& [grid, edit] : edits_) {
        const GridRecord* record = PeekGrid(grid);
        // The editor counts as closed when its grid is gone or now names another gadget, or none.
        if (edit.gone && (!record || record->editorGadget != edit.editor)) goneClosed = true;
    }
    if (goneClosed && !beforeEvent_.empty() && report.answer != GRID_EVENT_EDIT_STARTED)
        JudgeGoneClose(beforeEvent_);
    NoticeEditors();
}

void EditOracle::AfterStep() {
    FollowAll();
    NoticeEditors();
}

void EditOracle::NoticeEditors() {
    for (auto it = edits_.begin(); it != edits_.end();) {
        const GridRecord* g = PeekGrid(it->first);
        bool open = g && HasOpenEditor(*g) && g->editorGadget == it->second.editor;
        it = open ? std::next(it) : edits_.erase(it);
    }
    for (auto& each : Model().grids) {
        const GridRecord& g = *each;
        if (g.gadget == 0 || !HasOpenEditor(g) || edits_.count(g.gadget)) continue;
        if (PeekGrid(g.gadget) != &g) continue;
        // A virtual grid's window gives its rows to other source rows as it moves; what its
        // edits write is checked against its source instead.
        if (IsVirtual(g)) continue;
        bool onCell = g.cursorColumn >= 0 && g.cursorColumn < g.columnCount && g.cursorRow >= 0 &&
                      g.cursorRow < g.rowCount;
        Edit edit;
        edit.editor = g.editorGadget;
        edit.gone = !onCell;
        if (onCell) {
            edit.slot = g.slotOf[g.cursorColumn];
            edit.row = g.rows[g.cursorRow].cells.data();
            edit.rowIndex = g.cursorRow;
        }
        edit.rowCount = g.rowCount;
        edit.slotCount = g.slotCount;
        edits_[g.gadget] = edit;
    }
}

}  // namespace gridgadget
