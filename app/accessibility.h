// What a screen reader needs beyond what Qt gives each control by itself. Qt names a
// button or a check box by its caption; an edit, a list or a slider has no caption of
// its own, and takes the text of a label that is its buddy. A caption such as "OK",
// "Stop" or "Fast" does not say what it is for: the group box around it does, and
// becomes its description. The drawn pictures read as pictures, the screens as windows.
#pragma once

#include <QString>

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

}  // namespace pelmora
