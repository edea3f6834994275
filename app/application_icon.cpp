#include "app/application_icon.h"

#include <QApplication>
#include <QImageReader>
#include <QPixmap>

namespace pelmora {
namespace {

QIcon IconUpTo(int largest) {
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        if (size > largest)
            break;
        // Read as the PNG it is: a reader left to guess the format loads every image
        // plugin of the system to ask it first.
        QImageReader reader(QStringLiteral(":/icons/%1x%1/apps/com.quarv.pelmora.png").arg(size),
                            "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}

}  // namespace

QIcon ApplicationIcon() {
    return IconUpTo(256);
}

void InstallApplicationIcon() {
    QApplication::setWindowIcon(ApplicationIcon());
}

void InstallSmallApplicationIcon() {
    QApplication::setWindowIcon(IconUpTo(64));
}

}  // namespace pelmora
