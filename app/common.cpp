#include "common.h"

#include <QAccessible>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "app/screen_form.h"
#include "app/sessions_folder/session_lock.h"
#include "app/sessions_folder/folder_files.h"
#include "app/sessions_folder/session_paths.h"
#include "model/record_text.h"
#include "model/session_files.h"

namespace pelmora {

TSessionRecord SessionRecord{};
bool LoggedIn = false;
std::int32_t PreparationMode = 0;
std::int32_t LastScanStart = 200;
std::int32_t LastScanEnd = 800;

namespace {

// Splash first, then the others in screen-number order: the order ShowScreen
// looks for the visible screen and hides the rest in.
constexpr std::array<int, 7> ScreenTable = {1, 3, 4, 5, 6, 7, 8};
std::array<ScreenForm*, 9> Screens{};

MessageHandler messageHandler;
EndProgramHandler endProgramHandler;
SaveDialogHandler saveDialogHandler;

QWidget* VisibleScreen() {
    for (int n : ScreenTable)
        if (Screens[n] != nullptr && Screens[n]->isVisible())
            return Screens[n];
    return nullptr;
}

// The owner of a message box: the screen the user is working on. During a switch
// the old screen is still showing but already disabled, and a box owned by a disabled
// window could not be answered.
QWidget* MessageOwner() {
    for (int n : ScreenTable)
        if (Screens[n] != nullptr && Screens[n]->isVisible() && Screens[n]->isEnabled())
            return Screens[n];
    return nullptr;
}

QString WithDisplayLineBreaks(QString text) {
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

}  // namespace

void RegisterScreen(int number, ScreenForm* screen) {
    if (number >= 1 && number <= 8)
        Screens[static_cast<std::size_t>(number)] = screen;
}

ScreenForm* Screen(int number) {
    if (number < 1 || number > 8)
        return nullptr;
    return Screens[static_cast<std::size_t>(number)];
}

void ShowScreen(int n) {
    if (n < 3 || n > 8 || Screens[static_cast<std::size_t>(n)] == nullptr)
        return;
    ScreenForm* target = Screens[static_cast<std::size_t>(n)];
    // The splash screen is checked first, so its centred place is taken once at the
    // end of start-up; after that the new screen opens where the user left the old one.
    if (QWidget* visible = VisibleScreen()) {
        const QPoint position = visible->pos();
        for (int s : ScreenTable)
            if (Screens[s] != nullptr)
                Screens[s]->move(position);
    }
    for (int s : ScreenTable)
        if (Screens[s] != nullptr)
            Screens[s]->setEnabled(false);
    target->setEnabled(true);
    target->show();
    target->EnterScreen();
    for (int s : ScreenTable)
        if (s != n && Screens[s] != nullptr)
            Screens[s]->hide();
}

bool ConfirmBox(const QString& text) {
    if (messageHandler)
        return messageHandler(MessageKind::Confirm, text);
    QMessageBox box(QMessageBox::Warning, ApplicationTitle, WithDisplayLineBreaks(text),
                    QMessageBox::Yes | QMessageBox::No, MessageOwner());
    // Every question guards something that cannot be undone (erasing, deleting, ending):
    // a stray Enter must not answer Yes.
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void InfoBox(const QString& text) {
    if (messageHandler) {
        messageHandler(MessageKind::Info, text);
        return;
    }
    QMessageBox box(QMessageBox::Information, ApplicationTitle, WithDisplayLineBreaks(text),
                    QMessageBox::Ok, MessageOwner());
    box.exec();
}

void RefusalBox(const QString& text, QWidget* field) {
    if (messageHandler) {
        messageHandler(MessageKind::Info, text);
    } else {
        QMessageBox box(QMessageBox::Information, ApplicationTitle, WithDisplayLineBreaks(text),
                        QMessageBox::Ok, MessageOwner());
        if (const QAccessibleInterface* read = QAccessible::queryAccessibleInterface(field))
            box.setAccessibleDescription(read->text(QAccessible::Name));
        box.exec();
    }
    field->setFocus(Qt::OtherFocusReason);
}

void EndProgram() {
    // _Exit runs no destructors: the session is given free here, or another seat could
    // not open it until the lock goes stale.
    GiveSessionBack();
    if (endProgramHandler) {
        endProgramHandler();
        return;
    }
    std::fflush(nullptr);
    std::_Exit(0);
}

std::optional<QString> SessionFilePathFor(const std::string& reference, const char* extension) {
    // The folder's name as the settings gave it, the reference's as the record holds it.
    return SessionFilePathInFolder(QString::fromStdString(SessionsFolder()), reference, extension);
}

void ResetSession() {
    ResetSessionRecord(SessionRecord);
}

std::string ToRecordString(const QString& text) {
    // A QString's UTF-8 is always valid: a lone surrogate becomes a replacement character.
    return RecordStringFromUtf8(text.toStdString()).value_or(std::string());
}

QString FromRecordString(const std::string& bytes) {
    return QString::fromStdString(Utf8FromRecordString(bytes));
}

void FocusNextControl(QWidget* from) {
    QWidget* window = from->window();
    for (QWidget* w = from->nextInFocusChain(); w != nullptr && w != from;
         w = w->nextInFocusChain()) {
        if (w->window() == window && w->isEnabled() && w->isVisible() &&
            (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void MakeEnterMoveFocus(QLineEdit* edit) {
    QObject::connect(edit, &QLineEdit::returnPressed, edit, [edit] { FocusNextControl(edit); });
}

void SetMessageHandler(MessageHandler handler) {
    messageHandler = std::move(handler);
}

void SetEndProgramHandler(EndProgramHandler handler) {
    endProgramHandler = std::move(handler);
}

void SetSaveDialogHandler(SaveDialogHandler handler) {
    saveDialogHandler = std::move(handler);
}

std::optional<QString> RunSaveDialog(const SaveDialogRequest& request) {
    if (saveDialogHandler)
        return saveDialogHandler(request);
    QFileDialog dialog(request.parent, request.caption, request.fileName);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setViewMode(QFileDialog::Detail);
    dialog.setDefaultSuffix(request.defaultSuffix);
    dialog.setNameFilters(request.nameFilters);
    dialog.selectFile(request.fileName);
    // A name typed without an extension takes the one of the chosen file type.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString& filter) {
                         const qsizetype star = filter.indexOf(QStringLiteral("*."));
                         const qsizetype close = filter.indexOf(QLatin1Char(')'), star);
                         if (star >= 0 && close > star)
                             dialog.setDefaultSuffix(filter.mid(star + 2, close - star - 2));
                     });
    // QFileDialog asks before overwriting unless told otherwise.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

}  // namespace pelmora
