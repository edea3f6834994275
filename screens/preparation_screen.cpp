/*
 * Runs the steps that preparation screens share: choose a flask, weigh the solid, fill with
 * solvent, then save. PreparationStep says which step is open, and the click handlers move it on
 * once a choice or an amount passes its check. Choices and fills are registered per step in two
 * lists, so that drawing, Repeat and the timer can look up the current one instead of knowing each
 * screen's steps. While something is being dosed, Timer1 adds to the current amount, updates its
 * read-out and redraws the flask. Steps found in neither list go to hooks that the particular
 * screen supplies.
 */
#include "screens/preparation_screen.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <vector>

#include "app/accessibility.h"
#include "app/common.h"
#include "app/local_numbers.h"
#include "model/dosing.h"
#include "model/random.h"

namespace pelmora {
// The order matters: index 0 means no flask, which AcceptChoice refuses, and the fill check is
// given the index and not the text.
QStringList FlaskSizeItems() {
    // "None" twice with a word of whose: a language agrees it with the flask or the
    // pipette, whose genders differ in Spanish and German.
    return {PreparationScreen::tr("None", "no flask"),
            QStringLiteral("5 ml"),
            QStringLiteral("10 ml"),
            QStringLiteral("25 ml"),
            QStringLiteral("50 ml"),
            QStringLiteral("100 ml")};
}

QStringList PipetteItems() {
    QStringList items{PreparationScreen::tr("None", "no pipette")};
    // Item i stands for 25 x i microlitres, so item 3 is 75 µl and item 8 is 200 µl; item 0 is
    // none.
    for (int microlitres = 25; microlitres <= 200; microlitres += 25)
        items << QString::number(microlitres) + QStringLiteral(" µl");
    return items;
}

namespace {

// Builds the names by which controls are known: "Button", 'C' and 2 give ButtonC2.
QByteArray ControlName(const char* kind, char letter, int number) {
    return QByteArray(kind) + letter + QByteArray::number(number);
}

// GroupBox<L>, and Button<L><n> inside it.
QGroupBox* LetteredGroup(QWidget* parent, char letter, const QString& title, QRect geometry) {
    // The temporary byte array lives until the call returns, so the pointer into it is valid for
    // the whole call.
    return MakeGroupBox(parent, ("GroupBox" + QByteArray(1, letter)).constData(), title, geometry);
}

QPushButton* GroupButton(QGroupBox* box, char letter, int number, const QString& text,
                         QRect geometry) {
    return MakeButton(box, ControlName("Button", letter, number).constData(), text, geometry);
}

// The material and solution titles: red bold Arial 16 px.
QLabel* MakeTitleLabel(QWidget* parent, const char* name, const QString& text, QPoint at) {
    QLabel* label = MakeLabel(parent, name, text, QRect(at, QSize(170, 20)));
    label->setFont(ArialFont(16, true));
    SetTextColour(label, Qt::red);
    return label;
}

// The frame of a column, behind everything in it; clicks pass through it.
QFrame* MakeColumnBevel(QWidget* parent, const char* name, QRect geometry) {
    QFrame* bevel = MakeBevel(parent, name, geometry);
    bevel->setAttribute(Qt::WA_TransparentForMouseEvents);
    bevel->lower();
    return bevel;
}

// TrackBar1 at 234, 434 (positions 0..10, one step per page) with Label3 "Slow" and
// Label4 "Fast" at the given places.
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
    // "Slow" and "Fast" mark its ends; neither says what the slider sets.
    slider->setAccessibleName(PreparationScreen::tr("Dosing speed"));
    slider->setAccessibleDescription(PreparationScreen::tr("Slow to Fast"));
    MakeLabel(parent, "Label3", PreparationScreen::tr("Slow"), slow);
    MakeLabel(parent, "Label4", PreparationScreen::tr("Fast"), fast);
    return slider;
}

// The control of `group` that Tab reaches first: where a step begins.
QWidget* FirstControlIn(QGroupBox* group) {
    // The focus chain is a ring, so the walk ends when it comes back to the group. The group must
    // be enabled beforehand, since a control in a disabled group counts as disabled too. Asking
    // isHidden and not isVisible lets this work before the form is on screen. With no control to
    // offer, the group itself is returned.
    for (QWidget* w = group->nextInFocusChain(); w != nullptr && w != group;
         w = w->nextInFocusChain()) {
        if (group->isAncestorOf(w) && w->isEnabled() && !w->isHidden() &&
            (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus)
            return w;
    }
    return group;
}

}  // namespace

ChoiceGroup MakeChoiceGroup(QWidget* parent, char letter, const QString& title, QRect geometry,
                            const QStringList& items) {
    ChoiceGroup group;
    group.box = LetteredGroup(parent, letter, title, geometry);
    group.list = MakeList(group.box, ControlName("ComboBox", letter, 1).constData(), items,
                          QRect(20, 26, 144, 23));
    group.ok = GroupButton(group.box, letter, 1, PreparationScreen::tr("OK"),
                           QRect(54, geometry.height() - 36, 75, 25));
    return group;
}

DosingGroup MakeDosingGroup(QWidget* parent, char letter, const QString& title, QRect geometry,
                            const QString& addText, const QString& readOut, bool readOutShown) {
    DosingGroup group;
    group.box = LetteredGroup(parent, letter, title, geometry);
    group.add = GroupButton(group.box, letter, 1, addText, QRect(10, 24, 80, 25));
    group.stop =
        GroupButton(group.box, letter, 2, PreparationScreen::tr("Stop"), QRect(96, 24, 75, 25));
    // The OK button keeps 36 pixels from the bottom whatever the height. In a group 120 high it
    // starts at 84; the upper buttons end at 49, so a shown read-out 17 high starts at 49 + 18 / 2
    // = 58, with 9 pixels free on either side.
    const int okTop = geometry.height() - 36;
    // A shown read-out sits between the buttons; a hidden one under its Stop button.
    const QRect readOutPlace =
        readOutShown ? QRect(12, 24 + 25 + (okTop - 49 - 17) / 2, 160, 17) : QRect(96, 52, 84, 15);
    group.readOut =
        MakeLabel(group.box, ControlName("Label", letter, 1).constData(), readOut, readOutPlace);
    // A label normally leaves its background unpainted; the Window colour set below shows only
    // with this on.
    group.readOut->setAutoFillBackground(true);
    QPalette aqua = group.readOut->palette();
    aqua.setColor(QPalette::Window, Aqua);
    group.readOut->setPalette(aqua);
    group.readOut->setVisible(readOutShown);
    group.ok =
        GroupButton(group.box, letter, 3, PreparationScreen::tr("OK"), QRect(54, okTop, 75, 25));
    return group;
}

// The read-out is made but hidden: the level is to be judged from the picture, while the code can
// go on updating the text.
DosingGroup MakeFillGroup(QWidget* parent, char letter, const QString& title, QRect geometry) {
    return MakeDosingGroup(parent, letter, title, geometry, PreparationScreen::tr("Add solvent"),
                           VolumeReadOut(0.0F), false);
}

void SelectStoredItem(QComboBox* list, std::int32_t index) {
    // A stored index that does not fit the list falls back to the first entry: 9 in a list of six
    // selects item 0, and so does -1.
    list->setCurrentIndex(index >= 0 && index < list->count() ? index : 0);
}

// Checks the range before indexing the session record; a material outside it gives 0.
std::int32_t CurrentMeasurementOf(std::int32_t m) {
    return PerMaterial<std::int32_t>::contains(m) ? SessionRecord.CurrentMeasurement[m] : 0;
}

bool IsMeasurement(std::int32_t n) {
    return PerMeasurement<float>::contains(n);
}

QString ToQString(std::string_view text) {
    // The length is passed along because a string_view need not end in a zero byte.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString WeightReadOut(float milligrams) {
    return PreparationScreen::tr("Weight = %1").arg(LocalNumber(ReadOutFigure(milligrams)));
}

QString VolumeReadOut(float levelPercent) {
    // Only %1 is replaced; the lone percent sign after it stays in the text.
    return PreparationScreen::tr("Volume = %1 %").arg(LocalNumber(ReadOutFigure(levelPercent)));
}

QString NoFlaskMessage() {
    return PreparationScreen::tr("You need to select a flask size.");
}

QString NoPipetteMessage() {
    return PreparationScreen::tr("You need to select a pipette volume.");
}

// --- The shared controls ----------------------------------------------------------

PreparationScreen::PreparationScreen(const PreparationLayout& layout)
    : ScreenForm(PreparationScreen::tr("Quarv - Pelmora - Solutions Preparation"), ScreenStyle{}),
      Flask(this, QPoint(234, 29)) {
    // These are second names for the widgets Flask made in the initialiser list; the form is their
    // parent and deletes them.
    Image1 = Flask.Image1;
    Shape1 = Flask.Shape1;
    // Has to come before the next step, which registers ComboBoxA1, and before the handlers are
    // connected, as it creates the controls both of them use.
    BuildSharedControls(layout);
    AddChoiceStep(1, ComboBoxA1);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // Ten ticks a second at most, because the handler restarts the timer only when its work is
    // done.
    Timer1->setInterval(100);
    ConnectSharedHandlers();
}

void PreparationScreen::BuildSharedControls(const PreparationLayout& layout) {
    Bevel1 = MakeColumnBevel(this, "Bevel1", QRect(12, 16, 210, 416));
    Bevel2 = MakeColumnBevel(this, "Bevel2", QRect(400, 16, 210, 416));
    Label1 =
        MakeTitleLabel(this, "Label1", PreparationScreen::tr("Material"), layout.materialTitle);
    Label2 = MakeTitleLabel(this, "Label2", layout.solutionText, layout.solutionTitle);

    const ChoiceGroup flask = MakeChoiceGroup(this, 'A', PreparationScreen::tr("Select Flask Size"),
                                              layout.flaskGroup, FlaskSizeItems());
    GroupBoxA = flask.box;
    ComboBoxA1 = flask.list;
    ButtonA1 = flask.ok;

    const DosingGroup weigh =
        MakeDosingGroup(this, 'B', PreparationScreen::tr("Weigh Solute (mg)"), layout.weighGroup,
                        PreparationScreen::tr("Add solute"), WeightReadOut(0.0F), true);
    GroupBoxB = weigh.box;
    ButtonB1 = weigh.add;
    ButtonB2 = weigh.stop;
    LabelB1 = weigh.readOut;
    ButtonB3 = weigh.ok;

    const DosingGroup fill = MakeFillGroup(this, 'C', layout.fillTitle, layout.fillGroup);
    GroupBoxC = fill.box;
    ButtonC1 = fill.add;
    ButtonC2 = fill.stop;
    LabelC1 = fill.readOut;
    ButtonC3 = fill.ok;

    TrackBar1 = MakeSpeedSlider(this, layout.slowLabel, layout.fastLabel);
    ButtonM1 =
        MakeButton(this, "ButtonM1", PreparationScreen::tr("Restart"), QRect(25, 448, 75, 25));
    ButtonM2 =
        MakeButton(this, "ButtonM2", PreparationScreen::tr("Repeat"), QRect(134, 448, 75, 25));
    ButtonM3 =
        MakeButton(this, "ButtonM3", PreparationScreen::tr("Return"), QRect(416, 448, 75, 25));
    ButtonM4 = MakeButton(this, "ButtonM4", PreparationScreen::tr("Save and Return"),
                          QRect(498, 447, 100, 25));
}

// The fill buttons of group C are left out; connecting them falls to the particular screen, whose
// fill steps have their own levels and rates.
void PreparationScreen::ConnectSharedHandlers() {
    OnClick(ButtonA1, &PreparationScreen::ButtonA1Click);
    OnClick(ButtonB1, &PreparationScreen::ButtonB1Click);
    OnClick(ButtonB2, &PreparationScreen::ButtonB2Click);
    OnClick(ButtonB3, &PreparationScreen::ButtonB3Click);
    OnClick(ButtonM1, &PreparationScreen::ButtonM1Click);
    OnClick(ButtonM2, &PreparationScreen::ButtonM2Click);
    OnClick(ButtonM3, &PreparationScreen::ButtonM3Click);
    OnClick(ButtonM4, &PreparationScreen::ButtonM4Click);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
}

// Links the controls in pairs into one tab order: the shared groups, then the screen's own
// controls, then the slider and the bottom buttons. Call it once the own controls exist. GoToStep
// depends on this order, since FirstControlIn takes the first usable control along it.
void PreparationScreen::FinishControls(std::initializer_list<QWidget*> own) {
    std::vector<QWidget*> order{ComboBoxA1, ButtonA1, ButtonB1, ButtonB2,
                                ButtonB3,   ButtonC1, ButtonC2, ButtonC3};
    order.insert(order.end(), own.begin(), own.end());
    order.insert(order.end(), {TrackBar1, ButtonM1, ButtonM2, ButtonM3, ButtonM4});
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    UseHandCursors(false);
    DescribeControlsByGroup(this);
}

void PreparationScreen::AddFillStep(std::int32_t step, float& level, float& rate, QLabel* readOut,
                                    const float* repeatFrom) {
    // Addresses are kept, not values, so that ticks and Repeat change the screen's own fields;
    // level and rate must live as long as the screen. A null repeatFrom makes Repeat start the
    // fill at 0.
    fills.push_back({step, &level, &rate, readOut, repeatFrom});
}

void PreparationScreen::AddChoiceStep(std::int32_t step, QComboBox* list) {
    choices.push_back({step, list});
    // Any registered list renames the flask when it changes, and NameFlask itself looks up the
    // list that holds the size.
    connect(list, &QComboBox::currentIndexChanged, this, [this] { NameFlask(); });
}

QComboBox* PreparationScreen::FlaskSizeList() const {
    return ComboBoxA1;
}

void PreparationScreen::NameFlask() {
    const QComboBox* list = FlaskSizeList();
    // Index 0 is "None" and -1 is no selection; both give an empty size, so the picture is named
    // without one.
    Flask.SetFlaskSize(list->currentIndex() > 0 ? list->currentText() : QString());
}

// Gives null when the step is not a fill, which callers use to tell the kinds of step apart. The
// pointer leads into the vector, so it must not be kept across a later AddFillStep.
const PreparationScreen::FillStep* PreparationScreen::FillIn(std::int32_t step) const {
    for (const FillStep& fill : fills) {
        if (fill.step == step)
            return &fill;
    }
    return nullptr;
}

QComboBox* PreparationScreen::ChoiceIn(std::int32_t step) const {
    for (const ChoiceStep& choice : choices) {
        if (choice.step == step)
            return choice.list;
    }
    return nullptr;
}

// --- Entering and resetting ----------------------------------------------------------

void PreparationScreen::ResetSharedControls() {
    // Stopped first, so that no tick writes to a read-out after it has been reset.
    Timer1->stop();
    // Direct children only, which takes in groups the particular screen has added. All are closed
    // here, so the caller has to open the one its first step needs.
    for (QGroupBox* box : findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly))
        box->setEnabled(false);
    for (const ChoiceStep& choice : choices)
        choice.list->setCurrentIndex(0);
    ButtonM1->setEnabled(true);
    ButtonM2->setEnabled(true);
    ButtonM3->setEnabled(true);
    // Stays off until AcceptLastFill has accepted the final level.
    ButtonM4->setEnabled(false);
    // Only the displayed figures go back to zero; the weight, the levels and the rates behind them
    // are not touched here and have to be reset by the caller.
    LabelB1->setText(WeightReadOut(0.0F));
    for (const FillStep& fill : fills)
        fill.readOut->setText(VolumeReadOut(0.0F));
    TrackBar1->setValue(0);
    Flask.HideHeap();
}

