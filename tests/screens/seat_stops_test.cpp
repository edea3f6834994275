// A seat that stops in the middle of a save (a laptop's lid closed, a share stalling)
// for longer than the stale time, while another seat takes the session over and saves,
// must not write its older copy over the other seat's work when it goes on; and a
// supervisor's question left open meanwhile must not either. Both seats are programs of
// their own (session_lock_seat) on one sessions folder; the stopped one is stopped by
// SIGSTOP at each look it takes at the folder during its save, one case per look.
#include <gtest/gtest.h>

#include <QFile>

#include "app/common.h"
#include "support/scripted.h"
#include "tests/screens/seat_process.h"
#include "tests/screens/session_screens_helpers.h"

namespace pelmora {
namespace {

using namespace pelmora::testing;

const QString Reference = QStringLiteral("GROUP7");
const QString SessionChangedMeanwhile = QStringLiteral(
    "The session GROUP7 changed while you were asked.\r\nIts file was not replaced. Press "
    "Generate session file again to see it as it is now.");

// Both model compounds have their stock solution made.
void WriteSessionWithTwoStocks() {
    auto record = NewSession("GROUP7", "Tulip", "Ann Lee");
    for (int m : {1, 2}) {
        record->StockPrepared[m] = 1;
        record->StockWeight[m] = 10.0F + static_cast<float>(m);
    }
    WriteRecordFile(SessionPath(Reference), *record);
}

bool StockMade(const TSessionRecord& record, int material) {
    return record.StockPrepared[material] != 0;
}

// The looks a seat takes at the folder while it saves a step: learnt from one save.
QStringList LooksOfASave() {
    WriteSessionWithTwoStocks();
    OtherSeat seat;
    EXPECT_TRUE(seat.Send(QStringLiteral("login GROUP7 Tulip")).loggedIn);
    seat.Send(QStringLiteral("delete-stock"));
    const QString looks = seat.Send(QStringLiteral("calls")).messages;
    seat.Send(QStringLiteral("logout"));
    return looks.split(QStringLiteral(" | "));
}

// Seat B takes over the session that the stopped seat holds: refused at first, then, 6
// minutes later by its own clock, let in.
void TakeOver(OtherSeat& seatB) {
    const SeatState refused = seatB.Send(QStringLiteral("login GROUP7 Tulip"));
    ASSERT_FALSE(refused.loggedIn);
    ASSERT_TRUE(refused.messages.startsWith(QStringLiteral("This session is already open")))
        << refused.messages.toStdString();
    seatB.Send(QStringLiteral("clock 6"));
    const SeatState in = seatB.Send(QStringLiteral("login GROUP7 Tulip"));
    ASSERT_TRUE(in.loggedIn) << in.messages.toStdString();
}

TEST(SeatStops, ASeatStoppedAtAnyLookOfItsSaveNeverWritesOverTheSeatThatTookOver) {
    TemporaryWorkingDirectory cwd;
    const QStringList looks = LooksOfASave();
    ASSERT_GE(looks.size(), 8) << looks.join(QLatin1Char(',')).toStdString();
    for (int k = 1; k <= looks.size(); ++k) {
        SCOPED_TRACE(QStringLiteral("stopped at look %1 (%2)").arg(k).arg(looks[k - 1]).toStdString());
        WriteSessionWithTwoStocks();
        OtherSeat seatA;
        ASSERT_TRUE(seatA.Send(QStringLiteral("login GROUP7 Tulip")).loggedIn);
        seatA.Send(QStringLiteral("stop-at %1").arg(k));
        seatA.Start(QStringLiteral("delete-stock"));  // AMMP's stock, A's step
        ASSERT_TRUE(seatA.WaitUntilStopped());

        OtherSeat seatB;
        ASSERT_NO_FATAL_FAILURE(TakeOver(seatB));
        seatB.Send(QStringLiteral("material 2"));
        const SeatState savedByB = seatB.Send(QStringLiteral("delete-stock"));
        EXPECT_TRUE(savedByB.messages.isEmpty()) << savedByB.messages.toStdString();

        seatA.Continue();
        const SeatState a = seatA.Reply();
        // B's step is kept whatever A did; A's step is in the file whenever A said it
        // was saved, and A says so when it was not.
        const auto afterA = ReadRecordFile(SessionPath(Reference));
        ASSERT_NE(afterA, nullptr);
        EXPECT_FALSE(StockMade(*afterA, 2)) << "B's step was lost";
        if (a.messages.isEmpty())
            EXPECT_FALSE(StockMade(*afterA, 1)) << "A's step was reported saved but is lost";
        else
            EXPECT_EQ(a.messages, QString(OpenedElsewhereSince).replace("\r\n", "\\n"));

        // B goes on as the session's seat: its Log Out saves, and A's saves nothing more.
        const SeatState outB = seatB.Send(QStringLiteral("logout"));
        EXPECT_FALSE(outB.loggedIn) << outB.messages.toStdString();
        const auto afterB = ReadRecordFile(SessionPath(Reference));
        ASSERT_NE(afterB, nullptr);
        EXPECT_FALSE(StockMade(*afterB, 2));
        const QByteArray final = ReadWholeFile(SessionPath(Reference));
        seatA.Send(QStringLiteral("logout"));
        EXPECT_EQ(ReadWholeFile(SessionPath(Reference)), final) << "A wrote after losing";
        EXPECT_FALSE(QFile::exists(SessionPath(Reference) + QStringLiteral(".lock")));
    }
}

// The supervisor screen asks before it replaces a session and holds its lock meanwhile;
// a seat takes the session over while the question stays open and saves. The answer
// Yes then writes nothing, and letting go of the supervisor's lock leaves the seat's.
TEST(SeatStops, ASupervisorsQuestionLeftOpenPastATakeoverReplacesNothing) {
    TemporaryWorkingDirectory cwd;
    WriteSessionWithTwoStocks();
    OtherSeat supervisor;
    supervisor.Start(QStringLiteral("supervise-stopped GROUP7 Iris Bo"));
    ASSERT_TRUE(supervisor.WaitUntilStopped()) << "the question was not asked";

    OtherSeat seat;
    ASSERT_NO_FATAL_FAILURE(TakeOver(seat));
    EXPECT_FALSE(seat.Send(QStringLiteral("delete-stock")).stockMade);
    const QByteArray workOfTheSeat = ReadWholeFile(SessionPath(Reference));

    supervisor.Continue();
    EXPECT_EQ(supervisor.Reply().messages, QString(SessionChangedMeanwhile).replace("\r\n", "\\n"));
    EXPECT_EQ(ReadWholeFile(SessionPath(Reference)), workOfTheSeat);
    EXPECT_TRUE(QFile::exists(SessionPath(Reference) + QStringLiteral(".lock")))
        << "the seat's lock stays";
    const SeatState out = seat.Send(QStringLiteral("logout"));
    EXPECT_FALSE(out.loggedIn);
    EXPECT_TRUE(out.messages.isEmpty()) << out.messages.toStdString();
}

}  // namespace
}  // namespace pelmora
