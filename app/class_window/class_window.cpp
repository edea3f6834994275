#include "app/class_window/class_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileSystemWatcher>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QSet>
#include <QSortFilterProxyModel>
#include <QSpinBox>
#include <QSplitter>
#include <QStatusBar>
#include <QTableView>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <cstring>
#include <memory>

#include "app/accessibility.h"
#include "app/class_window/class_table_model.h"
#include "app/class_window/marks_window.h"
#include "app/class_window/new_class_window.h"
#include "app/class_window/student_pane.h"
#include "model/session_summary.h"

namespace pelmora {

// The folder is read on a thread of its own: a share that stalls holds up the scans,
// never the window.
class ClassScanWorker : public QObject {
public:
    explicit ClassScanWorker(ClassWindow* window) : window_(window) {}

    void Scan() {
        {
            const QMutexLocker reading(&ClassFoldersInUse());
            scan_.Refresh(&closing_);
        }
        QPointer<ClassWindow> window = window_;
        auto rows = scan_.rows();
        auto error = scan_.error();
        auto folders = scan_.folders();
        QMetaObject::invokeMethod(
            window_,
            [window, rows = std::move(rows), error = std::move(error),
             folders = std::move(folders)]() mutable {
                if (window)
                    window->TakeScan(std::move(rows), std::move(error), std::move(folders));
            },
            Qt::QueuedConnection);
    }

    // The whole session file, read without a lock: a seat replaces it in one step, so
    // a read gets one version or the other, never half of each.
    void ReadStudent(const QString& path) {
        FolderRead read;
        {
            const QMutexLocker reading(&ClassFoldersInUse());
            read = ReadFolderFile(path, static_cast<qint64>(SessionRecordSize) + 1);
        }
        QPointer<ClassWindow> window = window_;
        QMetaObject::invokeMethod(
            window_,
            [window, path, bytes = read.bytes, done = read.status == FolderRead::Done,
             identity = read.identity] {
                if (window)
                    window->TakeStudentFile(path, bytes, done, identity);
            },
            Qt::QueuedConnection);
    }

    // Set from the window's thread as it closes.
    std::atomic<bool> closing_{false};

private:
    ClassWindow* window_;
    ClassScan scan_;
};

ClassWindow::ClassWindow(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("ClassWindow"));
    setWindowTitle(tr("Pelmora Class"));
    model_ = new ClassTableModel(this);
    proxy_ = new QSortFilterProxyModel(this);
    proxy_->setSourceModel(model_);
    proxy_->setSortRole(ClassTableModel::SortRole);
    proxy_->setFilterCaseSensitivity(Qt::CaseInsensitive);
    proxy_->setSortCaseSensitivity(Qt::CaseInsensitive);
    proxy_->setDynamicSortFilter(true);
    BuildControls();
    BuildMenus();
    resize(1100, 900);

    thread_ = new QThread(this);
    thread_->setObjectName(QStringLiteral("ClassScan"));
    worker_ = new ClassScanWorker(this);
    worker_->moveToThread(thread_);
    connect(thread_, &QThread::finished, worker_, &QObject::deleteLater);
    thread_->start();

    watcher_ = new QFileSystemWatcher(this);
    // A seat's save comes as a few changes in a row (the new file, the old one moved
    // aside and removed): one scan after them. The first change starts the wait and later
    // ones do not prolong it, so that a lab saving all the time is still shown at once.
    soon_ = new QTimer(this);
    soon_->setSingleShot(true);
    soon_->setInterval(20);
    connect(soon_, &QTimer::timeout, this, &ClassWindow::RequestScan);
    connect(watcher_, &QFileSystemWatcher::directoryChanged, this, [this] {
        if (!soon_->isActive())
            soon_->start();
    });
    poll_ = new QTimer(this);
    poll_->setInterval(PollMilliseconds);
    connect(poll_, &QTimer::timeout, this, &ClassWindow::RequestScan);
    poll_->start();
    RequestScan();
}

ClassWindow::~ClassWindow() {
    worker_->closing_ = true;
    thread_->quit();
    thread_->wait();
}

