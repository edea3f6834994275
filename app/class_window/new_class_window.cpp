/*
 * Turns the choices made in the dialog into CreateOptions, plans the class from them twice, once
 * as a new class and once as an addition, and shows the outcome. Setters and edited fields end in
 * Check, which replaces both plans and calls ShowCheck; ShowCheck alone decides which of the two
 * writing buttons is enabled. Run checks again, relies on that button state, writes sessions, then
 * the key, then the handouts, and checks once more. The seed is fixed for the life of the window,
 * so the plan shown and the plan written draw from the same one.
 */
#include "app/class_window/new_class_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/class_window/class_scan.h"
#include "app/common.h"
#include "app/translations.h"
#include "model/record_text.h"
#include "model/session_creation.h"

namespace pelmora {
namespace {

using admin::ClassPlan;
using admin::CreateOptions;
using admin::SessionTarget;

// The text goes through CutToSessionText before it is decoded, so the table shows what is left
// after the cut rather than the whole text of the roster.
QString FromRecord(const std::string& text) {
    return FromRecordString(CutToSessionText(text));
}

// "LINE: reason", as create-sessions says it after the roster's name.
QString OnLine(int line, const std::string& reason) {
    // The reason is put in last, so a percent sign followed by a digit inside it is left as it
    // stands instead of being taken for a place to fill.
    return NewClassWindow::tr("line %1: %2").arg(line).arg(QString::fromStdString(reason));
}

// Notices do not count against a plan, only problems do. A plan with no targets can pass too, so
// callers test the targets separately.
bool Clean(const ClassPlan& plan) {
    return plan.usable && plan.problems.empty() && plan.placeProblems.empty();
}

// Handouts beside the roster, named after it, when the teacher asks for them.
QString DefaultHandoutsPath(const QString& roster, const QString& extension) {
    // Only the last extension is dropped: for a roster "7b.spring.csv" and the extension "pdf" the
    // result is "7b.spring-handouts.pdf" in the same folder.
    const QFileInfo info(roster);
    return QDir::cleanPath(
        info.dir().filePath(info.completeBaseName() + QStringLiteral("-handouts.") + extension));
}

// Each language by its own name, as language menus list them.
QString LanguageName(const QString& code) {
    static const QHash<QString, QString> names = {
        {QStringLiteral("en"), QStringLiteral("English")},
        {QStringLiteral("de"), QStringLiteral("Deutsch")},
        {QStringLiteral("fr"), QStringLiteral("Français")},
        {QStringLiteral("es"), QStringLiteral("Español")}};
    // A code without an entry here is shown as the code itself, so a language added to
    // ScreenLanguages() still gets a usable line in the menu.
    return names.value(code, code);
}

// All these buttons carry the same visible text, so the accessible name is what tells a screen
// reader which file each one chooses. The parent owns the button.
QPushButton* ChooseButton(const QString& objectName, const QString& accessibleName,
                          QWidget* parent) {
    auto* button = new QPushButton(NewClassWindow::tr("Choose..."), parent);
    button->setObjectName(objectName);
    button->setAccessibleName(accessibleName);
    return button;
}

}  // namespace

NewClassWindow::NewClassWindow(QWidget* parent) : NewClassWindow(admin::RandomSeed(), parent) {}

// ShowCheck reads and fills the widgets, so BuildControls has to run first. No roster is chosen
// yet, so the empty plans are shown as they are and nothing is read from disk.
NewClassWindow::NewClassWindow(std::uint64_t seed, QWidget* parent) : QDialog(parent), seed_(seed) {
    setObjectName(QStringLiteral("NewClassWindow"));
    setWindowTitle(tr("New Class"));
    BuildControls();
    ShowCheck();
}

// Creates and connects every widget, then lays them out. The order in which widgets are created
// here also gives the Tab order, since none is set explicitly.
void NewClassWindow::BuildControls() {
    roster_ = new QLineEdit(this);
    roster_->setObjectName(QStringLiteral("RosterPath"));
    roster_->setAccessibleName(tr("Roster file"));
    auto* chooseRoster =
        ChooseButton(QStringLiteral("ChooseRoster"), tr("Choose the roster"), this);
    connect(chooseRoster, &QPushButton::clicked, this, [this] {
        const QString path = QFileDialog::getOpenFileName(
            this, tr("Choose the roster"), roster_->text(), tr("Roster (*.csv);;All files (*)"));
        if (!path.isEmpty())
            SetRoster(path);
    });
    // editingFinished also fires when the focus merely leaves the field. Without the test for
    // typed text, tabbing through would call SetRoster and replace a key path chosen by hand with
    // the default one.
    connect(roster_, &QLineEdit::editingFinished, this, [this] {
        if (roster_->isModified())
            SetRoster(roster_->text());
    });

    key_ = new QLineEdit(this);
    key_->setObjectName(QStringLiteral("KeyPath"));
    key_->setAccessibleName(tr("Answer key file"));
    auto* chooseKey = ChooseButton(QStringLiteral("ChooseKey"), tr("Choose the answer key"), this);
    connect(chooseKey, &QPushButton::clicked, this, [this] {
        // The key may be a new file or one that exists already, as when late students are added. A
        // save dialog accepts both, and the option keeps it from asking about overwriting a file
        // that is only being named here.
        const QString path = QFileDialog::getSaveFileName(
            this, tr("Answer key"), key_->text(), tr("CSV (*.csv);;Workbook (*.xlsx)"), nullptr,
            QFileDialog::DontConfirmOverwrite);
        if (!path.isEmpty())
            SetKey(path);
    });
    // Check takes the path from the field itself through Options, so typed text needs no call to
    // SetKey.
    connect(key_, &QLineEdit::editingFinished, this, [this] {
        if (key_->isModified())
            Check();
    });

    handoutsKind_ = new QComboBox(this);
    handoutsKind_->setObjectName(QStringLiteral("HandoutsKind"));
    handoutsKind_->setAccessibleName(tr("Handouts"));
    // The data of each item is the file extension, empty for no handouts. The positions matter as
    // well: SetHandouts selects 0, 1 or 2 by number, and Options takes any index above 0 as
    // handouts wanted.
    handoutsKind_->addItem(tr("None"), QString());
    handoutsKind_->addItem(tr("PDF to print"), QStringLiteral("pdf"));
    handoutsKind_->addItem(tr("CSV for a mail merge"), QStringLiteral("csv"));
    handouts_ = new QLineEdit(this);
    handouts_->setObjectName(QStringLiteral("HandoutsPath"));
    handouts_->setAccessibleName(tr("Handouts file"));
    auto* chooseHandouts =
        ChooseButton(QStringLiteral("ChooseHandouts"), tr("Choose the handouts file"), this);
    // activated fires only when the user picks an item. With currentIndexChanged, the index set by
    // SetHandouts would come back here and replace the path just given with the default one.
    connect(handoutsKind_, &QComboBox::activated, this, [this] {
        // The kind holds until a roster names the file (SetRoster).
        const QString extension = handoutsKind_->currentData().toString();
        if (extension.isEmpty() || roster_->text().isEmpty())
            handouts_->clear();
        else
            handouts_->setText(DefaultHandoutsPath(roster_->text(), extension));
        Check();
    });
    connect(chooseHandouts, &QPushButton::clicked, this, [this] {
        const QString path = QFileDialog::getSaveFileName(this, tr("Handouts"), handouts_->text(),
                                                          tr("PDF (*.pdf);;CSV (*.csv)"));
        if (!path.isEmpty())
            SetHandouts(path);
    });
    connect(handouts_, &QLineEdit::editingFinished, this, [this] {
        if (handouts_->isModified())
            SetHandouts(handouts_->text());
    });

    language_ = new QComboBox(this);
    language_->setObjectName(QStringLiteral("HandoutsLanguage"));
    language_->setAccessibleName(tr("Language of the handouts"));
    // The code is kept as the item's data, because Options and SetHandoutsLanguage work with codes
    // and not with the names shown.
    for (const QString& code : ScreenLanguages())
        language_->addItem(LanguageName(code), code);
    SetHandoutsLanguage(ScreensLanguage());

    textRecords_ = new QCheckBox(tr("Text records beside the answer key"), this);
    textRecords_->setObjectName(QStringLiteral("TextRecords"));
    connect(textRecords_, &QCheckBox::toggled, this, &NewClassWindow::Check);

    // Created without text: ShowCheck sets the caption each time, since it depends on which plan
    // the table shows.
    plannedCaption_ = new QLabel(this);
    planned_ = new QTableWidget(0, 3, this);
    planned_->setObjectName(QStringLiteral("PlannedSessions"));
    planned_->setAccessibleName(tr("Planned sessions"));
    planned_->setHorizontalHeaderLabels({tr("Name"), tr("Reference"), tr("Account")});
    planned_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab then leaves the table for the next control instead of walking through its cells.
    planned_->setTabKeyNavigation(false);
    planned_->horizontalHeader()->setStretchLastSection(true);
    plannedCaption_->setBuddy(planned_);

    auto* problemsCaption =
        new QLabel(tr("Problems (nothing is written while any remains):"), this);
    problems_ = new QListWidget(this);
    problems_->setObjectName(QStringLiteral("RosterProblems"));
    problems_->setAccessibleName(tr("Problems of the roster"));
    problemsCaption->setBuddy(problems_);
    state_ = new QLabel(this);
    state_->setObjectName(QStringLiteral("CheckState"));
    state_->setWordWrap(true);
    state_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Room for the longest state, wrapped, in every language: the layout does not grow
    // a wrapped label by itself.
    state_->setMinimumHeight(3 * state_->fontMetrics().height());

    messages_ = new QPlainTextEdit(this);
    messages_->setObjectName(QStringLiteral("NewClassMessages"));
    messages_->setAccessibleName(tr("Notes and what was written"));
    messages_->setReadOnly(true);
    messages_->setTabChangesFocus(true);

    checkAgain_ = new QPushButton(tr("Check &again"), this);
    checkAgain_->setObjectName(QStringLiteral("CheckAgain"));
    // Enter in a file's name reads the roster again with it.
    checkAgain_->setDefault(true);
    create_ = new QPushButton(tr("&Create"), this);
    create_->setObjectName(QStringLiteral("Create"));
    add_ = new QPushButton(tr("Add &Late Students"), this);
    add_->setObjectName(QStringLiteral("AddLateStudents"));
    auto* close = new QPushButton(tr("Close"), this);
    close->setObjectName(QStringLiteral("CloseNewClass"));
    connect(checkAgain_, &QPushButton::clicked, this, &NewClassWindow::Check);
    connect(create_, &QPushButton::clicked, this, &NewClassWindow::Create);
    connect(add_, &QPushButton::clicked, this, &NewClassWindow::AddLateStudents);
    connect(close, &QPushButton::clicked, this, &QDialog::close);

    auto* form = new QFormLayout;
    // Builds one form row with `extra` before the field and `more` after it, skipping null ones.
    // Only the field stretches. The buddy makes the caption's Alt shortcut move the focus to the
    // field, which a plain addRow with a layout would not do.
    const auto row = [this, form](const QString& label, QWidget* field, QWidget* extra,
                                  QWidget* more = nullptr) {
        auto* line = new QHBoxLayout;
        for (QWidget* w : {extra, field, more})
            if (w != nullptr)
                line->addWidget(w, w == field ? 1 : 0);
        auto* caption = new QLabel(label, this);
        caption->setBuddy(field);
        form->addRow(caption, line);
    };
    row(tr("&Roster:"), roster_, nullptr, chooseRoster);
    row(tr("Answer &key:"), key_, nullptr, chooseKey);
    row(tr("&Handouts:"), handouts_, handoutsKind_, chooseHandouts);
    row(tr("La&nguage of the handouts:"), language_, nullptr);
    form->addRow(QString(), textRecords_);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(checkAgain_);
    buttons->addStretch();
    buttons->addWidget(create_);
    buttons->addWidget(add_);
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(plannedCaption_);
    layout->addWidget(planned_, 2);
    layout->addWidget(problemsCaption);
    layout->addWidget(problems_, 1);
    layout->addWidget(state_);
    layout->addWidget(messages_, 1);
    layout->addLayout(buttons);
    resize(720, 620);
}

// Choosing a roster resets the key path to its default, so a caller who wants another key must
// call SetKey afterwards. The handouts path follows the roster only when a kind is selected. An
// empty path clears the key and leaves the handouts path alone.
void NewClassWindow::SetRoster(const QString& path) {
    roster_->setText(path);
    roster_->setModified(false);
    // DefaultKeyPath is not asked for an empty roster; the key field is emptied instead.
    key_->setText(path.isEmpty() ? QString() : admin::DefaultKeyPath(path));
    const QString extension = handoutsKind_->currentData().toString();
    if (!extension.isEmpty() && !path.isEmpty())
        handouts_->setText(DefaultHandoutsPath(path, extension));
    Check();
}

void NewClassWindow::SetKey(const QString& path) {
    key_->setText(path);
    key_->setModified(false);
    Check();
}

// The ending of the name decides the kind, in either case of letters: "list.PDF" selects the PDF
// entry. Any other ending selects "None", and although the text stays in the field, Options then
// passes no handouts file.
void NewClassWindow::SetHandouts(const QString& path) {
    handouts_->setText(path);
    handouts_->setModified(false);
    const bool pdf = path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive);
    const bool csv = path.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive);
    handoutsKind_->setCurrentIndex(pdf ? 1 : csv ? 2 : 0);
    Check();
}

