// What a screen reader needs beyond what Qt gives each control by itself. Qt names a
// button or a check box by its caption; an edit, a list or a slider has no caption of
// its own, and takes the text of a label that is its buddy. A caption such as "OK",
// "Stop" or "Fast" does not say what it is for: the group box around it does, and
// becomes its description. The drawn pictures read as pictures, the screens as windows.
// A reading that changes while the focus stays on the button the student pressed (a
// cursor step, the balance, the level in the flask) is announced.
#pragma once

#include <QString>
#include <functional>

class QLabel;
class QWidget;

namespace pelmora {

// `label` is the caption of `control`: its text is the control's accessible name.
void Caption(QLabel* label, QWidget* control);

// Describes every control of `form` that takes the focus and stands in a group box
// by the group's title, unless the control has a description already or its name
// is that title.
void DescribeControlsByGroup(QWidget* form);

// `picture` is read as a picture (not as an empty panel) with this name; its
// description says what it shows and follows the picture.
void MakePicture(QWidget* picture, const QString& name);

// `screen`, a top-level window, is read as a window named by its title.
void MakeScreenWindow(QWidget* screen);

// Says `text` to a screen reader once, wherever the focus is: the text is shown to
// assistive technology as a notification in a status bar of `from`'s window, neither of
// which is ever shown on the screen. Orca speaks such a notification as it appears, by
// its text alone; it speaks no change of a control that lacks the focus.
void Announce(QWidget* from, const QString& text);

// Called with every announcement, for tests; an empty function stops the calls.
void SetAnnouncementObserver(std::function<void(QWidget* from, const QString& text)> observer);

}  // namespace pelmora
