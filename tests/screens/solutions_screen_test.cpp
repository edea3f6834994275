// The stock and dilution bench driven as a student drives it: handlers and timer
// ticks with a scripted random part, down to the stored fields and the session file.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <cstring>

#include "app/common.h"
#include "app/screen_form.h"
#include "model/dosing.h"
#include "model/random.h"
#include "screens/f03_session.h"
#include "screens/f06_makesolution.h"
#include "screens/screens.h"
#include "support/scripted.h"

namespace pelmora {
namespace {

using testing::ReadWholeFile;
using testing::ScriptedDialogs;
using testing::TemporaryWorkingDirectory;

class SolutionsScreen : public ::testing::Test {
protected:
    void SetUp() override {
        std::memset(&SessionRecord, 0, sizeof SessionRecord);
        ResetSessionRecord(SessionRecord);
        SessionRecord.SessionReference.assign("BENCH7");
        ScriptRandom({0.0});
    }
    void TearDown() override {
        s.Timer1->stop();
        ScriptRandom({});
    }

    void Open(std::int32_t mode, std::int32_t material = 1, std::int32_t measurement = 1) {
        PreparationMode = mode;
        SessionRecord.CurrentMaterial = material;
        SessionRecord.CurrentMeasurement[material] = measurement;
        ShowScreen(ScreenSolutions);
    }

    void Ticks(int n) {
        for (int i = 0; i < n; ++i)
            s.Timer1Timer();
    }

    // A careful student: fast while far from the target, slower when near, stopping
    // when the read-out shows the target. With no random part every tick adds exactly
    // the nominal amount times the speed factor, so a fill at "Slow" (0.01 %) cannot
    // step over a two-decimal read-out.
    void DoseUntil(const float& quantity, float nominal, float target, QLabel* readOut,
                   const QString& shown) {
        for (int guard = 0; guard < 20000 && readOut->text() != shown; ++guard) {
            int position = 0;
            while (position < 10 && nominal * SpeedFactor(position + 1) < target - quantity)
                ++position;
            s.TrackBar1->setValue(position);
            s.Timer1Timer();
        }
        ASSERT_EQ(readOut->text(), shown);
    }

    std::vector<bool> Enabled(std::initializer_list<QWidget*> widgets) {
        std::vector<bool> states;
        for (QWidget* w : widgets)
            states.push_back(w->isEnabled());
        return states;
    }

