// What every screen of the program shares: the fixed 620 x 500 window, the aqua
// background, the font, the empty footer, the hand-point cursors and the close rule.
#pragma once

#include <QColor>
#include <QLabel>
#include <QPoint>
#include <QRect>
#include <QStringList>
#include <QWidget>
#include <initializer_list>

class QComboBox;
class QFrame;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace pelmora {

inline const QColor Aqua{0, 255, 255};
// The text of a disabled label, group title, check box or edit: plainly grey beside the
// black of enabled text, yet 5:1 against aqua, so a view of stored work stays readable.
inline const QColor DisabledText{96, 96, 96};
// Gives `control` the readable grey for its disabled text in every text role, for
// controls that are read while disabled (stored choices, step and export boxes).
void UseReadableDisabledText(QWidget* control);

struct ScreenStyle {
    QColor background = Aqua;
    bool footer = true;
    bool staysOnTop = false;
};

class ScreenForm : public QWidget {
    Q_OBJECT

public:
    ScreenForm(const QString& caption, ScreenStyle style);

    // The enter routine: reset the controls, then load them from the session record
    // and the shared variables. Screens without one keep this empty default.
    virtual void EnterScreen() {}

    QLineEdit* EditFooter = nullptr;

protected:
    // Anything a screen must stop before the program ends (its dosing timer).
    virtual void FormClose() {}
    void closeEvent(QCloseEvent* event) override;

    // Gives buttons, check boxes, radio buttons, lists and sliders the hand-point
    // cursor, and edits too when asked; the footer keeps the arrow.
    void UseHandCursors(bool onEditsToo);
};

// Sets the keyboard tab order to the order of the list.
void SetTabOrder(std::initializer_list<QWidget*> controls);

// A label with the given text, its top-left corner at (left, top), sized to its text.
QLabel* PlaceLabel(QWidget* parent, const QString& text, int left, int top);

// The builders of the screens' controls. Each control carries `name` as its
// objectName, the name the program and its tests know it by, and is placed exactly.

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QRect geometry);
// Its top-left corner at `topLeft`, sized to its text.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QPoint topLeft);

// A label for text of several lines, set at Tahoma's own line pitch (13 px at 11 px).
// The free stand-in for Tahoma sets its lines 3 px closer, so close that a descender
// touches the capital below it. Word wrap and horizontal alignment work as on any
// label; the text starts at the top.
class TextBlockLabel : public QLabel {
public:
    TextBlockLabel(const QString& text, QWidget* parent);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;
    int LinePitch() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Lays the lines out `width` wide, drawing them when given a painter; returns the
    // size they take.
    QSize LayOut(int width, QPainter* painter) const;
};

QLabel* MakeTextBlock(QWidget* parent, const char* name, const QString& text, QRect geometry);
// Its top-left corner at `topLeft`, sized to its text.
QLabel* MakeTextBlock(QWidget* parent, const char* name, const QString& text, QPoint topLeft);
// A button that Enter never presses of its own accord.
QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text, QRect geometry);
// A sunken box framing a block of controls.
QFrame* MakeBevel(QWidget* parent, const char* name, QRect geometry);
QLineEdit* MakeEdit(QWidget* parent, const char* name, QRect geometry);
// A drop-down list that cannot be typed into, with item 0 selected.
QComboBox* MakeList(QWidget* parent, const char* name, const QStringList& items, QRect geometry);
QGroupBox* MakeGroupBox(QWidget* parent, const char* name, const QString& title, QRect geometry);

// Gives a control's text a colour of its own, enabled or not.
void SetTextColour(QWidget* control, const QColor& colour);

// Makes Tahoma available where the system has the free metric-compatible copy that
// Wine ships but fontconfig does not list. Run once before the first screen is made.
void RegisterScreenFonts();

// The program's font: Tahoma (or the nearest sans-serif there is) at `pixels` high.
QFont ScreenFont(int pixels, bool bold = false);
QFont ArialFont(int pixels, bool bold);
QFont CourierFont(int pixels, bool bold);

}  // namespace pelmora
