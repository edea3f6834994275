#include "app/application_icon.h"

#include <QApplication>

namespace pelmora {

QIcon ApplicationIcon() {
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/%1x%1/apps/com.quarv.pelmora.png").arg(size),
                     QSize(size, size));
    return icon;
}

void InstallApplicationIcon() {
    QApplication::setWindowIcon(ApplicationIcon());
}

}  // namespace pelmora