void ClassWindow::BuildControls() {
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    auto* controls = new QHBoxLayout();

    filterEdit_ = new QLineEdit(central);
    filterEdit_->setObjectName(QStringLiteral("FilterEdit"));
    filterEdit_->setClearButtonEnabled(true);
    filterColumn_ = new QComboBox(central);
    filterColumn_->setObjectName(QStringLiteral("FilterColumn"));
    filterColumn_->addItem(tr("All columns"), -1);
    sortColumn_ = new QComboBox(central);
    sortColumn_->setObjectName(QStringLiteral("SortColumn"));
    for (int c = 0; c < ClassTableModel::ColumnCount; ++c) {
        filterColumn_->addItem(ClassTableModel::ColumnTitle(c), c);
        sortColumn_->addItem(ClassTableModel::ColumnTitle(c), c);
    }
    descending_ = new QCheckBox(tr("&Descending"), central);
    descending_->setObjectName(QStringLiteral("Descending"));
    stuckMinutes_ = new QSpinBox(central);
    stuckMinutes_->setObjectName(QStringLiteral("StuckMinutes"));
    stuckMinutes_->setRange(1, 240);
    stuckMinutes_->setValue(model_->stuckMinutes());
    stuckMinutes_->setSuffix(tr(" min"));

    controls->addWidget(CaptionFor(tr("&Filter:"), filterEdit_));
    controls->addWidget(filterEdit_, 2);
    controls->addWidget(CaptionFor(tr("&In:"), filterColumn_));
    controls->addWidget(filterColumn_, 1);
    controls->addSpacing(12);
    controls->addWidget(CaptionFor(tr("&Sort by:"), sortColumn_));
    controls->addWidget(sortColumn_, 1);
    controls->addWidget(descending_);
    controls->addSpacing(12);
    controls->addWidget(CaptionFor(tr("Flag &open sessions unchanged for:"), stuckMinutes_));
    controls->addWidget(stuckMinutes_);
    layout->addLayout(controls);

    classTable_ = new QTableView(central);
    classTable_->setObjectName(QStringLiteral("ClassTable"));
    classTable_->setAccessibleName(tr("Class"));
    classTable_->setModel(proxy_);
    classTable_->setSortingEnabled(true);
    classTable_->sortByColumn(ClassTableModel::ReferenceColumn, Qt::AscendingOrder);
    classTable_->setSelectionBehavior(QAbstractItemView::SelectRows);
    classTable_->setSelectionMode(QAbstractItemView::SingleSelection);
    classTable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    classTable_->setAlternatingRowColors(true);
    // Tab leaves the table for the next control, as in a dialog; the arrows move in it.
    classTable_->setTabKeyNavigation(false);
    classTable_->verticalHeader()->setVisible(false);
    // One line a row, of one height: a class of a thousand lays out at once.
    classTable_->setWordWrap(false);
    classTable_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    classTable_->verticalHeader()->setDefaultSectionSize(classTable_->fontMetrics().height() + 8);
    classTable_->horizontalHeader()->setStretchLastSection(true);
    // The flags column grows no wider than half the window's usual width; the full
    // text is in the cell's tooltip and read aloud.
    classTable_->horizontalHeader()->setMaximumSectionSize(480);
    pane_ = new StudentPane(central);
    splitter_ = new QSplitter(Qt::Vertical, central);
    splitter_->setObjectName(QStringLiteral("ClassSplitter"));
    splitter_->setChildrenCollapsible(false);
    splitter_->addWidget(classTable_);
    splitter_->addWidget(pane_);
    // The class and the student share the window; the plot reaches the measurement
    // screen's size on a large screen.
    splitter_->setStretchFactor(0, 1);
    splitter_->setStretchFactor(1, 1);
    splitter_->setSizes({300, 520});
    layout->addWidget(splitter_, 1);
    setCentralWidget(central);

    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("Summary"));
    statusBar()->addWidget(summary_, 1);

    connect(filterEdit_, &QLineEdit::textChanged, this, &ClassWindow::ApplyFilter);
    connect(filterColumn_, &QComboBox::currentIndexChanged, this, &ClassWindow::ApplyFilter);
    connect(sortColumn_, &QComboBox::currentIndexChanged, this, &ClassWindow::ApplySort);
    connect(descending_, &QCheckBox::toggled, this, &ClassWindow::ApplySort);
    // A click on a heading sorts too: the controls follow it.
    connect(classTable_->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
            [this](int column, Qt::SortOrder order) {
                const QSignalBlocker sortBlock(sortColumn_);
                const QSignalBlocker orderBlock(descending_);
                sortColumn_->setCurrentIndex(sortColumn_->findData(column));
                descending_->setChecked(order == Qt::DescendingOrder);
            });
    connect(stuckMinutes_, &QSpinBox::valueChanged, model_, &ClassTableModel::SetStuckMinutes);
    setTabOrder(filterEdit_, filterColumn_);
    setTabOrder(filterColumn_, sortColumn_);
    setTabOrder(sortColumn_, descending_);
    setTabOrder(descending_, stuckMinutes_);
    setTabOrder(stuckMinutes_, classTable_);
    setTabOrder(classTable_, pane_->findChild<QWidget*>(QStringLiteral("Preparations")));
    connect(classTable_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &ClassWindow::FollowCurrentRow);
}

