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

class QTranslator;

namespace pelmora::admin {

struct HandoutSlip {
    QString name;
    QString reference;
    QString password;
};

// What a slip says around the student's values, in the language the screens will show:
// the login screen's own captions, and the line that says how to start, which names its
// fields and button.
struct HandoutTexts {
    QString referenceCaption;  // "Session reference:"
    QString passwordCaption;   // "Password:"
    QString startHint;
};

// From `catalogue` (app/translations.h); English without one.
HandoutTexts HandoutTextsIn(const QTranslator* catalogue);

// UTF-8 with a byte-order mark (so that spreadsheets read it as UTF-8) and CR LF:
// name, reference, password, how_to_start. The column names stay English in every
// language: a mail merge's fields are named by them.
QByteArray HandoutsCsv(const std::vector<HandoutSlip>& slips, const HandoutTexts& texts);

// Ten slips to an A4 page, with dashed lines to cut along; nothing with `error` set when
// no PDF can be made (no fonts without a QGuiApplication).
std::optional<QByteArray> HandoutsPdf(const std::vector<HandoutSlip>& slips,
                                      const HandoutTexts& texts, QString& error);

// The application pelmora-admin runs in: a QCoreApplication, which needs no display,
// unless this command line writes PDF handouts, which need fonts and so a
// QGuiApplication; that one runs on the offscreen platform unless another is chosen.
std::unique_ptr<QCoreApplication> MakeApplication(int& argc, char** argv);

}  // namespace pelmora::admin