void PreparationScreen::ShowTitles(const QString& material, std::int32_t measurement) {
    Label1->setText(material);
    Label2->setText(PreparationScreen::tr("Solution - ") + LocalWhole(measurement));
}

// Leaves Return as the way out and gives it the focus. Save and Return is not changed here, so it
// stays off if ResetSharedControls ran before.
void PreparationScreen::ViewOnly() {
    ButtonM1->setEnabled(false);
    ButtonM2->setEnabled(false);
    ButtonM3->setEnabled(true);
    ButtonM3->setFocus();
}

void PreparationScreen::DrawFlask() {
    FlaskScene scene;
    scene.weighing = PreparationStep == 2;
    scene.soluteWeight = SoluteWeight;
    const FillStep* fill = FillIn(PreparationStep);
    // A step that is not a fill passes 0, which draws no liquid and leaves the heap alone. That is
    // how the solid stays in view after weighing until the first solvent covers it.
    scene.level = fill != nullptr ? *fill->level : 0.0F;
    Flask.DrawFlask(scene);
    NameFlask();
}

// --- Steps -------------------------------------------------------------------------

void PreparationScreen::AcceptChoice(QComboBox* list, const QString& missing, std::int32_t step,
                                     QGroupBox* done, QGroupBox* next) {
    // Item 0 is "None". The step and the groups stay as they are, so the student can choose again.
    if (list->currentIndex() == 0) {
        RefusalBox(missing, list);
        return;
    }
    GoToStep(step, done, next);
}

