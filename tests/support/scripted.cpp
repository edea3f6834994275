#include "support/scripted.h"

#include <gtest/gtest.h>

#include <QFile>

namespace pelmora::testing {

ScriptedDialogs::ScriptedDialogs() {
    SetMessageHandler([this](MessageKind kind, const QString& text) {
        all.push_back(text);
        if (kind == MessageKind::Info) {
            infos.push_back(text);
            return true;
        }
        questions.push_back(text);
        if (answers.empty()) {
            ADD_FAILURE() << "unplanned question: " << text.toStdString();
            return false;
        }
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    });
    SetEndProgramHandler([this] { ++endProgramCalls; });
    SetSaveDialogHandler([this](const SaveDialogRequest& request) -> std::optional<QString> {
        saveRequests.push_back(request);
        if (savePaths.empty()) {
            ADD_FAILURE() << "unplanned save dialog";
            return std::nullopt;
        }
        auto path = savePaths.front();
        savePaths.pop_front();
        return path;
    });
}

ScriptedDialogs::~ScriptedDialogs() {
    EXPECT_TRUE(answers.empty()) << "planned answers left unused: " << answers.size();
    SetMessageHandler({});
    SetEndProgramHandler({});
    SetSaveDialogHandler({});
}

TemporaryWorkingDirectory::TemporaryWorkingDirectory(bool withSessionsFolder)
    : previous(QDir::currentPath()) {
    if (withSessionsFolder)
        QDir(dir.path()).mkdir(QStringLiteral("Sessions"));
    QDir::setCurrent(dir.path());
}

TemporaryWorkingDirectory::~TemporaryWorkingDirectory() {
    QDir::setCurrent(previous);
}

QByteArray ReadWholeFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

}  // namespace pelmora::testing