// findData gives -1 for a code that is not in the menu. The first language is taken then, because
// an index of -1 would leave nothing selected and Options would pass an empty language.
void NewClassWindow::SetHandoutsLanguage(const QString& code) {
    const int index = language_->findData(code);
    language_->setCurrentIndex(index < 0 ? 0 : index);
}

// Check is called here as well because toggled does not fire when the box already has the wanted
// value.
void NewClassWindow::SetTextRecords(bool on) {
    textRecords_->setChecked(on);
    Check();
}

// Gathers the current choices for planning and for writing alike. The two plans differ only in the
// add flag, so whatever else separates them comes from what PlanClass finds.
CreateOptions NewClassWindow::Options(bool add) const {
    CreateOptions options;
    options.roster = roster_->text();
    // An emptied key field means the default path beside the roster, not that no key is wanted.
    options.key = key_->text().isEmpty() ? admin::DefaultKeyPath(options.roster) : key_->text();
    // A name create-sessions would refuse is no handouts file.
    if (handoutsKind_->currentIndex() > 0)
        options.handouts = handouts_->text();
    options.language = language_->currentData().toString();
    options.textRecords = textRecords_->isChecked();
    options.add = add;
    options.seed = seed_;
    return options;
}

// Both plans are made each time, since ShowCheck needs to compare them. They are emptied first, so
// that clearing the roster leaves nothing of the former one on screen.
void NewClassWindow::Check() {
    plan_ = {};
    addPlan_ = {};
    if (!roster_->text().isEmpty()) {
        plan_ = admin::PlanClass(Options(false));
        addPlan_ = admin::PlanClass(Options(true));
    }
    ShowCheck();
}