void PreparationScreen::GoToStep(std::int32_t step, QGroupBox* done, QGroupBox* next) {
    // Set before the redraw at the end, which picks the scene by this number. The slider goes back
    // to slow so that a new step does not begin at the speed of the last one.
    PreparationStep = step;
    TrackBar1->setValue(0);
    // The focus goes on to the next step before the finished one closes: a closing
    // group would hand it down the tab order, as far as Restart.
    next->setEnabled(true);
    FirstControlIn(next)->setFocus(Qt::OtherFocusReason);
    done->setEnabled(false);
    DrawFlask();
}

bool PreparationScreen::FillAccepted(float level, const QComboBox* flask, QGroupBox* group) {
    // The level is a percentage, so the check is also given the flask's index in the list; the
    // limit named in the message is a volume.
    if (FillCheckPasses(level, flask->currentIndex()))
        return true;
    RefusalBox(PreparationScreen::tr("You need more than 1.0 ml."), FirstControlIn(group));
    return false;
}

void PreparationScreen::AcceptLastFill(float& rate, float level, const QComboBox* flask,
                                       QGroupBox* done) {
    // Stopped before the check so that the level judged is the final one. After a refusal the
    // level is kept, and more solvent can be added to it.
    StopDosing(rate);
    if (!FillAccepted(level, flask, done))
        return;
    TrackBar1->setValue(0);
    ButtonM4->setEnabled(true);
    ButtonM4->setFocus(Qt::OtherFocusReason);
    done->setEnabled(false);
    // PreparationStep still names the last fill, so Repeat would reset its level while its group
    // is closed and Save and Return is open. Restart remains available.
    ButtonM2->setEnabled(false);
}

