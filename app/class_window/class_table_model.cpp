/*
 * Turns the rows of a class scan into table cells and keeps the view in step with them. SetRows
 * merges a scan into the rows by file path, and Recheck works out each row's texts afresh and
 * signals the cells that differ. The texts are kept beside the rows, at the same positions, so
 * data() answers from them and asks no clock or file. Flags depend on the time as well as on the
 * scan, so Recheck has to run again as time passes, even when no file has changed.
 */
#include "app/class_window/class_table_model.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFont>
#include <QHash>

#include "model/record_text.h"
#include "model/report_table.h"

namespace pelmora {
namespace {

QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

bool Shown(const ClassRow& row) {
    return ProgressEntryProblem(row.entry).empty();
}

}  // namespace

ClassTableModel::ClassTableModel(QObject* parent, Clock clock)
    : QAbstractTableModel(parent), clock_(std::move(clock)) {}

// Compared with a row's unchangedSince, which ClassScan takes from its own clock: a clock given
// here has to count from the same starting point as the scan's.
std::chrono::milliseconds ClassTableModel::Now() const {
    if (clock_)
        return clock_();
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
}

QString ClassTableModel::ColumnTitle(int column) {
    if (column >= FirstMaterialColumn) {
        // Materials are numbered from 1 here, so column 6, the first material column, asks for
        // material 1. The name is a view that need not end in a null byte, hence the copy before
        // c_str().
        const std::string_view name = MaterialName(column - FirstMaterialColumn + 1);
        return QCoreApplication::translate(MaterialNameContext, std::string(name).c_str());
    }
    switch (column) {
        case ReferenceColumn:
            return tr("Reference");
        case NameColumn:
            return tr("Name");
        case AccountColumn:
            return tr("Account");
        case ComputerColumn:
            return tr("Computer");
        case LastChangeColumn:
            return tr("Last change");
        case FlagsColumn:
            return tr("Flags");
        default:
            return {};
    }
}

// The file's age by two clocks: since this program saw it change, and since the folder
// says it changed (its server's clock, which may be a few seconds off: a time ahead of
// this computer's counts as no age). The longer one counts, so that a student stuck
// before the window was opened is flagged at once.
bool ClassTableModel::Stuck(const ClassRow& row) const {
    if (!row.open())
        return false;
    // With a limit of 10 minutes, a file last saved 25 minutes ago is flagged although the window
    // has known it for one minute. A folder clock 5 seconds ahead gives -5, which counts as 0.
    const auto limit = std::chrono::minutes(stuckMinutes_);
    const auto seen = Now() - row.unchangedSince;
    const auto byFolder = std::chrono::seconds(
        std::max<qint64>(0, QDateTime::currentSecsSinceEpoch() - row.modifiedSeconds));
    return seen >= limit || byFolder >= limit;
}

QString ClassTableModel::ProblemOf(const ClassRow& row) {
    // A file that is not the student's work, in the words of pelmora-admin progress.
    if (row.entry.summary.state == SessionFileState::Session)
        return {};
    const StateWords words = DescribeStateWords(row.entry.summary, row.entry.fileSize);
    const QString text = QCoreApplication::translate(StateWordsContext, words.text);
    // At once, so that a reference holding "%2" stays as it is.
    if (words.values.size() == 2)
        return text.arg(FromUtf8(words.values[0]), FromUtf8(words.values[1]));
    if (words.values.size() == 1)
        return text.arg(FromUtf8(words.values[0]));
    return text;
}

QStringList ClassTableModel::FlagsOf(const ClassRow& row) const {
    QStringList flags;
    if (row.entry.summary.state != SessionFileState::Session)
        flags << ProblemOf(row);
    // The text names the limit, not the time waited, so it stays the same while the wait grows and
    // the cell is not signalled again each minute. A lock left behind makes the row count as not
    // open, so this flag and the last one never stand together.
    if (Stuck(row))
        flags << tr("open and unchanged for %n minute(s) or more", nullptr, stuckMinutes_);
    if (row.openTwice)
        flags << tr("open on two computers");
    if (row.lockLeftBehind)
        flags << tr("lock left behind by %1").arg(row.lockHost);
    return flags;
}

QString ClassTableModel::Text(const ClassRow& row, int column) const {
    const ProgressEntry& e = row.entry;
    if (column >= FirstMaterialColumn)
        return Shown(row)
                   ? FromUtf8(ProgressMaterialCell(e.summary, column - FirstMaterialColumn + 1))
                   : QString();
    switch (column) {
        case ReferenceColumn:
            return FromUtf8(PrintableUtf8FromRecordString(e.fileReference));
        case NameColumn:
            return Shown(row) ? FromUtf8(PrintableUtf8FromRecordString(e.summary.studentName))
                              : QString();
        case AccountColumn:
            return FromUtf8(EscapedForTerminal(e.account));
        case ComputerColumn:
            // A lock left behind reads as closed here; its computer is named among the flags
            // instead.
            return row.lockHost.isEmpty() || row.lockLeftBehind ? tr("closed") : row.lockHost;
        case LastChangeColumn:
            return FromUtf8(e.lastChange);
        case FlagsColumn:
            return FlagsOf(row).join(QStringLiteral("; "));
        default:
            return {};
    }
}

int ClassTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ClassTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ClassTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const ClassRow& r = row(index.row());
    const QString& text = shown_[static_cast<std::size_t>(index.row())].at(index.column());
    switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            return text;
        case Qt::ToolTipRole:
            return index.column() == FlagsColumn && !text.isEmpty() ? QVariant(text) : QVariant();
        case SortRole:
            // The stock outweighs spectra and spectra outweigh solutions: stock, 2 spectra and 10
            // solutions give 10210, while 3 spectra and 5 solutions without stock give 305. The
            // order holds while spectra and solutions each stay below 100. A row whose progress is
            // not shown gets -1, below a student who has done nothing (0).
            if (index.column() >= FirstMaterialColumn) {
                // The work done: the stock first, then spectra and solutions.
                const MaterialProgress& p =
                    r.entry.summary
                        .materials[static_cast<std::size_t>(index.column() - FirstMaterialColumn)];
                return Shown(r) ? (p.stock ? 10000 : 0) + p.spectra * 100 + p.solutions : -1;
            }
            return text;
        case FlaggedRole:
            return !shown_[static_cast<std::size_t>(index.row())].at(FlagsColumn).isEmpty();
        case Qt::FontRole: {
            // A row that needs the teacher's eye stands out, its flags said in words.
            if (shown_[static_cast<std::size_t>(index.row())].at(FlagsColumn).isEmpty())
                return {};
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        default:
            return {};
    }
}