// Fills the table, the problems, the notes and the state line from plan_ and addPlan_, and enables
// at most one of the two writing buttons. It replaces the text of the messages, so anything that
// must outlast it has to be saved by the caller, as Run does.
void NewClassWindow::ShowCheck() {
    const bool rosterChosen = !roster_->text().isEmpty();
    const bool createReady = Clean(plan_) && !plan_.targets.empty();
    // Adding is offered only when creating is not. Suppose 28 of 30 rows have sessions, plan_
    // reports problems for them, and addPlan_ is clean with 2 targets: only Add Late Students is
    // enabled. It is also enabled with no targets at all when the key lacks sessions that were
    // kept.
    const bool addReady = !createReady && Clean(addPlan_) &&
                          (!addPlan_.targets.empty() || admin::KeyLacksKeptSessions(addPlan_));
    // The table shows what the button that can run would write.
    const ClassPlan& shown = addReady ? addPlan_ : plan_;
    plannedCaption_->setText(addReady ? tr("Sessions that Add Late Students creates:")
                                      : tr("Sessions to create:"));
    // Setting the row count to zero removes the items of the last check before the new rows are
    // inserted.
    planned_->setRowCount(0);
    for (const SessionTarget& target : shown.targets) {
        const int row = planned_->rowCount();
        planned_->insertRow(row);
        // The account is optional; a target without one gets an empty cell.
        const QString cells[] = {FromRecord(target.planned.texts.studentName),
                                 FromRecord(target.planned.texts.reference),
                                 target.account ? target.account->name : QString()};
        for (int column = 0; column < 3; ++column)
            planned_->setItem(row, column, new QTableWidgetItem(cells[column]));
    }

    // Once some rows have their sessions (the class was created), those rows are no
    // problem: Add Late Students leaves them as they are. What is listed then is what
    // stands in the way of adding the others.
    const ClassPlan& judged =
        !createReady && addPlan_.usable && addPlan_.kept > 0 ? addPlan_ : plan_;
    // The list is filled before the state is worked out, because one of the states below depends
    // on its count.
    problems_->clear();
    for (const LineProblem& problem : judged.problems)
        problems_->addItem(OnLine(problem.line, problem.reason));
    for (const QString& problem : judged.placeProblems)
        problems_->addItem(problem);

    QStringList notes;
    for (const admin::ClassNotice& notice : judged.notices)
        notes << (notice.line ? OnLine(*notice.line, notice.text)
                              : QString::fromStdString(notice.text));
    messages_->setPlainText(notes.join(QLatin1Char('\n')));

    // The tests run from the most basic to the most specific and the first match wins. An unusable
    // roster is named before readiness is looked at, and the problem list is consulted only when
    // neither button can run.
    QString state;
    if (!rosterChosen)
        state = tr("Choose a roster to check its rows.");
    else if (!plan_.usable)
        state = tr("The roster cannot be checked; see the notes below.");
    else if (createReady)
        state = tr("Every row is in order: Create writes the sessions listed.");
    else if (addReady)
        state =
            tr("Some rows have sessions already: Add Late Students creates the sessions "
               "listed, for the rows that have none.");
    else if (problems_->count() > 0)
        state = tr("Create stays disabled until the problems listed are put right.");
    else
        state = tr("Nothing to create: every row has a session already.");
    state_->setText(state);
    // Run reads these two enabled states as its permission to write, so they must follow the plans
    // exactly.
    create_->setEnabled(createReady);
    add_->setEnabled(addReady);
    // A disabled button says why to the screen reader, as the list says it on screen.
    create_->setAccessibleDescription(createReady ? QString() : state);
    add_->setAccessibleDescription(addReady ? QString() : state);
    problems_->setAccessibleDescription(state);
}

