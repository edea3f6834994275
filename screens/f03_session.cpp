#include "screens/f03_session.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <memory>
#include <utility>

#include "app/accessibility.h"
#include "app/common.h"
#include "app/login_texts.h"
#include "app/settings/supervisor_settings.h"
#include "model/session_edits.h"
#include "model/session_files.h"

namespace pelmora {
namespace {

// Texts made before any catalogue is loaded: translated where they are shown.
const char* const InvalidStudentLogin =
    QT_TRANSLATE_NOOP("pelmora::TFRMSC", "Invalid Student Login.");

// `staleIn`: how long the other seat's lock must stay untouched before it is taken
// over, counted from the first refusal, so a student who keeps trying sees it shrink.
QString SessionOpenElsewhere(const QString& host, std::chrono::seconds staleIn) {
    const auto minutes =
        std::max<std::int64_t>(1, std::chrono::ceil<std::chrono::minutes>(staleIn).count());
    // The count through %n, so that each language agrees its words with it ("pasado 1
    // minuto", "pasados 3 minutos"), English too (its catalogue holds the plural forms).
    return TFRMSC::tr(
               "This session is already open on %1.\r\n"
               "Log Out there first, then log in here.\r\n"
               "If that computer was switched off without logging out, the session opens "
               "again after %n minute(s).",
               nullptr, static_cast<int>(minutes))
        .arg(ComputerHoldingSession(host));
}

const char* const HelpText = QT_TRANSLATE_NOOP(
    "pelmora::TFRMSC",
    "Students\n\n"
    "Type the session reference and the password your supervisor gave you, then press "
    "Student Login.\n\n"
    "Work down the steps: choose a material, prepare its stock solution (AMMP and "
    "Acenaphthene only), then choose a measurement number, prepare that solution and "
    "measure its spectrum. Go starts a step, View shows a finished one, Delete undoes it.\n\n"
    "Your work is saved after every step. Export writes your spectra to a file for a "
    "spreadsheet.\n\n"
    "Supervisors\n\n"
    "Supervisor Login leads to the creation of session files, one for each student or "
    "group, with its own reference, password and label percentages.");

QLabel* MakeStepLabel(QWidget* parent, const char* name, const QString& text, QPoint topLeft) {
    QLabel* label = MakeLabel(parent, name, text, topLeft);
    SetTextColour(label, Qt::blue);
    return label;
}

// The step check boxes only show whether a step is done; the user never ticks them.
QCheckBox* MakeStepCheckBox(QWidget* parent, const char* name, const QString& text, int left,
                            int top) {
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(QString::fromLatin1(name));
    box->move(left, top);
    box->adjustSize();
    box->setEnabled(false);
    // Never enabled, yet read all the time: the usual pale grey of a disabled control
    // is hard to read on the aqua background, so a darker grey is used.
    UseReadableDisabledText(box);
    return box;
}

QStringList MeasurementNumbers() {
    QStringList numbers;
    for (int k = 1; k <= MeasurementCount; ++k)
        numbers << QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0'));
    return numbers;
}

int CurrentMaterial() {
    return SessionRecord.CurrentMaterial;
}

// The measurement number of the current material, 0 when the material is none of the five.
int CurrentMeasurementNumber() {
    const int m = SessionRecord.CurrentMaterial;
    return PerMaterial<std::int32_t>::contains(m) ? SessionRecord.CurrentMeasurement[m] : 0;
}

bool StudentLoginMatches(const QString& reference, const QString& password) {
    return FromRecordString(SessionRecord.SessionReference.str()) == reference &&
           FromRecordString(SessionRecord.SessionPassword.str()) == password &&
           IsPlausibleSessionRecord(SessionRecord);
}

int SolutionScreenFor(int m) {
    return m <= 2 ? ScreenSolutions : ScreenPolymer;
}

// "Go", "View" and "Delete" stand in three rows; what each does is said to a user who
// cannot see which row it stands in.
void ExplainControls(TFRMSC& s) {
    Caption(s.LabelA1, s.EditA1);
    Caption(s.LabelA2, s.EditA2);
    Caption(s.LabelB1, s.ComboBoxB1);
    Caption(s.LabelB4, s.ComboBoxB2);
    const std::pair<QPushButton*, const char*> roles[] = {
        {s.ButtonB1G, QT_TRANSLATE_NOOP("pelmora::TFRMSC", "prepare the stock solution")},
        {s.ButtonB1V, QT_TRANSLATE_NOOP("pelmora::TFRMSC", "view the stock solution")},
        {s.ButtonB1D, QT_TRANSLATE_NOOP("pelmora::TFRMSC", "delete the stock solution")},
        {s.ButtonB2G, QT_TRANSLATE_NOOP("pelmora::TFRMSC", "prepare the solution")},
        {s.ButtonB2V, QT_TRANSLATE_NOOP("pelmora::TFRMSC", "view the solution")},
        {s.ButtonB2D, QT_TRANSLATE_NOOP("pelmora::TFRMSC", "delete the solution")},
        {s.ButtonB3G, QT_TRANSLATE_NOOP("pelmora::TFRMSC", "measure the spectrum")},
        {s.ButtonB3V, QT_TRANSLATE_NOOP("pelmora::TFRMSC", "view the spectrum")},
        {s.ButtonB3D, QT_TRANSLATE_NOOP("pelmora::TFRMSC", "delete the spectrum")},
        {s.ButtonM1, QT_TRANSLATE_NOOP("pelmora::TFRMSC", "open the export screen")},
        {s.ButtonM2, QT_TRANSLATE_NOOP("pelmora::TFRMSC", "erase all data of the session")},
        {s.ButtonM3, QT_TRANSLATE_NOOP("pelmora::TFRMSC", "end the student's session")},
        {s.ButtonM4, QT_TRANSLATE_NOOP("pelmora::TFRMSC", "end the program")}};
    for (const auto& [button, role] : roles)
        button->setAccessibleDescription(TFRMSC::tr(role));
}

}  // namespace

QString ComputerHoldingSession(const QString& host) {
    return host.isEmpty() ? TFRMSC::tr("another computer")
                          : TFRMSC::tr("the computer \"%1\"").arg(host);
}

QValidator::State UpperCaseValidator::validate(QString& input, int& position) const {
    input = input.toUpper();
    position = std::min(position, static_cast<int>(input.size()));
    return Acceptable;
}

TFRMSC::TFRMSC() : ScreenForm(tr("Quarv - Pelmora - Session Control"), ScreenStyle{}) {
    CreateLoginBlock();
    CreateWorkflowBlock();
    CreateHelpAndButtons();
    ConnectHandlers();
    SetTabOrder({EditA1,    EditA2,    ButtonA1,   ButtonA2,   ComboBoxB1, CheckBoxB1,
                 ButtonB1V, ButtonB1G, ButtonB1D,  ComboBoxB2, CheckBoxB2, ButtonB2G,
                 ButtonB2V, ButtonB2D, CheckBoxB3, ButtonB3G,  ButtonB3V,  ButtonB3D,
                 ButtonM1,  ButtonM2,  ButtonM3,   ButtonM4});
    UseHandCursors(true);
    ExplainControls(*this);
    ResetSessionControlScreen();
}

void TFRMSC::CreateLoginBlock() {
    BevelA = MakeBevel(this, "BevelA", QRect(16, 16, 376, 130));
    LabelA1 = MakeLabel(this, "LabelA1", TFRMSC::tr(login_texts::ReferenceCaption), {48, 32});
    LabelA2 = MakeLabel(this, "LabelA2", TFRMSC::tr(login_texts::PasswordCaption), {48, 59});
    LabelA3 = MakeLabel(this, "LabelA3", TFRMSC::tr("Student name:"), {48, 86});
    EditA1 = MakeEdit(this, "EditA1", QRect(184, 28, 192, 21));
    MakeEnterMoveFocus(EditA1);
    EditA1->setValidator(new UpperCaseValidator(EditA1));
    EditA2 = MakeEdit(this, "EditA2", QRect(184, 54, 192, 21));
    MakeEnterMoveFocus(EditA2);
    MakePasswordEdit(EditA2);
    EditA2->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
    LabelA4 = MakeLabel(this, "LabelA4", QString(), {190, 86});
    LabelA4->resize(196, LabelA3->height());
    ButtonA1 =
        MakeButton(this, "ButtonA1", TFRMSC::tr("Supervisor Login"), QRect(48, 112, 100, 25));
    ButtonA2 = MakeButton(this, "ButtonA2", TFRMSC::tr(login_texts::LoginButton),
                          QRect(276, 112, 100, 25));
}

void TFRMSC::CreateWorkflowBlock() {
    BevelB = MakeBevel(this, "BevelB", QRect(16, 160, 376, 272));
    LabelB1 = MakeStepLabel(this, "LabelB1", TFRMSC::tr("Step 1 - Select the material"), {48, 171});
    ComboBoxB1 =
        MakeList(this, "ComboBoxB1",
                 {TFRMSC::tr("AMMP"), TFRMSC::tr("Acenaphthene"), TFRMSC::tr("Copolymer-1"),
                  TFRMSC::tr("Copolymer-2"), TFRMSC::tr("Copolymer-3")},
                 QRect(48, 194, 136, 21));
    LabelB2 = MakeStepLabel(
        this, "LabelB2",
        TFRMSC::tr("Step 2 - Prepare a stock solution (acenaphthene / anthracene only)"),
        {48, 233});
    CheckBoxB1 =
        MakeStepCheckBox(this, "CheckBoxB1", TFRMSC::tr("Stock solution prepared"), 48, 260);
    ButtonB1G = MakeButton(this, "ButtonB1G", TFRMSC::tr("Go"), QRect(184, 256, 48, 25));
    ButtonB1V = MakeButton(this, "ButtonB1V", TFRMSC::tr("View"), QRect(254, 256, 48, 25));
    ButtonB1D = MakeButton(this, "ButtonB1D", TFRMSC::tr("Delete"), QRect(328, 256, 48, 25));
    LabelB3 =
        MakeStepLabel(this, "LabelB3",
                      TFRMSC::tr("Step 3 - Prepare and measure an absorption sample"), {48, 302});
    ComboBoxB2 = MakeList(this, "ComboBoxB2", MeasurementNumbers(), QRect(48, 327, 51, 21));
    LabelB4 = MakeLabel(this, "LabelB4", TFRMSC::tr("Measurement number (01 to 10)"), {112, 331});
    CheckBoxB2 = MakeStepCheckBox(this, "CheckBoxB2", TFRMSC::tr("Solution prepared"), 48, 367);
    ButtonB2G = MakeButton(this, "ButtonB2G", TFRMSC::tr("Go"), QRect(184, 363, 48, 25));
    ButtonB2V = MakeButton(this, "ButtonB2V", TFRMSC::tr("View"), QRect(256, 363, 48, 25));
    ButtonB2D = MakeButton(this, "ButtonB2D", TFRMSC::tr("Delete"), QRect(328, 363, 48, 25));
    CheckBoxB3 = MakeStepCheckBox(this, "CheckBoxB3", TFRMSC::tr("Spectrum measured"), 48, 402);
    ButtonB3G = MakeButton(this, "ButtonB3G", TFRMSC::tr("Go"), QRect(184, 398, 48, 25));
    ButtonB3V = MakeButton(this, "ButtonB3V", TFRMSC::tr("View"), QRect(256, 398, 48, 25));
    ButtonB3D = MakeButton(this, "ButtonB3D", TFRMSC::tr("Delete"), QRect(328, 398, 48, 25));
}

void TFRMSC::CreateHelpAndButtons() {
    BevelM = MakeBevel(this, "BevelM", QRect(405, 16, 203, 416));
    LabelM1 = MakeTextBlock(this, "LabelM1", tr(HelpText), QRect(416, 30, 176, 390));
    LabelM1->setWordWrap(true);
    LabelM1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ButtonM1 = MakeButton(this, "ButtonM1", TFRMSC::tr("Export"), QRect(16, 448, 75, 25));
    ButtonM2 = MakeButton(this, "ButtonM2", TFRMSC::tr("Reset"), QRect(216, 448, 75, 25));
    ButtonM3 = MakeButton(this, "ButtonM3", TFRMSC::tr("Log Out"), QRect(317, 448, 75, 25));
    ButtonM4 = MakeButton(this, "ButtonM4", TFRMSC::tr("Exit"), QRect(533, 448, 75, 25));
}

void TFRMSC::ConnectHandlers() {
    const auto onClick = [this](QPushButton* button, auto handler) {
        connect(button, &QPushButton::clicked, this, handler);
    };
    onClick(ButtonA1, [this] { ButtonA1Click(); });
    onClick(ButtonA2, [this] { ButtonA2Click(); });
    onClick(ButtonB1G, [this] { ButtonB1GClick(); });
    onClick(ButtonB1V, [this] { ButtonB1VClick(); });
    onClick(ButtonB1D, [this] { ButtonB1DClick(); });
    onClick(ButtonB2G, [this] { ButtonB2GClick(); });
    onClick(ButtonB2V, [this] { ButtonB2VClick(); });
    onClick(ButtonB2D, [this] { ButtonB2DClick(); });
    onClick(ButtonB3G, [this] { ButtonB3GClick(); });
    onClick(ButtonB3V, [this] { ButtonB3VClick(); });
    onClick(ButtonB3D, [this] { ButtonB3DClick(); });
    onClick(ButtonM1, [this] { ButtonM1Click(); });
    onClick(ButtonM2, [this] { ButtonM2Click(); });
    onClick(ButtonM3, [this] { ButtonM3Click(); });
    onClick(ButtonM4, [this] { ButtonM4Click(); });
    // Only a choice made by the user changes the session; the enter routine's own
    // selection must not run the handlers again.
    connect(ComboBoxB1, &QComboBox::activated, this, [this] { ComboBoxB1Change(); });
    connect(ComboBoxB2, &QComboBox::activated, this, [this] { ComboBoxB2Change(); });
}

void TFRMSC::ResetSessionControlScreen() {
    for (QWidget* w : {static_cast<QWidget*>(ButtonA1), static_cast<QWidget*>(ButtonA2),
                       static_cast<QWidget*>(EditA1), static_cast<QWidget*>(EditA2)})
        w->setEnabled(false);
    EditA1->clear();
    EditA2->clear();
    LabelA4->clear();
    for (QComboBox* list : {ComboBoxB1, ComboBoxB2}) {
        list->setCurrentIndex(0);
        list->setEnabled(false);
    }
    for (QCheckBox* box : {CheckBoxB1, CheckBoxB2, CheckBoxB3})
        box->setChecked(false);
    for (QPushButton* button :
         {ButtonB1G, ButtonB1V, ButtonB1D, ButtonB2G, ButtonB2V, ButtonB2D, ButtonB3G, ButtonB3V,
          ButtonB3D, ButtonM1, ButtonM2, ButtonM3, ButtonM4})
        button->setEnabled(false);
}

void TFRMSC::EnterSessionControlScreen() {
    // The reset disables every control for a moment; a control that is enabled again
    // afterwards (the list the user is choosing in) keeps the keyboard focus. The screen
    // is grey as a whole meanwhile, so that the focus waits instead of running down the
    // tab order past each control going grey, each announced by a screen reader and
    // Exit last.
    const QPointer<QWidget> focused = focusWidget();
    const bool wasEnabled = isEnabled();
    setEnabled(false);
    ResetSessionControlScreen();
    // A record whose selection lies outside the two lists cannot be shown: such a
    // session goes back to the login block rather than being indexed with it.
    if (LoggedIn && !IsPlausibleSessionRecord(SessionRecord)) {
        LoggedIn = false;
        GiveSessionBack();
    }
    if (!LoggedIn) {
        for (QWidget* w : {static_cast<QWidget*>(EditA1), static_cast<QWidget*>(EditA2),
                           static_cast<QWidget*>(ButtonA1), static_cast<QWidget*>(ButtonA2),
                           static_cast<QWidget*>(ButtonM4)})
            w->setEnabled(true);
        setEnabled(wasEnabled);
        EditA1->setFocus();
        return;
    }
    ShowWorkflow();
    setEnabled(wasEnabled);
    if (focused != nullptr && focused->isEnabled())
        focused->setFocus();
    else
        FocusNextStep();
}

// The button that was pressed has gone grey (a step done, a delete, a login): the
// focus goes where the work goes on, never left to fall down the tab order onto Exit.
void TFRMSC::FocusNextStep() {
    for (QWidget* next : {static_cast<QWidget*>(ButtonB1G), static_cast<QWidget*>(ButtonB2G),
                          static_cast<QWidget*>(ButtonB3G), static_cast<QWidget*>(ComboBoxB2),
                          static_cast<QWidget*>(ComboBoxB1)}) {
        if (next->isEnabled()) {
            next->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

void TFRMSC::ShowWorkflow() {
    EditA1->setText(FromRecordString(SessionRecord.SessionReference.str()));
    EditA2->setText(FromRecordString(SessionRecord.SessionPassword.str()));
    LabelA4->setText(FromRecordString(SessionRecord.StudentName.str()));
    for (QPushButton* button : {ButtonM1, ButtonM2, ButtonM3, ButtonM4})
        button->setEnabled(true);
    const int m = CurrentMaterial();
    ComboBoxB1->setEnabled(true);
    ComboBoxB1->setCurrentIndex(m - 1);
    if (m <= 2 && !ShowStockRow(m))
        return;
    const int k = SessionRecord.CurrentMeasurement[m];
    if (ShowSolutionRow(m, k))
        ShowSpectrumRow(m, k);
}

// True when the stock solution is prepared, so that step 3 opens.
bool TFRMSC::ShowStockRow(int m) {
    const bool prepared = SessionRecord.StockPrepared[m] != 0;
    CheckBoxB1->setChecked(prepared);
    ButtonB1G->setEnabled(!prepared);
    ButtonB1V->setEnabled(prepared);
    ButtonB1D->setEnabled(prepared);
    return prepared;
}

// True when the solution is prepared, so that its spectrum can be measured.
bool TFRMSC::ShowSolutionRow(int m, int k) {
    ComboBoxB2->setEnabled(true);
    ComboBoxB2->setCurrentIndex(k - 1);
    const bool prepared = SessionRecord.SolutionPrepared[m][k] != 0;
    CheckBoxB2->setChecked(prepared);
    ButtonB2G->setEnabled(!prepared);
    ButtonB2V->setEnabled(prepared);
    ButtonB2D->setEnabled(prepared);
    return prepared;
}

void TFRMSC::ShowSpectrumRow(int m, int k) {
    const bool measured = SessionRecord.SpectrumMeasured[m][k] != 0;
    CheckBoxB3->setChecked(measured);
    ButtonB3G->setEnabled(!measured);
    ButtonB3V->setEnabled(measured);
    ButtonB3D->setEnabled(measured);
}

void TFRMSC::ButtonA1Click() {
    // Checking a changed password takes a moment on purpose (a slow hash).
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const bool valid = IsSupervisorLogin(EditA1->text(), EditA2->text());
    QGuiApplication::restoreOverrideCursor();
    if (valid)
        ShowScreen(ScreenSupervisor);
    else
        InfoBox(TFRMSC::tr("Invalid Supervisor Login."));
}

void TFRMSC::ButtonA2Click() {
    const QString reference = EditA1->text();
    // A reference that could name a file outside the sessions folder opens nothing.
    const std::optional<QString> path = SessionFilePathFor(ToRecordString(reference), ".qvs");
    if (!path) {
        InfoBox(tr(InvalidStudentLogin));
        return;
    }
    // The lock comes before the file is read, so that the record read is the last one
    // the previous seat saved before letting go.
    const auto before = std::make_unique<TSessionRecord>(SessionRecord);
    const SessionOpening opening = OpenSession(reference);
    const SessionLockResult& seat = opening.seat;
    // Whether the session exists cannot be told while its folder is away: that is said,
    // never that the login is invalid.
    if (opening.unreachable) {
        SessionRecord = *before;
        ForgetLoadedSession();
        InfoBox(tr("The session files cannot be reached: the sessions folder does not answer, "
                   "or it is not the network folder it was.\r\nNothing was opened. Log in again "
                   "once the folder is back, or tell your supervisor."));
        return;
    }
    if (reference.isEmpty())
        SessionRecord.SessionReference.assign("Dummy");  // an empty reference never matches
    // Only the file itself can let a student in: a record still in memory from an
    // earlier login must never stand in for one that cannot be read now. Only the right
    // password learns that the session is open elsewhere: a wrong one gets the same
    // answer whether the session is open or not.
    if (!opening.loaded || !StudentLoginMatches(reference, EditA2->text())) {
        if (seat.outcome == SessionLockResult::Taken)
            GiveSessionBack();
        ForgetLoadedSession();
        InfoBox(tr(InvalidStudentLogin));
        return;
    }
    if (seat.outcome == SessionLockResult::HeldElsewhere) {
        SessionRecord = *before;
        ForgetLoadedSession();
        InfoBox(SessionOpenElsewhere(seat.host, seat.staleIn));
        return;
    }
    LabelA4->setText(FromRecordString(SessionRecord.StudentName.str()));
    LoggedIn = true;
    EnterSessionControlScreen();
    // Logged in: the work starts with the choice of the material.
    ComboBoxB1->setFocus(Qt::OtherFocusReason);
}

void TFRMSC::ComboBoxB1Change() {
    const int item = ComboBoxB1->currentIndex();
    if (item < 0)
        return;
    SessionRecord.CurrentMaterial = item + 1;
    EnterSessionControlScreen();
}

void TFRMSC::ComboBoxB2Change() {
    const int item = ComboBoxB2->currentIndex();
    const int m = CurrentMaterial();
    if (item < 0 || !PerMaterial<std::int32_t>::contains(m))
        return;
    SessionRecord.CurrentMeasurement[m] = item + 1;
    EnterSessionControlScreen();
}

void TFRMSC::ButtonB1GClick() {
    PreparationMode = 1;
    ShowScreen(ScreenSolutions);
}

void TFRMSC::ButtonB1VClick() {
    PreparationMode = 2;
    ShowScreen(ScreenSolutions);
}

void TFRMSC::ButtonB2GClick() {
    PreparationMode = 3;
    ShowScreen(SolutionScreenFor(CurrentMaterial()));
}

void TFRMSC::ButtonB2VClick() {
    PreparationMode = 4;
    ShowScreen(SolutionScreenFor(CurrentMaterial()));
}

void TFRMSC::ButtonB3GClick() {
    ShowScreen(ScreenMeasurement);
}

void TFRMSC::ButtonB3VClick() {
    ShowScreen(ScreenMeasurement);
}

void TFRMSC::ButtonM1Click() {
    ShowScreen(ScreenExport);
}

void TFRMSC::FinishDelete() {
    SaveSession();
    EnterSessionControlScreen();
}

void TFRMSC::ButtonB1DClick() {
    if (!ConfirmBox(TFRMSC::tr("This will reset the stock solution. It will also delete\r\n"
                               "all measurements made using the stock solution.\r\n"
                               "Are you sure?")))
        return;
    DeleteStockSolution(SessionRecord, CurrentMaterial());
    FinishDelete();
}

void TFRMSC::ButtonB2DClick() {
    if (!ConfirmBox(TFRMSC::tr("This will delete the solution. It will also delete\r\n"
                               "any measurement made using the solution.\r\n"
                               "Are you sure?")))
        return;
    DeleteSolution(SessionRecord, CurrentMaterial(), CurrentMeasurementNumber());
    FinishDelete();
}

void TFRMSC::ButtonB3DClick() {
    if (!ConfirmBox(TFRMSC::tr("This will delete the measurements\r\nAre you sure?")))
        return;
    DeleteSpectrum(SessionRecord, CurrentMaterial(), CurrentMeasurementNumber());
    FinishDelete();
}

void TFRMSC::ButtonM2Click() {
    if (!ConfirmBox(TFRMSC::tr("This will erase all data.\r\nAre you sure?")))
        return;
    ResetSession();
    SaveSession();
    EnterSessionControlScreen();
}

void TFRMSC::ButtonM3Click() {
    if (!ConfirmBox(TFRMSC::tr("This will end your session.\r\nAre you sure?")))
        return;
    // A save that failed leaves the student logged in with the work in memory, to try
    // again; a session taken over by another seat is left to that seat.
    if (SaveSessionResult() == SaveResult::Failed)
        return;
    ForgetLoadedSession();
    ResetSession();
    LoggedIn = false;
    GiveSessionBack();
    EnterSessionControlScreen();
}

void TFRMSC::ButtonM4Click() {
    if (ConfirmBox(TFRMSC::tr("This will end the program.\r\nAre you sure?")))
        EndProgram();
}

}  // namespace pelmora
