// Pelmora Class: the teacher's window on the class, beside the students' seats.
#include <QApplication>
#include <QCommandLineParser>
#include <iostream>

#include "app/application_icon.h"
#include "app/class_window/class_window.h"
#include "app/translations.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    // The program's own names: the sessions folder of the data location is the one
    // the screens use.
    QApplication::setApplicationName(QStringLiteral("Pelmora"));
    QApplication::setOrganizationName(QStringLiteral("Quarv"));
    QGuiApplication::setDesktopFileName(QStringLiteral("com.quarv.pelmora.class"));
    pelmora::InstallTranslations();
    pelmora::InstallApplicationIcon();

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Shows every session of the class as the students work, from the "
                       "sessions folder the settings name."));
    parser.addHelpOption();
    const QCommandLineOption version(QStringLiteral("version"),
                                     QStringLiteral("Shows the version and exits."));
    parser.addOption(version);
    parser.process(application);
    if (parser.isSet(version)) {
        std::cout << "pelmora-class " PELMORA_VERSION << std::endl;
        return 0;
    }

    pelmora::ClassWindow window;
    window.show();
    return QApplication::exec();
}
