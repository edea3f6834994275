// A new class in the teacher's window: a roster checked as pelmora-admin create-sessions
// checks it, every problem by line and nothing written while any remains, then the
// sessions, the answer key and the handouts written in one step by the very functions
// the command runs; late students are added as create-sessions --add adds them.
#pragma once

#include <QDialog>
#include <cstdint>

#include "app/admin/class_plan.h"
#include "app/admin/class_writing.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace pelmora {

class NewClassWindow : public QDialog {
    Q_OBJECT

public:
    // `seed` draws the empty percentages and passwords, as create-sessions --seed does;
    // the window draws one as the command does when none is given.
    explicit NewClassWindow(QWidget* parent = nullptr);
    NewClassWindow(std::uint64_t seed, QWidget* parent = nullptr);

    // The roster to check, with the answer key beside it as create-sessions names it.
    void SetRoster(const QString& path);
    void SetKey(const QString& path);
    // Empty: no handouts; a name ending in .pdf or .csv otherwise.
    void SetHandouts(const QString& path);
    void SetHandoutsLanguage(const QString& code);
    void SetTextRecords(bool on);

    // Reads the roster again and checks every row; writes nothing.
    void Check();
    // What create-sessions, and create-sessions --add, would do with the choices made;
    // each returns false when nothing was written.
    bool Create();
    bool AddLateStudents();

    QTableWidget* plannedTable() const { return planned_; }
    QListWidget* problemList() const { return problems_; }
    QPlainTextEdit* messages() const { return messages_; }
    QPushButton* createButton() const { return create_; }
    QPushButton* addButton() const { return add_; }

signals:
    // Sessions were written: the class table may look again.
    void SessionsWritten();

private:
    void BuildControls();
    admin::CreateOptions Options(bool add) const;
    void ShowCheck();
    bool Run(bool add);
    void Say(const QString& line);

    std::uint64_t seed_ = 0;
    admin::ClassPlan plan_;     // as create-sessions sees the roster
    admin::ClassPlan addPlan_;  // as create-sessions --add sees it

    QLineEdit* roster_ = nullptr;
    QLineEdit* key_ = nullptr;
    QComboBox* handoutsKind_ = nullptr;
    QLineEdit* handouts_ = nullptr;
    QComboBox* language_ = nullptr;
    QCheckBox* textRecords_ = nullptr;
    QLabel* plannedCaption_ = nullptr;
    QTableWidget* planned_ = nullptr;
    QListWidget* problems_ = nullptr;
    QLabel* state_ = nullptr;
    QPlainTextEdit* messages_ = nullptr;
    QPushButton* checkAgain_ = nullptr;
    QPushButton* create_ = nullptr;
    QPushButton* add_ = nullptr;
};

}  // namespace pelmora
