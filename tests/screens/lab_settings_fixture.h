// The lab's settings files in a temporary folder, for the tests of the settings and of
// "pelmora-admin status".
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <deque>
#include <optional>
#include <sstream>
#include <string>

#include "app/settings/sessions_folder.h"
#include "app/settings/set_supervisor_command.h"
#include "app/settings/settings_status.h"
#include "app/settings/supervisor_settings.h"
#include "model/session_files.h"

namespace pelmora::testing {

inline constexpr int FewIterations = 1000;
inline const auto System = SettingSource::System;
inline const auto User = SettingSource::User;

// Both scopes' files and the data location in a temporary folder, as on a lab machine
// with /etc/xdg and a home folder. The folder is root's alone (tests run as root), so
// the system-wide file there is trusted.
class LabSettings : public ::testing::Test {
protected:
    void SetUp() override {
        SetSettingsFilePath(iniPath(User), scopeFolder(System));
        previousDataHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", root.filePath(QStringLiteral("data")).toLocal8Bit());
    }
    void TearDown() override {
        qputenv("XDG_DATA_HOME", previousDataHome);
        SetSessionsFolder({});
        SetSettingsFilePath(QString());
    }

    QString scopeFolder(SettingSource scope) const {
        return root.filePath(scope == System ? QStringLiteral("etc-xdg")
                                             : QStringLiteral("home-config"));
    }
    QString iniPath(SettingSource scope) const {
        return scopeFolder(scope) + QStringLiteral("/Quarv/Pelmora.ini");
    }
    void writeIni(SettingSource scope, const QByteArray& text) const {
        QDir().mkpath(QFileInfo(iniPath(scope)).absolutePath());
        QFile file(iniPath(scope));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }
    QByteArray iniBytes(SettingSource scope) const {
        QFile file(iniPath(scope));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QString makeFolder(const QString& name) const {
        const QString path = root.filePath(name);
        QDir().mkpath(path);
        return path;
    }
    QString dataSessions() const {
        return root.filePath(QStringLiteral("data/Quarv/Pelmora/Sessions"));
    }

    QTemporaryDir root;
    QByteArray previousDataHome;
};

// The set-supervisor dialogue with scripted answers, in either scope.
struct ScriptedConsole {
    std::deque<std::optional<std::string>> lines;
    std::deque<std::optional<std::string>> secrets;
    int prompts = 0;
    std::ostringstream out;
    std::ostringstream err;

    int run(SettingSource scope) {
        const auto next =
            [this](std::deque<std::optional<std::string>>& queue) -> std::optional<std::string> {
            ++prompts;
            if (queue.empty())
                return std::nullopt;
            auto line = queue.front();
            queue.pop_front();
            return line;
        };
        const AdminConsole console{[&](std::string_view) { return next(lines); },
                                   [&](std::string_view) { return next(secrets); }, out, err};
        return RunSetSupervisorDialogue(console, FewIterations, scope);
    }
};

}  // namespace pelmora::testing