void PreparationScreen::StartDosing(float& rate, float nominal) {
    // Assigned, not added, so clicking twice does not double the flow; it only starts the timer's
    // interval afresh.
    rate = nominal;
    Timer1->start();
}

void PreparationScreen::StopDosing(float& rate) {
    Timer1->stop();
    // A rate above 0 also means that dosing is under way, as StopWeighing reads it, so stopping
    // the timer alone would not be enough.
    rate = 0.0F;
}

void PreparationScreen::ButtonA1Click() {
    AcceptChoice(ComboBoxA1, NoFlaskMessage(), 2, GroupBoxA, GroupBoxB);
}

void PreparationScreen::ButtonB1Click() {
    StartDosing(WeighRate, WeighRatePerTick);
}

void PreparationScreen::ButtonB2Click() {
    StopWeighing();
}

void PreparationScreen::ButtonB3Click() {
    // OK also works while solid is still falling, so the weight is fixed before it is checked. A
    // refusal keeps the weight and leads back to Add solute.
    StopWeighing();
    if (!WeightCheckPasses(SoluteWeight)) {
        RefusalBox(PreparationScreen::tr("You need more than 1.0 mg."), ButtonB1);
        return;
    }
    GoToStep(3, GroupBoxB, GroupBoxC);
}

// The balance settles when the solid stops: its reading is what the student weighed.
void PreparationScreen::StopWeighing() {
    // Read before StopDosing clears the rate. Pressing Stop and then OK announces the weight once,
    // because the second call finds nothing running.
    const bool running = WeighRate > 0.0F;
    StopDosing(WeighRate);
    if (running)
        Announce(LabelB1, LabelB1->text());
}

