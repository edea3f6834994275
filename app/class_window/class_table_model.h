// The class at a glance, one row per session file: the table the class window shows,
// sorted and filtered through a proxy model by any column.
#pragma once

#include <QAbstractTableModel>
#include <chrono>
#include <functional>
#include <vector>

#include "app/class_window/class_scan.h"

namespace pelmora {

class ClassTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column {
        ReferenceColumn,
        NameColumn,
        AccountColumn,
        ComputerColumn,
        LastChangeColumn,
        FlagsColumn,          // beside the student, where the teacher looks first
        FirstMaterialColumn,  // one column per material
        ColumnCount = FirstMaterialColumn + MaterialCount
    };
    // The sort key of a cell, where its shown text would sort otherwise ("+ 10/2").
    static constexpr int SortRole = Qt::UserRole + 1;
    // True for a row that needs the teacher's eye.
    static constexpr int FlaggedRole = Qt::UserRole + 2;

    using Clock = std::function<std::chrono::milliseconds()>;
    explicit ClassTableModel(QObject* parent = nullptr, Clock clock = {});

    // Takes the rows of a scan: rows of files still there keep their place (and the
    // view its current row), new ones are added and gone ones removed.
    void SetRows(const std::vector<ClassRow>& rows);
    // A session open and unchanged for this long is flagged.
    void SetStuckMinutes(int minutes);
    int stuckMinutes() const { return stuckMinutes_; }
    // Looks at the time again: rows open and unchanged that have now waited too long.
    void Recheck();

    const ClassRow& row(int r) const { return rows_[static_cast<std::size_t>(r)]; }
    // The flags of a row in words, or empty.
    QStringList FlagsOf(const ClassRow& row) const;
    // Why the row's file cannot be shown as the student's work, in the row's words (a
    // damaged file, another session's); empty for one that can.
    static QString ProblemOf(const ClassRow& row);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    static QString ColumnTitle(int column);

private:
    QString Text(const ClassRow& row, int column) const;
    bool Stuck(const ClassRow& row) const;
    std::chrono::milliseconds Now() const;

    std::vector<ClassRow> rows_;
    std::vector<QStringList> shown_;  // every row's texts, to tell what changed
    int stuckMinutes_ = 10;
    Clock clock_;
};

}  // namespace pelmora
