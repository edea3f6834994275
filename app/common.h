// The shared unit: the one session record, the four shared variables, the screen
// switch, the two message boxes, the end of the program, and the session file.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "app/sessions_folder/session_lock.h"
#include "app/settings/atomic_file.h"  // WriteFileAtomically, for the screens
#include "model/session_record.h"

class QWidget;
class QLineEdit;

namespace pelmora {

class ScreenForm;

extern TSessionRecord SessionRecord;

// Never saved: they carry state from one screen to the next during one run.
extern bool LoggedIn;
extern std::int32_t PreparationMode;  // 1 stock Go, 2 stock View, 3 solution Go, 4 solution View
extern std::int32_t LastScanStart;
extern std::int32_t LastScanEnd;

inline const QString ApplicationTitle = QStringLiteral("Quarv - Pelmora");

// Screen numbers as ShowScreen takes them; 2 is unassigned.
enum ScreenNumber : int {
    ScreenSplash = 1,
    ScreenSessionControl = 3,
    ScreenSupervisor = 4,
    ScreenExport = 5,
    ScreenSolutions = 6,
    ScreenMeasurement = 7,
    ScreenPolymer = 8,
};

void RegisterScreen(int number, ScreenForm* screen);
ScreenForm* Screen(int number);

// Makes screen n (3..8) the only visible and enabled one, where the visible screen
// stood, and runs its enter routine. Other numbers do nothing.
void ShowScreen(int n);

bool ConfirmBox(const QString& text);  // Yes/No with the exclamation icon; true on Yes
void InfoBox(const QString& text);     // OK with the information icon
// An InfoBox refusing what was typed or chosen in `field`: the box names the field to
// a screen reader (its visible text stays as it is), and the focus is back in the field
// once the box is closed, so the field's name is heard with the message.
void RefusalBox(const QString& text, QWidget* field);
void EndProgram();                     // ends the process at once, saving nothing

// The path of `reference` + `extension` ("<folder>/<reference>.qvs") in the sessions
// folder, or nothing when the reference could name a file outside it.
std::optional<QString> SessionFilePathFor(const std::string& reference, const char* extension);

// Reads "<sessions folder>/<reference>.qvs" into SessionRecord when it is a complete,
// plausible record, and remembers which file that was and what it held; otherwise
// SessionRecord keeps its content. True when the record was taken.
bool LoadSession(const QString& reference);

// A student's login: takes the session's lock (SessionLockResult says how that went),
// settles saves on it that never finished, and loads the file as LoadSession does. The
// folder is read off the screen's thread, for FolderTimeLimit at most.
struct SessionOpening {
    SessionLockResult seat;
    bool loaded = false;       // SessionRecord holds the file's record
    bool unreachable = false;  // the sessions folder did not answer, or is not the share it was
};
SessionOpening OpenSession(const QString& reference);
// Lets go of the session's lock, waiting for the folder a short while at most.
void GiveSessionBack();
// Forgets the file LoadSession read: the next save writes a new session file.
void ForgetLoadedSession();

enum class SaveResult {
    Saved,
    Failed,      // "File creation failed." (or that the folder cannot be reached) was
                 // shown; the save can be tried again
    Superseded,  // the file or the lock changed since this seat read it: nothing written
};
// Writes SessionRecord to the file named by SessionReference, replacing the old file,
// unless the file this seat read no longer holds what it read or last wrote there
// (another seat or the supervisor saved since), or the folder is no longer the one it
// was read from. Shows why when nothing was saved.
SaveResult SaveSessionResult();
bool SaveSession();  // true when saved
void ResetSession();

// A text as the record's bytes and back, through the one pair of model/record_text.h:
// UTF-8 is stored, and stored bytes that are not UTF-8 read as Windows-1252.
std::string ToRecordString(const QString& text);
QString FromRecordString(const std::string& bytes);

// Enter in `edit` moves the input focus to the next control in the tab order.
void MakeEnterMoveFocus(QLineEdit* edit);
void FocusNextControl(QWidget* from);

// --- Seams for headless tests ----------------------------------------------------

enum class MessageKind { Info, Confirm };
// Receives each message box instead of the user; returns the answer of a question.
using MessageHandler = std::function<bool(MessageKind kind, const QString& text)>;
void SetMessageHandler(MessageHandler handler);  // empty: real message boxes

using EndProgramHandler = std::function<void()>;
void SetEndProgramHandler(EndProgramHandler handler);  // empty: the process ends

struct SaveDialogRequest {
    QWidget* parent = nullptr;
    QString defaultSuffix;
    QString fileName;  // proposed name, or the last one chosen
    QStringList nameFilters;
    QString caption;  // the dialog's title; empty: the platform's own
};
// Returns the chosen path, or nothing when the user cancelled.
using SaveDialogHandler = std::function<std::optional<QString>(const SaveDialogRequest&)>;
void SetSaveDialogHandler(SaveDialogHandler handler);  // empty: the real dialog
std::optional<QString> RunSaveDialog(const SaveDialogRequest& request);

}  // namespace pelmora