// --- Restart, Repeat, Return, Save and Return ---------------------------------------

void PreparationScreen::ButtonM1Click() {
    Timer1->stop();
    EnterScreen();
}

void PreparationScreen::ButtonM2Click() {
    Timer1->stop();
    // All rates are cleared, not just the current one, so that nothing goes on flowing when the
    // timer next starts.
    WeighRate = 0.0F;
    for (const FillStep& fill : fills)
        *fill.rate = 0.0F;
    StopOtherRates();
    // Only the current step is undone; results of earlier steps are kept. A registered choice goes
    // back to "None" and needs no redraw, because the change of index renames the flask by itself.
    if (QComboBox* list = ChoiceIn(PreparationStep)) {
        list->setCurrentIndex(0);
    } else if (PreparationStep == 2) {
        SoluteWeight = 0.0F;
        LabelB1->setText(WeightReadOut(SoluteWeight));
        DrawFlask();
    } else if (const FillStep* fill = FillIn(PreparationStep)) {
        *fill->level = fill->repeatFrom != nullptr ? *fill->repeatFrom : 0.0F;
        // The level is back where this fill began: with repeatFrom pointing at 48 the read-out
        // returns to 48 %, and without it to 0 %.
        fill->readOut->setText(VolumeReadOut(*fill->level));
        DrawFlask();
    } else {
        RepeatOtherStep();
    }
}

