// The controls both preparation screens build alike: labels, buttons, group boxes and
// lists placed by name, the flask and pipette lists, the choice and dosing groups, the
// speed slider and the row of main buttons.
#pragma once

#include <QRect>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <string_view>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QSlider;
class QWidget;

namespace pelmora {

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QRect geometry);
// The material and solution titles: red bold Arial 16 px.
QLabel* MakeTitleLabel(QWidget* parent, const char* name, const QString& text, QPoint at);
QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text, QRect geometry);
QGroupBox* MakeGroupBox(QWidget* parent, const char* name, const QString& title, QRect geometry);
QFrame* MakeBevel(QWidget* parent, const char* name, QRect geometry);
// A drop-down list that cannot be typed into, with item 0 selected.
QComboBox* MakeList(QWidget* parent, const char* name, const QStringList& items, QRect geometry);

QStringList FlaskSizeItems();  // "None", "5 ml" .. "100 ml"
QStringList PipetteItems();    // "None", "25 µl" .. "200 µl"

// A group box with one list and its OK button (flask or pipette choice).
struct ChoiceGroup {
    QGroupBox* box = nullptr;
    QComboBox* list = nullptr;
    QPushButton* ok = nullptr;
};
ChoiceGroup MakeChoiceGroup(QWidget* parent, char letter, const QString& title, QRect geometry,
                            const QStringList& items);

// A group box with Add, Stop, a read-out and OK: Button<L>1, Button<L>2, Label<L>1,
// Button<L>3. The read-out of a fill is kept up to date but never shown.
struct DosingGroup {
    QGroupBox* box = nullptr;
    QPushButton* add = nullptr;
    QPushButton* stop = nullptr;
    QLabel* readOut = nullptr;
    QPushButton* ok = nullptr;
};
DosingGroup MakeDosingGroup(QWidget* parent, char letter, const QString& title, QRect geometry,
                            const QString& addText, const QString& readOut, bool readOutShown);

// TrackBar1 at 234, 434 (positions 0..10, one step per page) with Label3 "Slow" and
// Label4 "Fast" at the given places.
QSlider* MakeSpeedSlider(QWidget* parent, QPoint slow, QPoint fast);

// Restart, Repeat, Return and Save and Return along the bottom.
struct MainButtons {
    QPushButton* restart = nullptr;
    QPushButton* repeat = nullptr;
    QPushButton* back = nullptr;
    QPushButton* saveAndReturn = nullptr;
};
MainButtons MakeMainButtons(QWidget* parent);

// Selects a list item stored in the session file; a number the list does not hold
// (a damaged file) selects item 0, "None".
void SelectStoredItem(QComboBox* list, std::int32_t index);

// The measurement number selected for material m, or 0 for a material outside 1..5.
std::int32_t CurrentMeasurementOf(std::int32_t m);

QString ToQString(std::string_view text);

}  // namespace pelmora
