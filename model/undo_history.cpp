// The steps of a grid's history: recording cells, row orders and widths into the open step, keeping
// closed steps within the grid's bound, and the packed form of a step's texts.
#include "model/undo_history.h"

#include <algorithm>
#include <utility>

#include "model/grid_assert.h"
#include "model/grid_record.h"
#include "model/undo_step.h"

namespace gridgadget {

namespace {

// What the open step holds so far, spare capacity left out (it goes when the step is kept).
int64_t OpenBytes(const UndoStepRecord& step) {
    size_t bytes = sizeof(UndoStepRecord) + step.runs.size() * sizeof(UndoTextRun);
    bytes += step.texts.size();
    for (const UndoRowOrder& order : step.orders)
        bytes += sizeof(UndoRowOrder) + order.rows.size() * sizeof(uint64_t);
    bytes += step.widths.size() * sizeof(UndoColumnWidth);
    return static_cast<int64_t>(bytes);
}

// The open step can no longer be kept whole: it records nothing more, and its close will clear
// the history, since the steps before it would undo over cells it changed.
void CheckOpenStep(GridRecord& g) {
    if (OpenBytes(g.undoOpen) <= g.undoLimit) return;
    g.undoOverflow = true;
    g.undoOpen = UndoStepRecord{};
}

void DropStep(GridRecord& g, size_t index) {
    g.undoBytes -= g.undoSteps[index].Bytes();
    g.undoSteps.erase(g.undoSteps.begin() + static_cast<ptrdiff_t>(index));
    if (index < g.undoDone) --g.undoDone;
}

// The oldest step to undo goes first; once none is left, the step to redo last. Either end
// leaves a history whose every step still follows from the one before it.
void TrimToLimit(GridRecord& g) {
    while (!g.undoSteps.empty() && g.undoBytes > g.undoLimit)
        DropStep(g, g.undoDone > 0 ? 0 : g.undoSteps.size() - 1);
}

void KeepOpenStep(GridRecord& g) {
    if (g.undoOverflow) return ClearUndoHistory(g);
    if (g.undoOpen.Empty()) return;
    while (g.undoSteps.size() > g.undoDone) DropStep(g, g.undoSteps.size() - 1);
    UndoStepRecord& step = g.undoSteps.emplace_back(std::move(g.undoOpen));
    g.undoOpen = UndoStepRecord{};
    step.runs.shrink_to_fit();
    TrimUndoTexts(step.texts);
    g.undoDone = g.undoSteps.size();
    g.undoBytes += step.Bytes();
    ++g.undoKept;
    TrimToLimit(g);
}

}  // namespace

int64_t UndoStepRecord::Bytes() const {
    size_t bytes = sizeof(UndoStepRecord) + runs.capacity() * sizeof(UndoTextRun);
    bytes += texts.capacity();
    for (const UndoRowOrder& order : orders)
        bytes += sizeof(UndoRowOrder) + order.rows.capacity() * sizeof(uint64_t);
    bytes += widths.capacity() * sizeof(UndoColumnWidth);
    return static_cast<int64_t>(bytes);
}

void BeginUndoStep(GridRecord& g) {
    ++g.undoDepth;
}

void EndUndoStep(GridRecord& g) {
    if (g.undoDepth <= 0) return;
    if (--g.undoDepth == 0) KeepOpenStep(g);
}

void CloseUndoSteps(GridRecord& g) {
    if (g.undoDepth <= 0) return;
    g.undoDepth = 0;
    KeepOpenStep(g);
}

void RecordCellText(GridRecord& g, const CellRow& cells, int column, int row) {
    GRID_ASSERT(column >= 0 && column < g.columnCount && row >= 0 && row < g.rowCount,
                "writers note cells inside the grid");
    RecordReplacedText(g, cells.id, row, column, cells.cells[g.slotOf[column]].text.View());
}

void RecordReplacedText(GridRecord& g, uint64_t rowId, int rowHint, int column,
                        std::string_view text) {
    UndoStepRecord& step = g.undoOpen;
    UndoTextRun* last = step.runs.empty() ? nullptr : &step.runs.back();
    if (last && last->row == rowId && last->column + last->count == column)
        ++last->count;
    else
        step.runs.push_back({rowId, step.texts.size(), static_cast<int16_t>(rowHint),
                             static_cast<int8_t>(column), 1});
    AppendUndoText(step.texts, text);
    CheckOpenStep(g);
}

void TrimUndoTexts(std::string& texts) {
    if (texts.capacity() > texts.size() + texts.size() / 64) texts.shrink_to_fit();
}

void ReserveUndoTexts(GridRecord& g, size_t bytes) {
    if (g.undoDepth <= 0 || g.undoOverflow) return;
    size_t room = std::min(bytes + bytes / 16, static_cast<size_t>(g.undoLimit));
    g.undoOpen.texts.reserve(g.undoOpen.texts.size() + room);
}

void RecordRowOrder(GridRecord& g) {
    UndoRowOrder& order = g.undoOpen.orders.emplace_back();
    order.rows.reserve(g.rows.size());
    for (const CellRow& row : g.rows) order.rows.push_back(row.id);
    order.sortColumn = g.sortColumn;
    order.sortDirection = g.sortDirection;
    order.sortKeys = g.sortKeys;
    order.sortKeyCount = g.sortKeyCount;
    order.anchorColumn = g.anchorColumn;
    order.anchorRow = g.anchorRow;
    order.cursorColumn = g.cursorColumn;
    order.cursorRow = g.cursorRow;
    CheckOpenStep(g);
}

void RecordColumnWidth(GridRecord& g, int column, int16_t width) {
    GRID_ASSERT(column >= 0 && column < g.columnCount, "widths are noted for columns inside");
    g.undoOpen.widths.push_back({static_cast<int8_t>(column), width});
    CheckOpenStep(g);
}

UndoStepRecord* StepToUndo(GridRecord& g) {
    return g.undoDone > 0 ? &g.undoSteps[g.undoDone - 1] : nullptr;
}

UndoStepRecord* StepToRedo(GridRecord& g) {
    return g.undoDone < g.undoSteps.size() ? &g.undoSteps[g.undoDone] : nullptr;
}

void StepUndone(GridRecord& g, int64_t bytesBefore) {
    --g.undoDone;
    g.undoBytes += g.undoSteps[g.undoDone].Bytes() - bytesBefore;
    TrimToLimit(g);
}

void StepRedone(GridRecord& g, int64_t bytesBefore) {
    g.undoBytes += g.undoSteps[g.undoDone].Bytes() - bytesBefore;
    ++g.undoDone;
    TrimToLimit(g);
}

// Structural calls clear the history each time; an empty one is left as it is.
void ClearUndoHistory(GridRecord& g) {
    if (!g.undoSteps.empty()) g.undoSteps.clear();
    g.undoDone = 0;
    g.undoBytes = 0;
    if (!g.undoOpen.Empty() || !g.undoOpen.texts.empty()) g.undoOpen = UndoStepRecord{};
    g.undoOverflow = false;
}

void SetUndoLimit(GridRecord& g, int64_t bytes) {
    g.undoLimit = std::max<int64_t>(bytes, 0);
    TrimToLimit(g);
    if (g.undoDepth > 0 && !g.undoOverflow) CheckOpenStep(g);
}

void AppendUndoText(std::string& texts, std::string_view text) {
    size_t n = text.size();
    while (n >= 0x80) {
        texts.push_back(static_cast<char>((n & 0x7F) | 0x80));
        n >>= 7;
    }
    texts.push_back(static_cast<char>(n));
    texts.append(text);
}

std::string_view ReadUndoText(const std::string& texts, size_t& at) {
    size_t n = 0;
    for (int shift = 0;; shift += 7) {
        unsigned char byte = static_cast<unsigned char>(texts[at++]);
        n |= static_cast<size_t>(byte & 0x7F) << shift;
        if (byte < 0x80) break;
    }
    std::string_view text(texts.data() + at, n);
    at += n;
    return text;
}

}  // namespace gridgadget
