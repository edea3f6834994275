#include "screens/preparation_screen.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include "app/common.h"
#include "app/screen_form.h"

namespace pelmora {

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QRect geometry) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    return label;
}

QLabel* MakeTitleLabel(QWidget* parent, const char* name, const QString& text, QPoint at) {
    QLabel* label = MakeLabel(parent, name, text, QRect(at, QSize(170, 20)));
    label->setFont(ArialFont(16, true));
    QPalette red = label->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    label->setPalette(red);
    return label;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text, QRect geometry) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    button->setAutoDefault(false);
    return button;
}

QGroupBox* MakeGroupBox(QWidget* parent, const char* name, const QString& title, QRect geometry) {
    auto* box = new QGroupBox(title, parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(geometry);
    return box;
}

QFrame* MakeBevel(QWidget* parent, const char* name, QRect geometry) {
    auto* bevel = new QFrame(parent);
    bevel->setObjectName(QString::fromLatin1(name));
    bevel->setGeometry(geometry);
    bevel->setFrameShape(QFrame::Box);
    bevel->setFrameShadow(QFrame::Sunken);
    bevel->setAttribute(Qt::WA_TransparentForMouseEvents);
    bevel->lower();
    return bevel;
}

QComboBox* MakeList(QWidget* parent, const char* name, const QStringList& items, QRect geometry) {
    auto* list = new QComboBox(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setGeometry(geometry);
    list->setEditable(false);
    list->addItems(items);
    list->setCurrentIndex(0);
    return list;
}

QStringList FlaskSizeItems() {
    return {QStringLiteral("None"),  QStringLiteral("5 ml"),  QStringLiteral("10 ml"),
            QStringLiteral("25 ml"), QStringLiteral("50 ml"), QStringLiteral("100 ml")};
}

QStringList PipetteItems() {
    QStringList items{QStringLiteral("None")};
    for (int microlitres = 25; microlitres <= 200; microlitres += 25)
        items << QString::number(microlitres) + QStringLiteral(" µl");
    return items;
}

namespace {

QByteArray ControlName(const char* kind, char letter, int number) {
    return QByteArray(kind) + letter + QByteArray::number(number);
}

}  // namespace

ChoiceGroup MakeChoiceGroup(QWidget* parent, char letter, const QString& title, QRect geometry,
                            const QStringList& items) {
    ChoiceGroup group;
    group.box =
        MakeGroupBox(parent, ("GroupBox" + QByteArray(1, letter)).constData(), title, geometry);
    group.list = MakeList(group.box, ControlName("ComboBox", letter, 1).constData(), items,
                          QRect(20, 26, 144, 23));
    group.ok = MakeButton(group.box, ControlName("Button", letter, 1).constData(),
                          QStringLiteral("OK"), QRect(54, geometry.height() - 36, 75, 25));
    return group;
}

DosingGroup MakeDosingGroup(QWidget* parent, char letter, const QString& title, QRect geometry,
                            const QString& addText, const QString& readOut, bool readOutShown) {
    DosingGroup group;
    group.box =
        MakeGroupBox(parent, ("GroupBox" + QByteArray(1, letter)).constData(), title, geometry);
    group.add = MakeButton(group.box, ControlName("Button", letter, 1).constData(), addText,
                           QRect(10, 24, 80, 25));
    group.stop = MakeButton(group.box, ControlName("Button", letter, 2).constData(),
                            QStringLiteral("Stop"), QRect(96, 24, 75, 25));
    const int okTop = geometry.height() - 36;
    // A shown read-out sits between the buttons; a hidden one under its Stop button.
    const QRect readOutPlace =
        readOutShown ? QRect(12, 24 + 25 + (okTop - 49 - 17) / 2, 160, 17) : QRect(96, 52, 84, 15);
    group.readOut =
        MakeLabel(group.box, ControlName("Label", letter, 1).constData(), readOut, readOutPlace);
    group.readOut->setAutoFillBackground(true);
    QPalette aqua = group.readOut->palette();
    aqua.setColor(QPalette::Window, Aqua);
    group.readOut->setPalette(aqua);
    group.readOut->setVisible(readOutShown);
    group.ok = MakeButton(group.box, ControlName("Button", letter, 3).constData(),
                          QStringLiteral("OK"), QRect(54, okTop, 75, 25));
    return group;
}

QSlider* MakeSpeedSlider(QWidget* parent, QPoint slow, QPoint fast) {
    auto* slider = new QSlider(Qt::Horizontal, parent);
    slider->setObjectName(QStringLiteral("TrackBar1"));
    slider->setGeometry(234, 434, 151, 25);
    slider->setRange(0, 10);
    slider->setSingleStep(1);
    slider->setPageStep(1);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setTickInterval(1);
    slider->setValue(0);
    PlaceLabel(parent, QStringLiteral("Slow"), slow.x(), slow.y())
        ->setObjectName(QStringLiteral("Label3"));
    PlaceLabel(parent, QStringLiteral("Fast"), fast.x(), fast.y())
        ->setObjectName(QStringLiteral("Label4"));
    return slider;
}

MainButtons MakeMainButtons(QWidget* parent) {
    MainButtons buttons;
    buttons.restart =
        MakeButton(parent, "ButtonM1", QStringLiteral("Restart"), QRect(25, 448, 75, 25));
    buttons.repeat =
        MakeButton(parent, "ButtonM2", QStringLiteral("Repeat"), QRect(134, 448, 75, 25));
    buttons.back =
        MakeButton(parent, "ButtonM3", QStringLiteral("Return"), QRect(416, 448, 75, 25));
    buttons.saveAndReturn =
        MakeButton(parent, "ButtonM4", QStringLiteral("Save and Return"), QRect(498, 447, 100, 25));
    return buttons;
}

void SelectStoredItem(QComboBox* list, std::int32_t index) {
    list->setCurrentIndex(index >= 0 && index < list->count() ? index : 0);
}

std::int32_t CurrentMeasurementOf(std::int32_t m) {
    return PerMaterial<std::int32_t>::contains(m) ? SessionRecord.CurrentMeasurement[m] : 0;
}

QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace pelmora
