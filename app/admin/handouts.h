// What each student is handed: a slip with the name, the session reference, the
// password and how to start, and nothing of the hidden percentages. As a PDF of slips to
// cut from A4, or as CSV for a mail merge.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace pelmora::admin {

struct HandoutSlip {
    QString name;
    QString reference;
    QString password;
};

// The line on each slip that says how to start.
QString StartHint();

// UTF-8 with a byte-order mark (so that spreadsheets read it as UTF-8) and CR LF:
// name, reference, password, how_to_start.
QByteArray HandoutsCsv(const std::vector<HandoutSlip>& slips);

// Ten slips to an A4 page, with dashed lines to cut along; nothing with `error` set when
// no PDF can be made (no fonts without a QGuiApplication).
std::optional<QByteArray> HandoutsPdf(const std::vector<HandoutSlip>& slips, QString& error);

// The application pelmora-admin runs in: a QCoreApplication, which needs no display,
// unless this command line writes PDF handouts, which need fonts and so a
// QGuiApplication; that one runs on the offscreen platform unless another is chosen.
std::unique_ptr<QCoreApplication> MakeApplication(int& argc, char** argv);

}  // namespace pelmora::admin