void ClassWindow::BuildMenus() {
    QMenu* file = menuBar()->addMenu(tr("&File"));
    QAction* newClass = file->addAction(tr("&New Class..."), this, [this] {
        auto* dialog = findChild<NewClassWindow*>();
        if (dialog == nullptr) {
            dialog = new NewClassWindow(this);
            connect(dialog, &NewClassWindow::SessionsWritten, this, &ClassWindow::RequestScan);
        }
        dialog->show();
        dialog->raise();
        dialog->activateWindow();
    });
    newClass->setShortcut(QKeySequence::New);
    file->addAction(tr("&Marks..."), this, [this] {
        if (marks_ == nullptr)
            marks_ = new MarksWindow(this);
        marks_->show();
        marks_->raise();
        marks_->activateWindow();
    });
    QAction* quit = file->addAction(tr("&Quit"), this, &QWidget::close);
    quit->setShortcut(QKeySequence::Quit);
    QMenu* view = menuBar()->addMenu(tr("&View"));
    QAction* refresh = view->addAction(tr("&Refresh"), this, &ClassWindow::RequestScan);
    refresh->setShortcut(QKeySequence::Refresh);
    QAction* find = view->addAction(tr("Fi&nd"), this, [this] {
        filterEdit_->setFocus(Qt::ShortcutFocusReason);
        filterEdit_->selectAll();
    });
    find->setShortcut(QKeySequence::Find);
}

void ClassWindow::ApplyFilter() {
    proxy_->setFilterKeyColumn(filterColumn_->currentData().toInt());
    proxy_->setFilterFixedString(filterEdit_->text());
}