void PreparationScreen::ButtonM3Click() {
    // Leaves without storing, so the preparation on screen is dropped.
    Timer1->stop();
    ShowScreen(ScreenSessionControl);
}

void PreparationScreen::ButtonM4Click() {
    Timer1->stop();
    // Comes before SaveSession so that the session being saved already holds this preparation.
    StorePreparation();
    SaveSession();
    ShowScreen(ScreenSessionControl);
}

// --- The tap -------------------------------------------------------------------------

void PreparationScreen::Timer1Timer() {
    Timer1->stop();  // a slow tick must not overlap the next one
    // Read on each tick, so moving the slider takes effect during dosing.
    const float speed = SpeedFactor(TrackBar1->value());
    if (PreparationStep == 2)
        Dose(SoluteWeight, WeighRate, speed, WeightLimit, LabelB1, WeightReadOut);
    else if (const FillStep* fill = FillIn(PreparationStep))
        Dose(*fill->level, *fill->rate, speed, LevelLimit, fill->readOut, VolumeReadOut);
    else
        TickOtherStep();
    // Has to be taken before DrawFlask, which replaces the description with the new one.
    const QString seenBefore = Image1->accessibleDescription();
    DrawFlask();
    // The student judges the level by eye: what the eye sees of it is announced as the
    // liquid passes from one region of the flask into the next.
    if (FillIn(PreparationStep) != nullptr && Image1->accessibleDescription() != seenBefore)
        Announce(Image1, Image1->accessibleDescription());
    // The interval counts from the end of the work: a tick that takes 30 ms puts 130 ms between
    // two starts. The restart has no condition, so a stop made by TickOtherStep within the tick
    // does not last; such a step has to end through its rate.
    Timer1->start();
}

void PreparationScreen::Dose(float& amount, float rate, float speed, float limit, QLabel* readOut,
                             QString (*text)(float)) {
    // One random number is drawn per call and the limit is handed on with it. The amount is a
    // reference, so the new value lands in the screen's own field before the read-out is formatted
    // from it.
    amount = DoseTick(amount, rate, speed, RandomUniform(), limit);
    readOut->setText(text(amount));
}

void PreparationScreen::FormClose() {
    // Keeps ticks from going on after the screen is closed; the amounts and rates stay as they
    // are.
    Timer1->stop();
}

}  // namespace pelmora