QVariant ClassTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal &&
        (role == Qt::DisplayRole || role == Qt::AccessibleTextRole))
        return ColumnTitle(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

void ClassTableModel::SetRows(const std::vector<ClassRow>& rows) {
    // Points into the caller's rows, so it is good for the length of this call.
    QHash<QString, const ClassRow*> incoming;
    for (const ClassRow& r : rows)
        incoming.insert(r.path, &r);
    // Gone rows first, from the end, so that the numbers of the others hold.
    for (int r = rowCount() - 1; r >= 0; --r) {
        if (incoming.contains(rows_[static_cast<std::size_t>(r)].path))
            continue;
        beginRemoveRows({}, r, r);
        // Both lists lose the same position between the begin and end calls, or the texts would
        // belong to other rows.
        rows_.erase(rows_.begin() + r);
        shown_.erase(shown_.begin() + r);
        endRemoveRows();
    }
    // Built after the removals, which shift the positions of the rows behind them.
    QHash<QString, int> place;
    for (int r = 0; r < rowCount(); ++r)
        place.insert(rows_[static_cast<std::size_t>(r)].path, r);
    for (const ClassRow& incomingRow : rows) {
        if (const auto at = place.find(incomingRow.path); at != place.end()) {
            // Replaced without a signal: the old texts stay in shown_, and Recheck below finds the
            // difference and reports it.
            rows_[static_cast<std::size_t>(*at)] = incomingRow;
            continue;
        }
        const int r = rowCount();
        beginInsertRows({}, r, r);
        rows_.push_back(incomingRow);
        shown_.emplace_back();
        shown_.back().resize(ColumnCount);
        // The texts are filled in before endInsertRows, since the proxy and the view may ask for
        // the new row's cells as soon as it is announced.
        for (int c = 0; c < ColumnCount; ++c)
            shown_.back()[c] = Text(rows_.back(), c);
        endInsertRows();
    }
    Recheck();
}

void ClassTableModel::SetStuckMinutes(int minutes) {
    // The limit is part of the flag's text and decides who is flagged, so the rows are judged
    // again at once, without waiting for a scan.
    stuckMinutes_ = minutes;
    Recheck();
}

void ClassTableModel::Recheck() {
    for (int r = 0; r < rowCount(); ++r) {
        QStringList& shown = shown_[static_cast<std::size_t>(r)];
        // Start values that no column has: last stays -1 when nothing differs, and the row is then
        // not signalled.
        int first = ColumnCount;
        int last = -1;
        for (int c = 0; c < ColumnCount; ++c) {
            QString text = Text(rows_[static_cast<std::size_t>(r)], c);
            if (text == shown[c])
                continue;
            shown[c] = std::move(text);
            first = std::min(first, c);
            last = std::max(last, c);
        }
        // One signal spans the first to the last changed cell: changes in columns 1 and 5 report 1
        // to 5, the unchanged ones between included.
        if (last >= 0)
            emit dataChanged(index(r, first), index(r, last));
    }
}

}  // namespace pelmora