    ScriptedDialogs dialogs;
    TemporaryWorkingDirectory directory;
    TFRMMS& s = *FRMMS;
};

TEST_F(SolutionsScreen, WholeStockPreparationIsStoredAndSaved) {
    Open(1, 2);
    EXPECT_EQ(s.Label1->text(), "Acenaphthene");
    EXPECT_TRUE(s.GroupBoxA->isEnabled());
    EXPECT_FALSE(s.GroupBoxD->isVisible());
    EXPECT_FALSE(s.Label2->isVisible());

    s.ComboBoxA1->setCurrentIndex(3);  // 25 ml
    s.ButtonA1Click();
    EXPECT_EQ(s.PreparationStep, 2);
    EXPECT_EQ(Enabled({s.GroupBoxA, s.GroupBoxB, s.GroupBoxC}),
              (std::vector<bool>{false, true, false}));

    s.ButtonB1Click();
    EXPECT_TRUE(s.Timer1->isActive());
    Ticks(1250);  // 0.02 mg a tick at "Slow" without the random part
    EXPECT_EQ(s.LabelB1->text(), "Weight = 25.00");
    s.ButtonB3Click();
    EXPECT_FALSE(s.Timer1->isActive());
    EXPECT_EQ(s.PreparationStep, 3);
    EXPECT_EQ(s.TrackBar1->value(), 0);
    EXPECT_FALSE(s.Shape1->isHidden());

    s.ButtonC1Click();
    DoseUntil(s.StockLevel, FillRatePerTick, 100.0F, s.LabelC1, "Volume = 100.00 %");
    EXPECT_TRUE(s.Shape1->isHidden());
    s.ButtonC3Click();
    EXPECT_TRUE(dialogs.all.isEmpty());
    EXPECT_EQ(s.PreparationStep, 3);
    EXPECT_EQ(Enabled({s.GroupBoxC, s.ButtonM1, s.ButtonM2, s.ButtonM3, s.ButtonM4}),
              (std::vector<bool>{false, true, false, true, true}));

    s.ButtonM4Click();
    EXPECT_FALSE(s.Timer1->isActive());
    EXPECT_TRUE(SessionRecord.StockPrepared[2]);
    EXPECT_NEAR(SessionRecord.StockWeight[2], 25.0, 0.005);
    EXPECT_EQ(SessionRecord.StockFlask[2], 3);
    EXPECT_NEAR(SessionRecord.StockFill[2], 100.0, 0.005);
    EXPECT_NEAR(SessionRecord.StockConcentration[2], 1.0, 4e-4);
    EXPECT_FALSE(SessionRecord.StockPrepared[1]);
    EXPECT_FALSE(SessionRecord.SolutionPrepared[2][1]);

    const QByteArray file = ReadWholeFile(directory.sessionsPath() + "/BENCH7.qvs");
    ASSERT_EQ(file.size(), 482632);
    EXPECT_EQ(std::memcmp(file.constData(), &SessionRecord, 482632), 0);
    float concentration = 0;
    std::memcpy(&concentration, file.constData() + 384 + 4, 4);  // StockConcentration[2]
    EXPECT_EQ(concentration, SessionRecord.StockConcentration[2]);
    EXPECT_EQ(file[256 + 1], 1);  // StockPrepared[2]
    EXPECT_TRUE(FRMSC->isVisible());
    EXPECT_FALSE(s.isVisible());
}

TEST_F(SolutionsScreen, WholeDilutionIsStoredAndSaved) {
    SessionRecord.StockPrepared[1] = 1;
    SessionRecord.StockConcentration[1] = 1.5F;
    Open(3, 1, 4);
    EXPECT_EQ(s.Label2->text(), "Solution - 4");
    EXPECT_TRUE(s.Label2->isVisible());
    EXPECT_FALSE(s.GroupBoxA->isVisible());
    EXPECT_EQ(s.PreparationStep, 4);

    s.ComboBoxD1->setCurrentIndex(5);  // 100 ml
    s.ButtonD1Click();
    EXPECT_EQ(s.PreparationStep, 5);
    s.ComboBoxE1->setCurrentIndex(8);  // 200 µl
    EXPECT_EQ(s.ComboBoxE1->currentText(), QString::fromUtf8("200 µl"));
    s.ButtonE1Click();
    EXPECT_EQ(s.PreparationStep, 6);
    EXPECT_EQ(Enabled({s.GroupBoxD, s.GroupBoxE, s.GroupBoxF}),
              (std::vector<bool>{false, false, true}));

    s.ButtonF1Click();
    DoseUntil(s.DilutionLevel, FillRatePerTick, 50.0F, s.LabelF1, "Volume = 50.00 %");
    s.ButtonF3Click();
    EXPECT_TRUE(s.ButtonM4->isEnabled());
    EXPECT_FALSE(s.ButtonM2->isEnabled());
    s.ButtonM4Click();

    EXPECT_TRUE(SessionRecord.SolutionPrepared[1][4]);
    EXPECT_EQ(SessionRecord.DilutionPipette[1][4], 8);
    EXPECT_EQ(SessionRecord.DilutionFlask[1][4], 5);
    EXPECT_NEAR(SessionRecord.DilutionFill[1][4], 50.0, 0.005);
    EXPECT_NEAR(SessionRecord.DilutionFactor[1][4], 0.004, 0.004 * 2e-4);
    EXPECT_EQ(SessionRecord.StockConcentration[1], 1.5F);  // the stock is not touched
    EXPECT_FALSE(SessionRecord.SolutionPrepared[1][1]);

    const QByteArray file = ReadWholeFile(directory.sessionsPath() + "/BENCH7.qvs");
    ASSERT_EQ(file.size(), 482632);
    EXPECT_EQ(std::memcmp(file.constData(), &SessionRecord, 482632), 0);
}

TEST_F(SolutionsScreen, CaptionsPlacesAndFonts) {
    Open(3, 1, 2);
    EXPECT_EQ(s.windowTitle(), "Quarv - Pelmora - Solutions Preparation");
    struct Place {
        QWidget* widget;
        const char* title;
        QRect geometry;
    };
    const Place groups[] = {
        {s.GroupBoxA, "Select Flask Size", {25, 54, 184, 96}},
        {s.GroupBoxB, "Weigh Solute (mg)", {25, 164, 184, 130}},
        {s.GroupBoxC, "Fill Flask", {25, 307, 184, 110}},
        {s.GroupBoxD, "Select Flask Size", {414, 54, 184, 96}},
        {s.GroupBoxE, "Pipette Stock Solution", {414, 164, 184, 96}},
        {s.GroupBoxF, "Fill Flask", {414, 280, 184, 110}},
    };
    for (const Place& g : groups) {
        SCOPED_TRACE(g.title);
        EXPECT_EQ(static_cast<QGroupBox*>(g.widget)->title(), g.title);
        EXPECT_EQ(g.widget->geometry(), g.geometry);
    }
    const std::pair<QPushButton*, const char*> buttons[] = {
        {s.ButtonA1, "OK"},          {s.ButtonB1, "Add solute"},
        {s.ButtonB2, "Stop"},        {s.ButtonB3, "OK"},
        {s.ButtonC1, "Add solvent"}, {s.ButtonC2, "Stop"},
        {s.ButtonC3, "OK"},          {s.ButtonD1, "OK"},
        {s.ButtonE1, "OK"},          {s.ButtonF1, "Add solvent"},
        {s.ButtonF2, "Stop"},        {s.ButtonF3, "OK"},
        {s.ButtonM1, "Restart"},     {s.ButtonM2, "Repeat"},
        {s.ButtonM3, "Return"},      {s.ButtonM4, "Save and Return"},
    };
    for (const auto& [button, text] : buttons)
        EXPECT_EQ(button->text(), text) << button->objectName().toStdString();
    EXPECT_EQ(s.LabelB1->text(), "Weight = 0.00");
    EXPECT_FALSE(s.LabelC1->isVisibleTo(&s));
    EXPECT_FALSE(s.LabelF1->isVisibleTo(&s));

    // The titles: red bold Arial 16 px (or the sans-serif that stands in for Arial).
    for (QLabel* title : {s.Label1, s.Label2}) {
        SCOPED_TRACE(title->objectName().toStdString());
        EXPECT_EQ(title->font().pixelSize(), 16);
        EXPECT_TRUE(title->font().bold());
        EXPECT_EQ(title->font().family(), ArialFont(16, true).family());
        EXPECT_EQ(title->palette().color(QPalette::WindowText), QColor(Qt::red));
    }
    EXPECT_EQ(s.Label1->pos(), QPoint(31, 24));
    EXPECT_EQ(s.Label2->pos(), QPoint(423, 24));
    auto* slow = s.findChild<QLabel*>("Label3");
    auto* fast = s.findChild<QLabel*>("Label4");
    ASSERT_TRUE(slow != nullptr && fast != nullptr);
    EXPECT_EQ(slow->text(), "Slow");
    EXPECT_EQ(slow->pos(), QPoint(240, 459));
    EXPECT_EQ(fast->text(), "Fast");
    EXPECT_EQ(fast->pos(), QPoint(350, 459));
}

TEST_F(SolutionsScreen, ButtonsAndTheTimerReachTheirHandlers) {
    Open(1);
    s.ButtonA1->click();
    EXPECT_EQ(dialogs.infos, QStringList{"You need to select a flask size."});
    s.ComboBoxA1->setCurrentIndex(4);
    s.ButtonA1->click();
    EXPECT_EQ(s.PreparationStep, 2);
    s.ButtonB1->click();
    EXPECT_TRUE(s.Timer1->isActive());
    QElapsedTimer waited;
    waited.start();
    while (s.SoluteWeight == 0.0F && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_GT(s.SoluteWeight, 0.0F);
    s.ButtonB2->click();
    EXPECT_FALSE(s.Timer1->isActive());
    s.ButtonM3->click();
    EXPECT_TRUE(FRMSC->isVisible());
}

TEST_F(SolutionsScreen, TheRandomPartAndTheSliderAreReadAtEveryTick) {
    Open(1);
    s.ComboBoxA1->setCurrentIndex(1);
    s.ButtonA1Click();
    s.ButtonB1Click();
    ScriptRandom({0.2});
    s.Timer1Timer();
    EXPECT_EQ(s.LabelB1->text(), "Weight = 0.02");
    ScriptRandom({0.6});
    s.Timer1Timer();
    EXPECT_NEAR(s.SoluteWeight, 0.022 + 0.026, 1e-6);
    EXPECT_EQ(s.LabelB1->text(), "Weight = 0.05");
    s.TrackBar1->setValue(10);
    ScriptRandom({0.0});
    s.Timer1Timer();
    EXPECT_NEAR(s.SoluteWeight, 0.048 + 0.02 * 785.8, 0.01);
    EXPECT_TRUE(s.Timer1->isActive());  // each tick switches the timer on again
}

// One draw of the random part per tick: with a script of two values the ticks take
// 0.0, 0.6, 0.0 in turn; a second draw in a tick would give every tick the same one.
TEST_F(SolutionsScreen, EachTickDrawsTheRandomPartOnce) {
    Open(1);
    s.ComboBoxA1->setCurrentIndex(1);
    s.ButtonA1Click();
    s.ButtonB1Click();
    ScriptRandom({0.0, 0.6});
    const double expected[] = {0.02, 0.02 + 0.026, 0.046 + 0.02};
    for (double weight : expected) {
        s.Timer1Timer();
        EXPECT_NEAR(s.SoluteWeight, weight, 1e-6);
    }
}

TEST_F(SolutionsScreen, WeightAndLevelStopAtTheirLimits) {
    Open(1);
    s.ComboBoxA1->setCurrentIndex(5);
    s.ButtonA1Click();
    s.ButtonB1Click();
    s.TrackBar1->setValue(10);
    Ticks(80);
    EXPECT_EQ(s.LabelB1->text(), "Weight = 1000.00");
    s.ButtonB3Click();
    s.ButtonC1Click();
    s.TrackBar1->setValue(10);
    Ticks(20);
    EXPECT_EQ(s.StockLevel, 103.4F);
    EXPECT_EQ(s.LabelC1->text(), "Volume = 103.40 %");
    EXPECT_TRUE(dialogs.all.isEmpty());
}

TEST_F(SolutionsScreen, ChecksAnswerWithTheirMessagesAndKeepTheStep) {
    Open(1);
    s.ButtonA1Click();  // "None"
    EXPECT_EQ(s.PreparationStep, 1);
    s.ComboBoxA1->setCurrentIndex(1);  // 5 ml
    s.ButtonA1Click();

    s.SoluteWeight = 0.99F;
    s.ButtonB3Click();
    EXPECT_EQ(s.PreparationStep, 2);
    s.SoluteWeight = 1.0F;
    s.ButtonB3Click();
    EXPECT_EQ(s.PreparationStep, 3);

    s.StockLevel = 19.9F;  // 0.995 ml
    s.ButtonC3Click();
    EXPECT_FALSE(s.ButtonM4->isEnabled());
    EXPECT_TRUE(s.GroupBoxC->isEnabled());
    s.StockLevel = 20.0F;
    s.ButtonC3Click();
    EXPECT_TRUE(s.ButtonM4->isEnabled());

    Open(3);
    s.ButtonD1Click();
    EXPECT_EQ(s.PreparationStep, 4);
    s.ComboBoxD1->setCurrentIndex(1);
    s.ButtonD1Click();
    s.ButtonE1Click();
    EXPECT_EQ(s.PreparationStep, 5);

    EXPECT_EQ(dialogs.infos,
              (QStringList{"You need to select a flask size.", "You need more than 1.0 mg.",
                           "You need more than 1.0 ml.", "You need to select a flask size.",
                           "You need to select a pipette volume."}));
}

TEST_F(SolutionsScreen, EveryHandlerThatEndsAPhaseOrLeavesStopsTheTimer) {
    // Plain functions rather than member pointers: GCC's sanitizers misread calls
    // through pointers to members of a class with virtual functions.
    using Handler = void (*)(TFRMMS&);
    struct Case {
        const char* name;
        std::int32_t mode;
        Handler add;
        Handler end;
        bool ratesZeroed;
    } cases[] = {
        {"Stop weighing", 1, [](TFRMMS& f) { f.ButtonB1Click(); },
         [](TFRMMS& f) { f.ButtonB2Click(); }, true},
        {"OK weighing", 1, [](TFRMMS& f) { f.ButtonB1Click(); },
         [](TFRMMS& f) { f.ButtonB3Click(); }, true},
        {"Stop fill", 1, [](TFRMMS& f) { f.ButtonC1Click(); }, [](TFRMMS& f) { f.ButtonC2Click(); },
         true},
        {"OK fill", 1, [](TFRMMS& f) { f.ButtonC1Click(); }, [](TFRMMS& f) { f.ButtonC3Click(); },
         true},
        {"Stop dilution", 3, [](TFRMMS& f) { f.ButtonF1Click(); },
         [](TFRMMS& f) { f.ButtonF2Click(); }, true},
        {"OK dilution", 3, [](TFRMMS& f) { f.ButtonF1Click(); },
         [](TFRMMS& f) { f.ButtonF3Click(); }, true},
        {"Restart", 1, [](TFRMMS& f) { f.ButtonB1Click(); }, [](TFRMMS& f) { f.ButtonM1Click(); },
         true},
        {"Repeat", 1, [](TFRMMS& f) { f.ButtonB1Click(); }, [](TFRMMS& f) { f.ButtonM2Click(); },
         true},
        {"Return", 1, [](TFRMMS& f) { f.ButtonB1Click(); }, [](TFRMMS& f) { f.ButtonM3Click(); },
         false},
        {"Close", 1, [](TFRMMS& f) { f.ButtonB1Click(); }, [](TFRMMS& f) { f.FormClose(); }, false},
    };
    for (const Case& c : cases) {
        Open(c.mode);
        c.add(s);
        s.Timer1Timer();
        ASSERT_TRUE(s.Timer1->isActive()) << c.name;
        c.end(s);
        EXPECT_FALSE(s.Timer1->isActive()) << c.name;
        if (c.ratesZeroed) {
            EXPECT_EQ(s.WeighRate, 0.0F) << c.name;
            EXPECT_EQ(s.StockFillRate, 0.0F) << c.name;
            EXPECT_EQ(s.DilutionFillRate, 0.0F) << c.name;
        }
    }
    dialogs.infos.clear();
}

TEST_F(SolutionsScreen, ClosingTheWindowStopsTheTimerAndEndsTheProgram) {
    Open(1);
    s.ComboBoxA1->setCurrentIndex(2);
    s.ButtonA1Click();
    s.ButtonB1Click();
    s.close();
    EXPECT_FALSE(s.Timer1->isActive());
    EXPECT_EQ(dialogs.endProgramCalls, 1);
    EXPECT_FALSE(QFile::exists(directory.sessionsPath() + "/BENCH7.qvs"));
}

TEST_F(SolutionsScreen, RepeatRedoesOnlyTheCurrentStep) {
    Open(1);
    s.ComboBoxA1->setCurrentIndex(2);
    s.ButtonM2Click();
    EXPECT_EQ(s.ComboBoxA1->currentIndex(), 0);
    s.ComboBoxA1->setCurrentIndex(2);
    s.ButtonA1Click();
    s.ButtonB1Click();
    Ticks(5);
    s.ButtonM2Click();
    EXPECT_EQ(s.PreparationStep, 2);
    EXPECT_EQ(s.SoluteWeight, 0.0F);
    EXPECT_EQ(s.WeighRate, 0.0F);
    EXPECT_EQ(s.LabelB1->text(), "Weight = 0.00");
    EXPECT_EQ(s.ComboBoxA1->currentIndex(), 2);  // the flask choice stays

    s.SoluteWeight = 5.0F;
    s.ButtonB3Click();
    s.ButtonC1Click();
    s.TrackBar1->setValue(10);
    Ticks(4);  // about 31 %: the liquid covers the bottom of the flask
    ASSERT_EQ(s.Image1->picture.pixel(75, 380), qRgb(255, 255, 255));
    s.ButtonM2Click();
    EXPECT_EQ(s.StockLevel, 0.0F);
    EXPECT_EQ(s.LabelC1->text(), "Volume = 0.00 %");
    EXPECT_NE(s.Image1->picture.pixel(75, 380), qRgb(255, 255, 255));  // the liquid is gone
}

TEST_F(SolutionsScreen, RestartDuringADilutionGoesBackToItsFirstStep) {
    Open(3);
    s.ComboBoxD1->setCurrentIndex(2);
    s.ButtonD1Click();
    s.ComboBoxE1->setCurrentIndex(3);
    s.ButtonE1Click();
    s.ButtonF1Click();
    Ticks(4);
    s.ButtonM1Click();
    EXPECT_EQ(s.PreparationStep, 4);
    EXPECT_EQ(s.ComboBoxD1->currentIndex(), 0);
    EXPECT_EQ(s.ComboBoxE1->currentIndex(), 0);
    EXPECT_EQ(s.DilutionLevel, 0.0F);
    EXPECT_EQ(s.LabelF1->text(), "Volume = 0.00 %");
    EXPECT_TRUE(s.GroupBoxD->isEnabled());
    EXPECT_FALSE(s.GroupBoxF->isEnabled());
}

TEST_F(SolutionsScreen, ReturnStoresNothing) {
    Open(1);
    s.ComboBoxA1->setCurrentIndex(2);
    s.ButtonA1Click();
    s.SoluteWeight = 12.0F;
    s.ButtonB3Click();
    s.StockLevel = 100.0F;
    s.ButtonC3Click();
    s.ButtonM3Click();
    EXPECT_FALSE(SessionRecord.StockPrepared[1]);
    EXPECT_EQ(SessionRecord.StockWeight[1], 0.0F);
    EXPECT_FALSE(QFile::exists(directory.sessionsPath() + "/BENCH7.qvs"));
    EXPECT_TRUE(FRMSC->isVisible());
}

TEST_F(SolutionsScreen, ViewModesShowTheStoredPreparationAndOfferOnlyReturn) {
    SessionRecord.StockWeight[1] = 12.5F;
    SessionRecord.StockFlask[1] = 2;
    SessionRecord.StockFill[1] = 99.5F;
    SessionRecord.DilutionPipette[1][3] = 4;
    SessionRecord.DilutionFlask[1][3] = 4;
    SessionRecord.DilutionFill[1][3] = 100.0F;

    Open(2, 1);
    EXPECT_EQ(s.PreparationStep, 3);
    EXPECT_EQ(s.LabelB1->text(), "Weight = 12.50");
    EXPECT_EQ(s.ComboBoxA1->currentText(), "10 ml");
    EXPECT_EQ(s.LabelC1->text(), "Volume = 99.50 %");
    EXPECT_EQ(s.Image1->picture.pixel(75, 200), qRgb(255, 255, 255));  // level drawn
    EXPECT_FALSE(s.GroupBoxD->isVisible());

    const auto onlyReturn = [this] {
        for (QGroupBox* box :
             {s.GroupBoxA, s.GroupBoxB, s.GroupBoxC, s.GroupBoxD, s.GroupBoxE, s.GroupBoxF})
            EXPECT_FALSE(box->isEnabled()) << box->objectName().toStdString();
        EXPECT_EQ(Enabled({s.ButtonM1, s.ButtonM2, s.ButtonM3, s.ButtonM4}),
                  (std::vector<bool>{false, false, true, false}));
        EXPECT_EQ(s.focusWidget(), s.ButtonM3);
    };
    onlyReturn();

    Open(4, 1, 3);
    EXPECT_EQ(s.PreparationStep, 6);
    EXPECT_EQ(s.ComboBoxD1->currentText(), "50 ml");
    EXPECT_EQ(s.ComboBoxE1->currentText(), QString::fromUtf8("100 µl"));
    EXPECT_EQ(s.LabelF1->text(), "Volume = 100.00 %");
    EXPECT_FALSE(s.GroupBoxA->isVisible());
    onlyReturn();
    EXPECT_TRUE(dialogs.all.isEmpty());
}

TEST_F(SolutionsScreen, ViewOfADamagedFileShowsNoneInsteadOfIndexingOutside) {
    SessionRecord.StockFlask[2] = 77;
    SessionRecord.StockWeight[2] = std::numeric_limits<float>::quiet_NaN();
    SessionRecord.StockFill[2] = 1e30F;
    Open(2, 2);
    EXPECT_EQ(s.ComboBoxA1->currentIndex(), 0);

    SessionRecord.DilutionFlask[2][10] = -1;
    SessionRecord.DilutionPipette[2][10] = 9;
    SessionRecord.DilutionFill[2][10] = -40.0F;
    Open(4, 2, 10);
    EXPECT_EQ(s.ComboBoxD1->currentText(), "None");
    EXPECT_EQ(s.ComboBoxE1->currentText(), "None");
    EXPECT_EQ(s.ButtonM4->isEnabled(), false);
}

}  // namespace
}  // namespace pelmora