void NewClassWindow::Say(const QString& line) {
    messages_->appendPlainText(line);
}

bool NewClassWindow::Create() {
    return Run(false);
}

bool NewClassWindow::AddLateStudents() {
    return Run(true);
}

// Does the writing for both buttons. It returns true only when at least one session was written;
// when the fresh check disables the button, it returns at once and leaves the check's notes on
// screen.
bool NewClassWindow::Run(bool add) {
    // Checked once more just before writing, as the command does it in one go: the
    // folder may have changed since the roster was shown.
    Check();
    if (!(add ? add_ : create_)->isEnabled())
        return false;
    const CreateOptions options = Options(add);
    // A copy, so this run keeps its own plan when Check replaces plan_ and addPlan_.
    const ClassPlan plan = add ? addPlan_ : plan_;
    // Drops the notes of the check above, so that the text saved later as the outcome holds only
    // what this run reports.
    messages_->clear();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The class window's reads wait until the class is written.
    QMutexLocker holdReads(&ClassFoldersInUse());
    // Counts sessions only. A run that merely completes the key leaves it false, so
    // SessionsWritten is not emitted for it.
    bool wrote = false;
    if (plan.targets.empty()) {
        // A run stopped before its key left sessions the key lacks: the key gains them.
        Say(admin::NothingToCreate(options));
        // The empty last argument says that no session was written in this run; the plan alone
        // supplies what the key needs.
        if (const std::optional<QString> error = admin::WriteAnswerKey(plan, options, {}))
            Say(*error);
    } else {
        admin::ClassWriting writing;
        // Adds a line for a session when WriteClass reports it, so sessions written before a later
        // failure are still named.
        writing.written = [this](const SessionTarget& target) { Say(admin::WroteSession(target)); };
        const admin::ClassWritten written = admin::WriteClass(plan, options, writing);
        for (const LineProblem& problem : written.notWritten)
            Say(OnLine(problem.line, problem.reason));
        wrote = !written.written.empty();
        // The key comes before the handouts, and a key that fails skips both handouts and summary.
        // The sessions stay in place in that case, which the second line tells the teacher.
        if (const std::optional<QString> error = admin::WriteAnswerKey(plan, options, written)) {
            Say(*error);
            Say(tr("The sessions were written; the answer key was not."));
        } else {
            // Handouts that fail add a line but do not hold back the summary, as sessions and key
            // are already written. Only the sessions written in this run get handouts.
            if (const std::optional<QString> error = admin::WriteHandouts(written.written, options))
                Say(*error);
            Say(admin::ClassSummary(plan, written, options));
        }
    }
    // Released before SessionsWritten is emitted, so that a slot which reads the class folders
    // does not meet a lock this method still holds.
    holdReads.unlock();
    QApplication::restoreOverrideCursor();
    // Saved now because the Check below replaces the whole text of the messages.
    const QString outcome = messages_->toPlainText();
    if (wrote)
        emit SessionsWritten();
    // The rows just written have sessions now, so the plans, the table and the buttons must be
    // worked out again.
    Check();
    // What was written stays above the check's notes on the roster as it is now.
    const QString notes = messages_->toPlainText();
    messages_->setPlainText(notes.isEmpty() ? outcome : outcome + QLatin1Char('\n') + notes);
    return wrote;
}

}  // namespace pelmora
