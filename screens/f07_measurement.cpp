// The measurement screen's controls and their wiring; what the handlers do is in the
// other f07_measurement_*.cpp files.
#include "screens/f07_measurement.h"

#include <QCheckBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <functional>

#include "app/accessibility.h"
#include "screens/f07_measurement_widgets.h"

namespace pelmora {
namespace {

// Qt places a group box's children from its outer corner; the positions of the
// screen's layout are measured from the area under the title.
QPoint InGroup(int left, int top) {
    // The Visible lamp's box, for example, is laid out at (6, 30) and so lands at (8, 44) from the
    // group's outer corner.
    return {left + 2, top + 14};
}

template <typename Widget>
Widget* Make(QWidget* parent, const char* name, QRect geometry) {
    // The parent owns the widget and deletes it, so callers keep plain pointers and never free
    // them.
    auto* widget = new Widget(parent);
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(geometry);
    return widget;
}

QLabel* MakeTitle(QWidget* parent, const char* name, QRect geometry, int pixels) {
    QLabel* label = MakeLabel(parent, name, TFRMME::tr("Sample"), geometry);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(ArialFont(pixels, true));
    SetTextColour(label, Qt::red);
    return label;
}

QFrame* MakePanel(QWidget* parent, const char* name, QRect geometry) {
    auto* panel = Make<QFrame>(parent, name, geometry);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    // A Qt child widget paints no background of its own by default; without this, the controls
    // under Panel2 would show through it.
    panel->setAutoFillBackground(true);
    return panel;
}

// An edit for a number, at most 16 characters long.
QLineEdit* MakeNumberEdit(QWidget* parent, const char* name, QRect geometry) {
    QLineEdit* edit = MakeEdit(parent, name, geometry);
    edit->setMaxLength(16);
    return edit;
}

// Leaving an edit runs its exit handler, as does Enter while typing in it. Leaving
// because another window became active (a message box) is not leaving the edit.
class ExitWatcher : public QObject {
public:
    // The edit is made the parent, so the watcher lives exactly as long as the edit it filters and
    // ConnectHandlers need not keep the pointer.
    ExitWatcher(QLineEdit* edit, std::function<void()> onExit)
        : QObject(edit), handler(std::move(onExit)) {
        edit->installEventFilter(this);
        // Enter leaves the focus in the edit, so the handler runs now and again when the edit is
        // left. Exit handlers must therefore bear being run twice on the same text.
        connect(edit, &QLineEdit::returnPressed, this, [this] { handler(); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            // Popups are excepted as well: opening the edit's own context menu takes the focus for
            // a moment, though the user is still editing. Tab, a mouse click elsewhere and other
            // reasons do run the handler.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                handler();
        }
        // The base class returns false, so the edit still receives the event after the handler has
        // run. Returning true would swallow it, and the edit would miss its own loss of focus.
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> handler;
};

QString HelpText() {
    // The adjacent literals join into one string, which is also the key its translation is looked
    // up by. Any change here, even of a blank or a line break, leaves the translation unmatched
    // until it is updated too.
    return TFRMME::tr(
        "Load Sample / Load Reference:\n"
        "\n"
        "These buttons allow you to place a cuvette containing liquid into the absorption "
        "spectrometer.\n"
        "In the case of \"Load Reference\" the cuvette contains the solvent, which in this "
        "experiment is\n"
        "toluene. In the case of \"Load Sample\", the solution prepared in the solution "
        "preparation stage\n"
        "is loaded.\n"
        "\n"
        "Wavelength Scan:\n"
        "\n"
        "This allows you to measure the absorption spectrum of the loaded cuvette. If a "
        "reference\n"
        "solution is measured, this will be subtracted from subsequent sample measurements to "
        "correct\n"
        "for the cuvette and solvent absorbance. Otherwise the reference absorbance values will "
        "be zero,\n"
        "which is equivalent to using air as a reference.\n"
        "\n"
        "Single Wavelength:\n"
        "\n"
        "This allows you to monitor a single wavelength and  examine the absorbance and the "
        "transmittance.\n"
        "You can select different integaration times to improve the precision of the "
        "measurements.");
}

}  // namespace

TFRMME::TFRMME() : ScreenForm(TFRMME::tr("Quarv - Pelmora - Measurement"), ScreenStyle{}) {
    BuildLoadPanel();
    BuildInstrumentControls();
    BuildScanPanel();
    UseHandCursors(false);
    // Set after the screen-wide cursor call, so that call cannot override these three. The casts
    // give the braced list a single element type, which the loop needs.
    for (QWidget* w : {static_cast<QWidget*>(EditT1), static_cast<QWidget*>(EditC1),
                       static_cast<QWidget*>(UpDown1)})
        w->setCursor(Qt::PointingHandCursor);
    // Connected only after the build. The build checks the Fast and Absorbance buttons, which
    // emits toggled; with the handlers already attached, the mode handler would run on a
    // half-built screen.
    ConnectHandlers();
    ExplainControls();

    // The instrument's clock runs for the whole program: it moves the cell temperature
    // and reveals a running scan.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // In milliseconds, so Timer1Timer runs about ten times a second whether or not a scan is in
    // progress.
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    Timer1->start();
}

void TFRMME::FormClose() {
    // Undoes the start in the constructor: without ticks, both the cell temperature and a running
    // scan stand still.
    Timer1->stop();
}

void TFRMME::BuildLoadPanel() {
    // The title spans the full 620 pixels so that its text is centred on the screen. It is created
    // before the four buttons on the same line because later siblings lie on top; made after them,
    // it would cover them and take their clicks.
    LabelM1 = MakeTitle(this, "LabelM1", QRect(0, 8, 620, 25), 16);
    ButtonT1 = MakeButton(this, "ButtonT1", TFRMME::tr("Load Sample"), {9, 8, 100, 25});
    ButtonT2 = MakeButton(this, "ButtonT2", TFRMME::tr("Load Reference"), {112, 8, 100, 25});
    ButtonT3 = MakeButton(this, "ButtonT3", TFRMME::tr("Wavelength Scan"), {406, 8, 100, 25});
    ButtonT4 = MakeButton(this, "ButtonT4", TFRMME::tr("Single Wavelength"), {512, 8, 100, 25});
    Panel1 = MakePanel(this, "Panel1", {8, 40, 604, 350});
    Label5 = MakeTextBlock(Panel1, "Label5", HelpText(), {10, 10});
}

void TFRMME::BuildInstrumentControls() {
    CheckGroup1 = MakeGroupBox(this, "CheckGroup1", TFRMME::tr("Lamps On/Off"), {9, 400, 100, 73});
    CheckBoxL1 = Make<QCheckBox>(CheckGroup1, "CheckBoxL1", {InGroup(6, 6), QSize(90, 20)});
    CheckBoxL1->setText(TFRMME::tr(" Ultraviolet"));
    CheckBoxL2 = Make<QCheckBox>(CheckGroup1, "CheckBoxL2", {InGroup(6, 30), QSize(90, 20)});
    CheckBoxL2->setText(TFRMME::tr(" Visible"));

    GroupBox1 =
        MakeGroupBox(this, "GroupBox1", TFRMME::tr("Temperature Control"), {131, 400, 189, 73});
    LabelT1 = MakeLabel(GroupBox1, "LabelT1", TFRMME::tr("Target"), InGroup(11, 11));
    EditT1 = MakeNumberEdit(GroupBox1, "EditT1", {InGroup(63, 8), QSize(40, 21)});
    // Agrees with the initial Temperature of 2000, which counts hundredths of a degree: 2000 / 100
    // = 20.
    LabelT2 = MakeLabel(GroupBox1, "LabelT2", TFRMME::tr("DegC = 20"), InGroup(115, 11));
    LabelT2->resize(70, LabelT2->height());  // room for "DegC: 20.1"
    LabelT3 = MakeLabel(GroupBox1, "LabelT3", TFRMME::tr("Min: 10    Max: 30"), InGroup(11, 35));
    ShapeT1 = Make<IndicatorShape>(GroupBox1, "ShapeT1", {InGroup(130, 22), QSize(15, 29)});
    ShapeT1->SetBrushColor(QColor(0, 128, 0));

    ButtonM1 = MakeButton(this, "ButtonM1", TFRMME::tr("Restart"), {532, 414, 80, 25});
    ButtonM2 = MakeButton(this, "ButtonM2", TFRMME::tr("Return"), {532, 448, 80, 25});
}

void TFRMME::BuildScanPanel() {
    // Created last so that, when shown, it lies over everything above the footer.
    Panel2 = MakePanel(this, "Panel2", {0, 0, 620, 480});
    // Hiding the panel is enough for everything built into it below, since children are shown and
    // hidden with their parent.
    Panel2->hide();
    Label3 = MakeTitle(Panel2, "Label3", QRect(1, 1, 618, 20), 13);
    BuildScanControls(Panel2);
    BuildCursorControls(Panel2);
    ButtonS1 = MakeButton(Panel2, "ButtonS1", TFRMME::tr("Scan"), {514, 4, 100, 25});
    ButtonS2 = MakeButton(Panel2, "ButtonS2", TFRMME::tr("Return"), {514, 39, 100, 25});
    ButtonS3 = MakeButton(Panel2, "ButtonS3", TFRMME::tr("Save and Return"), {514, 73, 100, 25});
    // The plot begins at 101, just under the control groups, which end at 4 + 94 = 98. It reaches
    // to 3 + 615 = 618 and 101 + 377 = 478, inside the 620 by 480 panel and its raised edge.
    PaintBox1 = Make<SpectrumPaintBox>(Panel2, "PaintBox1", {3, 101, 615, 377});
    // Panel1 is not among them: the handlers show and hide it themselves.
    CoveredByPanel2 = {LabelM1,     ButtonT1,  ButtonT2, ButtonT3, ButtonT4,
                       CheckGroup1, GroupBox1, ButtonM1, ButtonM2};
}

void TFRMME::BuildScanControls(QWidget* panel) {
    GroupBox2 = MakeGroupBox(panel, "GroupBox2", TFRMME::tr("Wavelength Scan Control (nm)"),
                             {8, 4, 167, 94});
    EditW1 = MakeNumberEdit(GroupBox2, "EditW1", {InGroup(5, 10), QSize(40, 21)});
    Label1 = MakeLabel(GroupBox2, "Label1", TFRMME::tr("nm  to"), InGroup(50, 14));
    EditW2 = MakeNumberEdit(GroupBox2, "EditW2", {InGroup(93, 10), QSize(40, 21)});
    Label2 = MakeLabel(GroupBox2, "Label2", TFRMME::tr("nm."), InGroup(138, 14));
    Label6 =
        MakeTextBlock(GroupBox2, "Label6",
                      TFRMME::tr("Wavelength scan range\nMin = 200,  Max = 800."), InGroup(5, 40));

    // Qt makes radio buttons with the same parent exclude each other. Speed and mode therefore
    // need a group box each; placed directly on the panel, all five would form one choice, and
    // picking a mode would clear the speed.
    RadioGroup1 = MakeGroupBox(panel, "RadioGroup1", TFRMME::tr("Scan Speed"), {182, 20, 220, 38});
    RadioButtonS1 =
        Make<QRadioButton>(RadioGroup1, "RadioButtonS1", {InGroup(6, 2), QSize(66, 18)});
    RadioButtonS1->setText(TFRMME::tr("Fast"));
    RadioButtonS1->setChecked(true);
    RadioButtonS2 =
        Make<QRadioButton>(RadioGroup1, "RadioButtonS2", {InGroup(78, 2), QSize(66, 18)});
    RadioButtonS2->setText(TFRMME::tr("Medium"));
    RadioButtonS3 =
        Make<QRadioButton>(RadioGroup1, "RadioButtonS3", {InGroup(150, 2), QSize(62, 18)});
    RadioButtonS3->setText(TFRMME::tr("Slow"));

    RadioGroup2 =
        MakeGroupBox(panel, "RadioGroup2", TFRMME::tr("Measurement Mode"), {182, 60, 220, 38});
    RadioButtonM1 =
        Make<QRadioButton>(RadioGroup2, "RadioButtonM1", {InGroup(6, 2), QSize(100, 18)});
    RadioButtonM1->setText(TFRMME::tr("Absorbance"));
    RadioButtonM1->setChecked(true);
    RadioButtonM2 =
        Make<QRadioButton>(RadioGroup2, "RadioButtonM2", {InGroup(112, 2), QSize(100, 18)});
    RadioButtonM2->setText(TFRMME::tr("Transmittance"));
}

void TFRMME::BuildCursorControls(QWidget* panel) {
    GroupBox3 = MakeGroupBox(panel, "GroupBox3", TFRMME::tr("Cursor (nm)"), {409, 4, 96, 94});
    EditC1 = MakeNumberEdit(GroupBox3, "EditC1", {InGroup(6, 10), QSize(40, 21)});
    UpDown1 = Make<UpDownControl>(GroupBox3, "UpDown1", {InGroup(50, 10), QSize(38, 21)});
    // The first text comes from the same function that writes the readings, so its number format
    // follows the screens' language from the start.
    LabelC1 = MakeLabel(GroupBox3, "LabelC1", AbsorbanceReadOut(0.0F), InGroup(12, 41));
    LabelC2 = MakeLabel(GroupBox3, "LabelC2", TransmittanceReadOut(0.0F), InGroup(12, 59));
    for (QLabel* readout : {LabelC1, LabelC2})
        readout->resize(80, readout->height());  // room for a value of 6.0000 or more
}

// The range edits are followed by their units ("nm  to", "nm."), the cursor's arrows
// have no caption at all, and the plot is a picture.
void TFRMME::ExplainControls() {
    EditW1->setAccessibleName(TFRMME::tr("Scan from (nm)"));
    EditW2->setAccessibleName(TFRMME::tr("Scan to (nm)"));
    Caption(LabelT1, EditT1);
    // The limits stand beside the edit; a typed value outside them is held to them.
    EditT1->setAccessibleDescription(LabelT3->text());
    UpDown1->LeftArrow->setAccessibleName(TFRMME::tr("Cursor down 0.5 nm"));
    UpDown1->RightArrow->setAccessibleName(TFRMME::tr("Cursor up 0.5 nm"));
    MakePicture(PaintBox1, TFRMME::tr("Spectrum plot"));
    // These two calls work on the whole screen, so they stand last, after the controls exist and
    // the names above are set.
    NameButtonsWithoutPadding(this);
    DescribeControlsByGroup(this);
}

void TFRMME::ConnectHandlers() {
    auto onClick = [this](QPushButton* button, void (TFRMME::*handler)()) {
        // The inner lambda drops the checked flag that clicked carries, so the handlers can take
        // no arguments. With the screen as context, the connection ends when the screen is
        // destroyed.
        connect(button, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
    };
    onClick(ButtonT1, &TFRMME::ButtonT1Click);
    onClick(ButtonT2, &TFRMME::ButtonT2Click);
    onClick(ButtonT3, &TFRMME::ButtonT3Click);
    onClick(ButtonT4, &TFRMME::ButtonT4Click);
    onClick(ButtonM1, &TFRMME::ButtonM1Click);
    onClick(ButtonM2, &TFRMME::ButtonM2Click);
    onClick(ButtonS1, &TFRMME::ButtonS1Click);
    onClick(ButtonS2, &TFRMME::ButtonS2Click);
    onClick(ButtonS3, &TFRMME::ButtonS3Click);

    new ExitWatcher(EditW1, [this] { EditW1Exit(); });
    new ExitWatcher(EditW2, [this] { EditW2Exit(); });
    new ExitWatcher(EditC1, [this] { EditC1Exit(); });
    new ExitWatcher(EditT1, [this] { EditT1Exit(); });

    // One change of mode emits toggled twice, from the button that loses the check and from the
    // one that gains it, so both handlers run. The lambdas drop the new state; a handler that
    // needs it has to ask the buttons.
    connect(RadioButtonM1, &QRadioButton::toggled, this, [this] { RadioButtonM1Change(); });
    connect(RadioButtonM2, &QRadioButton::toggled, this, [this] { RadioButtonM2Change(); });
    // The two custom widgets report through callback members instead of signals, so assigning
    // another function later replaces this one rather than adding a second receiver.
    UpDown1->onClick = [this] { UpDown1Click(); };
    UpDown1->StepOnUpDownKeysOf(EditC1);
    PaintBox1->onClick = [this](int x) { PaintBox1Click(x); };
    // The first drawing waits until the plot is first painted, because Panel2 is still hidden
    // while the constructor runs.
    PaintBox1->onFirstPaint = [this] { DrawSpectrum(); };
}

}  // namespace pelmora
