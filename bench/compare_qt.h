// What the Qt variants of the comparison offer the steps every side runs (bench/compare_qt.cpp):
// a model filled, sorted, copied and edited its own way, and a QTableView over it.
#pragma once

#include <QTableView>
#include <memory>
#include <string>
#include <string_view>

#include "bench/compare_common.h"

class QAbstractItemModel;

namespace compare {

class QtVariant {
  public:
    virtual ~QtVariant() = default;
    // Creates the model (a table widget: the widget) and stores every cell.
    virtual void Fill() = 0;
    // The same through the variant's way of storing a row at a time, if it has one.
    virtual bool FillsByRows() const { return false; }
    virtual void FillByRows() {}
    // Frees what Fill made (untimed).
    virtual void Discard() = 0;
    // Whether it orders numbers held as text by value; QTableWidget orders them as text.
    virtual bool SortsNumbers() const { return true; }
    virtual void Sort(int column, bool numeric, bool ascending) = 0;
    virtual void DeleteInsertRow0() = 0;
    // The summed columns added up from their texts.
    virtual void SumColumns() = 0;
    // Every cell as tab-separated text to the clipboard; typed, as our grid shows typed cells.
    virtual void Copy(bool typed) = 0;
    // The view over the model, made on the first call.
    virtual QTableView& View() = 0;
    // A variant with running sums shows a totals row and keeps it up to date as cells change.
    virtual bool KeepsSums() const { return false; }
    virtual void ShowTotals() {}
    virtual void Edit(int row, int column, const std::string& text) = 0;
};

std::unique_ptr<QtVariant> MakePackedVariant();
// "qstring-expert", "qstring-rows", "standard-items", "table-widget"; nullptr for another name.
std::unique_ptr<QtVariant> MakeItemVariant(const std::string& name);

// Every view shows the same cells: rows of 22 pixels, columns of 72, at the run's size.
void SizeSections(QTableView& view);
// Fixed sections and no word wrap, as a Qt program written for speed sets its view.
void FixSections(QTableView& view);

// What the clipboard holds as plain text, in UTF-8.
std::string ClipboardBytes();

}  // namespace compare