void ClassWindow::ApplySort() {
    classTable_->sortByColumn(sortColumn_->currentData().toInt(),
                              descending_->isChecked() ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void ClassWindow::RequestScan() {
    if (scanning_) {
        again_ = true;
        return;
    }
    scanning_ = true;
    QMetaObject::invokeMethod(
        worker_, [worker = worker_] { worker->Scan(); }, Qt::QueuedConnection);
}

void ClassWindow::TakeScan(std::vector<ClassRow> rows, QString error,
                           std::vector<ClassFolder> folders) {
    scanning_ = false;
    error_ = std::move(error);
    const bool first = model_->rowCount() == 0;
    model_->SetRows(rows);
    // The columns fit the class once it is there; after that the teacher's widths stay.
    if (first && model_->rowCount() > 0)
        classTable_->resizeColumnsToContents();
    // The account column says something only where each account has a folder.
    const bool accounts = std::any_of(folders.begin(), folders.end(),
                                      [](const ClassFolder& f) { return !f.account.isEmpty(); });
    classTable_->setColumnHidden(ClassTableModel::AccountColumn, !accounts);
    Watch(folders);
    ShowSummary();
    FollowCurrentRow();
    emit Scanned();
    if (again_) {
        again_ = false;
        RequestScan();
    }
}

void ClassWindow::Watch(const std::vector<ClassFolder>& folders) {
    QSet<QString> wanted;
    for (const ClassFolder& folder : folders)
        wanted.insert(QDir(folder.path).absolutePath());
    // A new account's folder appears in the folder above them.
    if (const std::optional<QString> parent = AccountsParentFolder())
        wanted.insert(QDir(*parent).absolutePath());
    const QStringList watched = watcher_->directories();
    for (const QString& path : watched)
        if (!wanted.contains(path))
            watcher_->removePath(path);
    for (const QString& path : wanted)
        if (!watched.contains(path))
            watcher_->addPath(path);
}

void ClassWindow::ShowSummary() {
    int open = 0;
    int flagged = 0;
    for (int r = 0; r < model_->rowCount(); ++r) {
        open += model_->row(r).open() ? 1 : 0;
        flagged += model_->index(r, 0).data(ClassTableModel::FlaggedRole).toBool() ? 1 : 0;
    }
    QString text = tr("%n session(s)", nullptr, model_->rowCount()) + QStringLiteral(", ") +
                   tr("%n open", nullptr, open) + QStringLiteral(", ") +
                   tr("%n flagged", nullptr, flagged);
    if (!error_.isEmpty())
        text += QStringLiteral(" - ") + error_;
    summary_->setText(text);
}

}  // namespace pelmora

namespace pelmora {

void ClassWindow::FollowCurrentRow() {
    const QModelIndex current = proxy_->mapToSource(classTable_->currentIndex());
    if (!current.isValid()) {
        if (!shownPath_.isEmpty() && !reading_) {
            shownPath_.clear();
            shownIdentity_ = {};
            shownSince_ = {};
            pane_->ShowNothing();
            emit StudentShown();
        }
        return;
    }
    const ClassRow& row = model_->row(current.row());
    // One read at a time: when it is back, the current row is looked at again.
    if ((row.path == shownPath_ && row.identity == shownIdentity_ &&
         row.unchangedSince == shownSince_) ||
        reading_)
        return;
    shownPath_ = row.path;
    shownIdentity_ = row.identity;
    shownSince_ = row.unchangedSince;
    const QString problem = ClassTableModel::ProblemOf(row);
    if (!problem.isEmpty()) {
        pane_->ShowProblem(
            current.siblingAtColumn(ClassTableModel::ReferenceColumn).data().toString(), problem);
        emit StudentShown();
        return;
    }
    reading_ = true;
    QMetaObject::invokeMethod(
        worker_, [worker = worker_, path = row.path] { worker->ReadStudent(path); },
        Qt::QueuedConnection);
}

void ClassWindow::TakeStudentFile(const QString& path, const QByteArray& bytes, bool read,
                                  const FileIdentity& identity) {
    reading_ = false;
    const QModelIndex current = proxy_->mapToSource(classTable_->currentIndex());
    if (current.isValid() && model_->row(current.row()).path == path) {
        // The file as read now, judged as the scan judges it: one replaced since the scan
        // may be damaged or another session's. The next scan sees that version and the
        // pane follows it.
        ClassRow now = model_->row(current.row());
        now.entry.fileSize = read ? static_cast<std::uint64_t>(identity.size) : 0;
        now.entry.summary = SummariseSession(std::string_view(bytes.constData(), bytes.size()),
                                             now.entry.fileSize, now.entry.fileReference);
        if (!read)
            now.entry.summary.state = SessionFileState::Unreadable;
        const QString problem = ClassTableModel::ProblemOf(now);
        if (!problem.isEmpty() || bytes.size() != static_cast<qsizetype>(SessionRecordSize)) {
            pane_->ShowProblem(
                current.siblingAtColumn(ClassTableModel::ReferenceColumn).data().toString(),
                problem);
        } else {
            auto record = std::make_shared<TSessionRecord>();
            std::memcpy(static_cast<void*>(record.get()), bytes.constData(), SessionRecordSize);
            pane_->ShowSession(std::move(record));
        }
        emit StudentShown();
    }
    // Another row chosen, or this one changed, while the file was read.
    FollowCurrentRow();
}

}  // namespace pelmora
