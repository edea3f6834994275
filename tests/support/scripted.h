// Test doubles for the program's seams: message boxes answered from a script with
// every text recorded, EndProgram recorded, the save dialog, and a temporary
// working directory with a "Sessions" folder.
#pragma once

#include <QDir>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <optional>

#include "app/common.h"

namespace pelmora::testing {

class ScriptedDialogs {
public:
    ScriptedDialogs();
    ~ScriptedDialogs();
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

    // Answers for the next questions, in order; an unplanned question fails the test.
    void AnswerYes() { answers.push_back(true); }
    void AnswerNo() { answers.push_back(false); }
    // The next save dialog returns this path (or cancels with nothing).
    void ChooseSavePath(std::optional<QString> path) { savePaths.push_back(std::move(path)); }

    QStringList infos;      // texts of InfoBox, in order
    QStringList questions;  // texts of ConfirmBox, in order
    int endProgramCalls = 0;
    std::deque<SaveDialogRequest> saveRequests;

    // Every message and question, in the order shown.
    QStringList all;

private:
    std::deque<bool> answers;
    std::deque<std::optional<QString>> savePaths;
};

// Runs the test in a fresh temporary working directory with an empty "Sessions"
// folder, and goes back to the old directory afterwards.
class TemporaryWorkingDirectory {
public:
    explicit TemporaryWorkingDirectory(bool withSessionsFolder = true);
    ~TemporaryWorkingDirectory();
    TemporaryWorkingDirectory(const TemporaryWorkingDirectory&) = delete;
    TemporaryWorkingDirectory& operator=(const TemporaryWorkingDirectory&) = delete;

    QString path() const { return dir.path(); }
    QString sessionsPath() const { return dir.path() + QStringLiteral("/Sessions"); }

private:
    QTemporaryDir dir;
    QString previous;
};

QByteArray ReadWholeFile(const QString& path);

}  // namespace pelmora::testing
