// What a screen reader needs beyond what Qt gives each control by itself. Qt names a
// button or a check box by its caption; an edit, a list or a slider has no caption of
// its own, and takes the text of a label that is its buddy. A caption such as "OK",
// "Stop" or "Fast" does not say what it is for: the group box around it does, and
// becomes its description. The drawn pictures read as pictures, the screens as windows,
// the panels inside a screen as panels. A reading that changes while the focus stays on
// the button the student pressed (a cursor step, the balance, the level in the flask) is
// announced.
#pragma once

#include <QString>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace pelmora {

// `label` is the caption of `control`: its text is the control's accessible name.
void Caption(QLabel* label, QWidget* control);

// A new label with `text` ("&Filter:") that is the caption of `control`, for windows
// whose controls have no caption in a form yet: the control's name is the text without
// its accelerator and colon, and a spin box's edit, which takes the focus in the spin
// box's place, is named too.
QLabel* CaptionFor(const QString& text, QWidget* control);

// Describes every control of `form` that takes the focus and stands in a group box
// by the group's title, unless the control has a description already or its name
// is that title.
void DescribeControlsByGroup(QWidget* form);

// `picture` is read as a picture (not as an empty panel) with this name; its
// description says what it shows and follows the picture.
void MakePicture(QWidget* picture, const QString& name);

// `screen`, a top-level window, is read as a window named by its title.
void MakeScreenWindow(QWidget* screen);

// `edit` takes a password: it shows stars, and a screen reader learns that it is a
// password field and nothing of what is typed into it (no characters, no echo of the
// keys, no text to read back).
void MakePasswordEdit(QLineEdit* edit);

// `list` reads with its chosen item as its value (and its text), and tells the new
// item whenever the choice changes, by the arrow keys or by the program.
void SayChoiceWhenChanged(QComboBox* list);

// A button whose caption is padded with blanks (" Ultraviolet") is read without them.
void NameButtonsWithoutPadding(QWidget* form);
// Says `text` to a screen reader once, wherever the focus is: the text is shown to
// assistive technology as a notification in a status bar of `from`'s window, neither of
// which is ever shown on the screen. Orca speaks such a notification as it appears, by
// its text alone; it speaks no change of a control that lacks the focus.
void Announce(QWidget* from, const QString& text);

// Called with every announcement, for tests; an empty function stops the calls.
void SetAnnouncementObserver(std::function<void(QWidget* from, const QString& text)> observer);

}  // namespace pelmora
