// Pelmora Class: the teacher's window on the class while the lab runs. The class at a
// glance is its main view, a table of every session file; the panes and menus of one
// student's work, the marks and a new class join it beside the table.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <chrono>

#include "app/class_window/class_scan.h"

class QCheckBox;
class QComboBox;
class QFileSystemWatcher;
class QLabel;
class QLineEdit;
class QSortFilterProxyModel;
class QSpinBox;
class QSplitter;
class QTableView;
class QThread;
class QTimer;

namespace pelmora {

class ClassTableModel;
class ClassScanWorker;
class MarksWindow;
class StudentPane;

class ClassWindow : public QMainWindow {
    Q_OBJECT

public:
    // How often the folder is looked at again, notifications or not: network shares
    // give none.
    static constexpr int PollMilliseconds = 3000;

    explicit ClassWindow(QWidget* parent = nullptr);
    ~ClassWindow() override;

    // Asks for a scan of the folder now; one running already is followed by one more.
    void RequestScan();

    friend class ClassScanWorker;

    ClassTableModel* table() const { return model_; }
    QSortFilterProxyModel* sortedTable() const { return proxy_; }
    QTableView* classTable() const { return classTable_; }
    StudentPane* studentPane() const { return pane_; }

signals:
    // A scan's rows are in the table.
    void Scanned();
    // The student pane shows what it has read of the current row's file.
    void StudentShown();

private:
    void BuildControls();
    void BuildMenus();
    void TakeScan(std::vector<ClassRow> rows, QString error, std::vector<ClassFolder> folders);
    void Watch(const std::vector<ClassFolder>& folders);
    void ApplyFilter();
    void ApplySort();
    void ShowSummary();
    // Shows the current row's student, reading the file again when it changed.
    void FollowCurrentRow();
    void TakeStudentFile(const QString& path, const QByteArray& bytes, bool read,
                         const FileIdentity& identity);

    ClassTableModel* model_ = nullptr;
    QSortFilterProxyModel* proxy_ = nullptr;
    QTableView* classTable_ = nullptr;
    QLineEdit* filterEdit_ = nullptr;
    QComboBox* filterColumn_ = nullptr;
    QComboBox* sortColumn_ = nullptr;
    QCheckBox* descending_ = nullptr;
    QSpinBox* stuckMinutes_ = nullptr;
    QLabel* summary_ = nullptr;
    QSplitter* splitter_ = nullptr;
    StudentPane* pane_ = nullptr;
    MarksWindow* marks_ = nullptr;
    // The file the pane shows, the version of it asked for, and whether a read of it is
    // under way.
    QString shownPath_;
    FileIdentity shownIdentity_;
    // The scan's reading of that version: on a share of whole-second times a later save
    // keeps the file's numbers, and the scan's re-read is what tells it.
    std::chrono::milliseconds shownSince_{};
    bool reading_ = false;
    QString error_;

    QFileSystemWatcher* watcher_ = nullptr;
    QTimer* poll_ = nullptr;
    QTimer* soon_ = nullptr;
    QThread* thread_ = nullptr;
    ClassScanWorker* worker_ = nullptr;
    bool scanning_ = false;
    bool again_ = false;
};

}  // namespace pelmora
