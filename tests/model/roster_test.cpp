// A class roster: its header, every kind of bad row reported by line, the drawn
// values, and the answer key.
#include "model/roster.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "model/record_text.h"

namespace pelmora {
namespace {

// Flattens the problems to plain pairs, which compare and print without help from LineProblem. The
// order is kept, so an EXPECT_EQ on the result checks line, wording and sequence at once.
std::vector<std::pair<int, std::string>> Problems(const std::vector<LineProblem>& problems) {
    std::vector<std::pair<int, std::string>> list;
    for (const LineProblem& p : problems)
        list.emplace_back(p.line, p.reason);
    return list;
}

// Reads and plans a roster whose reading must give no problem. Problems found while planning are
// not checked here: they come back in the plan, and a test that cares must look at them. The seed
// matters only where a blank field is filled by a draw or draws are compared.
RosterPlan Plan(std::string_view csv, std::uint64_t seed = 1) {
    const Roster roster = ReadRoster(csv);
    // EXPECT, not ASSERT: a fatal assertion returns without a value, which a function returning a
    // plan cannot do. After a failure the rows that were read are still planned.
    EXPECT_TRUE(roster.problems.empty());
    SessionDraws draws(seed);
    return PlanSessions(roster.rows, draws);
}

TEST(Roster, HeaderProblems) {
    struct Case {
        const char* csv;
        std::vector<std::pair<int, std::string>> problems;
    };
    // An empty list of problems means that the header is accepted, here in spite of capitals,
    // blanks around a name and a missing amma or account column. In the last case just the
    // password is reported missing, which shows that the semicolon was taken as the separator:
    // with commas alone, "reference;name" would be one unknown column.
    const Case cases[] = {
        {"", {{1, "no header row: the roster is empty"}}},
        {"reference,password,name\n", {{1, "no students below the header"}}},
        {"Reference, NAME ,password,ACE2\nA,p,n,1\n", {}},
        {"reference,name\nA,n\n", {{1, "no column \"password\""}}},
        {"reference,password,name,colour,name\n", {{1, "column \"name\" is there twice"}}},
        // The first column's place is 0: a repeat of it is refused all the same.
        {"reference,password,name,reference\nA,p,n,B\n",
         {{1, "column \"reference\" is there twice"}}},
        {"reference;name\nA;n\n", {{1, "no column \"password\""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.csv);
        EXPECT_EQ(Problems(ReadRoster(c.csv).problems), c.problems);
    }
}

TEST(Roster, EveryBadRowIsReportedWithItsLine) {
    const Roster roster = ReadRoster(
        "reference,password,name,amma1,ace2,amma3,ace3\n"
        "A1,p,Ann,1,1,1,1\n"
        ",p,No reference,1,1,1,1\n"
        "A/B,p,Slash,1,1,1,1\n"
        "A1,p,Twice,1,1,1,1\n"
        "A4,p,Bad percentages,0.09,3.01,2.5x,abc\n"
        "A5,p\n"
        "A6,p,Extra,1,1,1,1,surplus\n"
        "A7,p,\xE9t\xE9,1,1,1,1\n"
        "A8,p,\"Line\nbreak\",1,1,1,1\n"
        "A9,p,Good,,,,\n");
    SessionDraws draws(1);
    const RosterPlan plan = PlanSessions(roster.rows, draws);
    std::vector<LineProblem> all = roster.problems;
    all.insert(all.end(), plan.problems.begin(), plan.problems.end());
    SortProblems(all);
    const std::vector<std::pair<int, std::string>> expected = {
        {3, "empty reference"},
        {4, "reference \"A/B\" cannot name a file: it holds /, \\, : or a control character"},
        {5, "reference \"A1\" is also on line 2"},
        {6, "amma1 \"0.09\" is not a percentage from 0.1 to 3.0"},
        {6, "ace2 \"3.01\" is not a percentage from 0.1 to 3.0"},
        {6, "amma3 \"2.5x\" is not a percentage from 0.1 to 3.0"},
        {6, "ace3 \"abc\" is not a percentage from 0.1 to 3.0"},
        {7, "2 fields where the header has 7"},
        {8, "8 fields where the header has 7"},
        {9, "text that is not UTF-8 (save the roster as CSV UTF-8)"},
        {10, "name holds a line break or another control character"},
    };
    EXPECT_EQ(Problems(all), expected);
    ASSERT_EQ(plan.sessions.size(), 2U);
    EXPECT_EQ(plan.sessions[0].line, 2);
    EXPECT_EQ(plan.sessions[1].line, 12);
}

TEST(Roster, ReferencesAreComparedAndCheckedAsStored) {
    // A reference is stored in 32 bytes, so whatever is added to this text lands on byte 33 and is
    // cut off. The message about the duplicate still quotes the reference as typed, with its X, so
    // that the teacher can find it in the roster.
    const std::string long32(32, 'R');
    const RosterPlan plan =
        Plan("reference,password,name\n" + long32 + "/,p,n\n" + long32 + "X,p,n\nZo\xC3\xAB,p,n\n");
    // Both cut to the same 32 bytes: the first is valid, the second a duplicate of it.
    EXPECT_EQ(Problems(plan.problems),
              (std::vector<std::pair<int, std::string>>{
                  {3, "reference \"" + long32 + "X\" is also on line 2"}}));
    ASSERT_EQ(plan.sessions.size(), 2U);
    EXPECT_EQ(plan.sessions[1].texts.reference, "Zo\xC3\xAB") << "stored as UTF-8";
}

// Each session's texts and account, for comparing two rosters that should give the
// same class.
std::vector<std::vector<std::string>> TextsOf(const RosterPlan& plan) {
    std::vector<std::vector<std::string>> texts;
    for (const PlannedSession& s : plan.sessions) {
        texts.push_back({s.texts.reference, s.texts.password, s.texts.studentName, s.account});
        texts.back().insert(texts.back().end(), s.texts.percent.begin(), s.texts.percent.end());
    }
    return texts;
}

TEST(Roster, SpreadsheetHabitsGiveTheSameClassAsTheCleanRoster) {
    // Some values are left blank here: group1 lacks its last two percentages, group2 its password
    // and all four. Those are drawn, so the comparison holds only if both rosters are planned with
    // the same seed and the rows of bare separators use up no draws.
    const std::string clean =
        "reference,password,name,amma1,ace2,amma3,ace3,account\n"
        "group1,Tulip,\"Lee, Ann\",1.50,0.80,,,alee\n"
        "group2,,Bo Park,,,,,\n";
    // What German Excel saves: a byte-order mark, semicolons, CR LF, decimal commas, a
    // column of notes, blanks around values, and rows of bare separators below.
    const std::string spreadsheet =
        "\xEF\xBB\xBFReference ; Password;Name;Notes;amma1;ace2;amma3;ace3;Account;;\r\n"
        "group1 ; Tulip ;Lee, Ann; late ;1,50;0,80;;; alee;;\r\n"
        ";;;;;;;;;;\r\n"
        "group2;;Bo Park;;;;;;;;\r\n"
        " ; ;;;;;;;;;\r\n";
    const Roster read = ReadRoster(spreadsheet);
    // The message is evaluated only when the expectation fails, so front() is called only when
    // there is a problem to show.
    EXPECT_TRUE(read.problems.empty()) << read.problems.front().reason;
    // Ignored columns are listed in lower case, whatever the header's spelling. The two nameless
    // columns that the trailing semicolons make are not listed.
    EXPECT_EQ(read.ignoredColumns, std::vector<std::string>{"notes"});
    EXPECT_EQ(read.headerLine, 1);
    SessionDraws draws(7);
    const RosterPlan plan = PlanSessions(read.rows, draws);
    EXPECT_TRUE(plan.problems.empty());
    const RosterPlan cleanPlan = Plan(clean, 7);
    ASSERT_EQ(plan.sessions.size(), 2U);
    EXPECT_EQ(TextsOf(plan), TextsOf(cleanPlan));
    EXPECT_EQ(plan.sessions[0].texts.password, "Tulip");
    EXPECT_EQ(plan.sessions[0].texts.percent[0], "1.50");
    EXPECT_EQ(plan.sessions[0].account, "alee");
    EXPECT_EQ(plan.sessions[1].line, 4);

    // A row may leave out the ignored columns at its end, never one of the roster's.
    EXPECT_TRUE(ReadRoster("reference,password,name,notes\nA,p,n\n").problems.empty());
    // Here the ignored column stands before the name, so the field missing at the end is one the
    // roster needs. The row is refused by its number of fields.
    EXPECT_EQ(Problems(ReadRoster("reference,password,notes,name\nA,p,x\n").problems),
              (std::vector<std::pair<int, std::string>>{{2, "3 fields where the header has 4"}}));
}

TEST(Roster, AnAccountIsALoginName) {
    for (const char* name :
         {"jdoe", "J.Doe-2", "_svc", "ws01$", "a2345678901234567890123456789012"})
        EXPECT_TRUE(IsLoginName(name)) << name;
    // The limit is 32 characters: the last name accepted above has 32, the long one here has 33.
    // Digits alone, a leading dash, a lone "$" and names of dots are refused although each of
    // those characters can occur inside a valid name.
    for (const char* name : {"", "-x", "123", "a b", "j\xC3\xB6rg", "x/y", ".", "..", "$",
                             "a23456789012345678901234567890123", "a:b"})
        EXPECT_FALSE(IsLoginName(name)) << name;
    // A wrong account drops the row, while an empty one is allowed and gives a session without an
    // account.
    const RosterPlan plan = Plan("reference,password,name,account\nA,p,n,-rf\nB,p,n,\n");
    EXPECT_EQ(
        Problems(plan.problems),
        (std::vector<std::pair<int, std::string>>{{2, "account \"-rf\" is not a login name"}}));
    ASSERT_EQ(plan.sessions.size(), 1U);
    EXPECT_EQ(plan.sessions[0].account, "") << "no account: the sessions folder in use";
}

// Names in any script are stored as typed, within the record's 32 bytes, and the key
// and the text record show them exactly.
TEST(Roster, NamesInAnyScriptReachTheRecordTheKeyAndTheTextRecord) {
    const std::string vietnamese = "Nguy\xE1\xBB\x85n V\xC4\x83n An";  // Nguyễn Văn An
    const std::string polish = "\xC5\x81ukasz W\xC3\xB3jcik";          // Łukasz Wójcik
    const std::string fits = std::string(30, 'a') + "\xC5\x82";        // 32 bytes: 30 + ł
    const std::string straddles = std::string(29, 'b') + "\xC3\xA9";   // 31 bytes: 29 + é
    const std::string over = std::string(31, 'c') + "\xC5\x82";        // the ł would be cut
    const RosterPlan plan = Plan("reference,password,name\nA,p," + vietnamese + "\nB,p," + polish +
                                 "\nC,p," + fits + "\nD,p," + straddles + "\nE,p," + over + "\n");
    // The last name is stored with 31 bytes, not 32: its final letter would need bytes 32 and 33,
    // and half a character would not be valid UTF-8.
    const std::string stored[] = {vietnamese, polish, fits, straddles, std::string(31, 'c')};
    ASSERT_EQ(plan.sessions.size(), 5U);
    for (std::size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        auto record = NewSessionRecord();
        ASSERT_EQ(StoreSessionTexts(*record, plan.sessions[i].texts, "1.0.0").outcome,
                  SessionCreation::Outcome::Stored);
        EXPECT_EQ(record->StudentName.str(), stored[i]);
        // The reference is one letter and a comma, so the name starts at position 2. One character
        // more than the name is compared: the comma behind it proves that the name ends there and
        // was not put in quotes.
        EXPECT_EQ(AnswerKeyLine(*record).substr(2, stored[i].size() + 1), stored[i] + ",");
        const std::string text = SessionTextRecord(TextRecordFieldsOf(*record));
        // The line ends on both sides are part of the search, so a name with anything added or cut
        // off does not match.
        EXPECT_NE(text.find("\r\nStudent names     : " + stored[i] + "\r\n"), std::string::npos);
    }
}

// A text longer than the record holds is cut at a character, and the teacher is told,
// by line; the session is still made, with the text as the student will see it.
TEST(Roster, TextsCutToTheRecordAreNotedByLine) {
    // The literal is split after some escapes because a hex escape takes in every hex digit that
    // follows: "\x9F" directly before "enb" would swallow the e. The whole name is 38 bytes long.
    const std::string name =
        "Friederike Wei\xC3\x9F"
        "enb\xC3\xA4"
        "cker-D\xC3\xBCsterh\xC3\xB6"
        "ft";
    // Exactly 32 bytes: 14 for "Friederike Wei", 2 for the sharp s, 3 for "enb", 2 for the umlaut,
    // 6 for "cker-D", 2 for the next umlaut and 3 for "ste".
    const std::string cutName =
        "Friederike Wei\xC3\x9F"
        "enb\xC3\xA4"
        "cker-D\xC3\xBCste";
    const std::string reference = std::string(33, 'R');
    const std::string password = std::string(40, 'p');
    const std::string fits = std::string(30, 'a') + "\xC5\x82";  // exactly 32 bytes
    const RosterPlan plan = Plan("reference,password,name\nA,p," + name + "\n" + reference + "," +
                                 password + ",Bo\nC,p," + fits + "\n");
    ASSERT_TRUE(plan.problems.empty());
    ASSERT_EQ(plan.sessions.size(), 3U);
    EXPECT_EQ(plan.sessions[0].texts.studentName, cutName);
    EXPECT_EQ(plan.sessions[1].texts.reference, std::string(32, 'R'));
    EXPECT_EQ(plan.sessions[1].texts.password, std::string(32, 'p'));
    EXPECT_EQ(plan.sessions[2].texts.studentName, fits);
    // The second row gives two notes, for its reference and its password. The third, whose name
    // fills the 32 bytes exactly, gives none.
    ASSERT_EQ(plan.notes.size(), 3U);
    EXPECT_EQ(plan.notes[0].line, 2);
    EXPECT_EQ(plan.notes[0].reason, "note: name \"" + name +
                                        "\" is longer than a session holds (32 bytes): stored as "
                                        "\"" +
                                        cutName + "\"");
    EXPECT_EQ(plan.notes[1].line, 3);
    EXPECT_EQ(plan.notes[1].reason, "note: reference \"" + reference +
                                        "\" is longer than a session holds (32 bytes): stored as "
                                        "\"" +
                                        std::string(32, 'R') + "\"");
    EXPECT_EQ(plan.notes[2].reason,
              "note: password is longer than a session holds (32 bytes): its first 32 bytes are "
              "stored");
    // The note on a password must not quote it, unlike those on names and references. Eight p's in
    // a row can come only from the password itself, since the note's own words have no such run.
    EXPECT_EQ(plan.notes[2].reason.find(password.substr(0, 8)), std::string::npos);
}

TEST(SessionDraws, PercentagesLieOnTheGridAndPasswordsAvoidLookAlikes) {
    SessionDraws draws(20240601);
    std::set<int> seen;
    for (int i = 0; i < 5000; ++i) {
        const std::string text = draws.Percent();
        const std::optional<float> value = ParseLabelPercent(text);
        ASSERT_TRUE(value.has_value()) << text;
        // Rounding is needed because most hundredths have no exact float. The float for 2.3 is
        // about 2.29999995, so times 100 it is just below 230 and a plain cast would give 229.
        const int hundredths = static_cast<int>(std::lround(*value * 100.0));
        // Going back to a float must give the same value, which catches a third decimal: 1.234
        // would round to 123 and come back as 1.23.
        EXPECT_EQ(*value, static_cast<float>(hundredths / 100.0)) << text;
        EXPECT_GE(hundredths, 10);
        EXPECT_LE(hundredths, 300);
        seen.insert(hundredths);
    }
    // There are 291 possible values from 10 to 300, so 5000 even draws give each about 17 chances.
    // The fixed seed makes the outcome the same on every run.
    EXPECT_TRUE(seen.contains(10) && seen.contains(300)) << "both ends are drawn";
    std::set<char> used;
    for (int i = 0; i < 500; ++i) {
        const std::string password = draws.Password();
        EXPECT_EQ(password.size(), 8U);
        used.insert(password.begin(), password.end());
    }
    for (char lookAlike : std::string_view("0O1lI"))
        EXPECT_FALSE(used.contains(lookAlike)) << lookAlike;
    // 500 passwords of 8 characters make 4000 draws, enough for the whole alphabet to turn up.
    // Numbers of different characters are compared, not the characters themselves.
    EXPECT_EQ(used.size(), PasswordAlphabet.size());
}

TEST(SessionDraws, TheSameSeedGivesTheSameValuesRowByRow) {
    const std::string roster =
        "reference,password,name,amma1,ace2,amma3,ace3\nA,,n,,,,\nB,,n,,,,\nC,,n,,,,\n";
    const RosterPlan first = Plan(roster, 42);
    const RosterPlan again = Plan(roster, 42);
    const RosterPlan other = Plan(roster, 43);
    ASSERT_EQ(first.sessions.size(), 3U);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(first.sessions[i].texts.percent, again.sessions[i].texts.percent);
        EXPECT_EQ(first.sessions[i].texts.password, again.sessions[i].texts.password);
        EXPECT_NE(first.sessions[i].texts.password, other.sessions[i].texts.password);
    }
    // A value filled in on row A leaves the draws of rows B and C as they were.
    const RosterPlan filled = Plan(
        "reference,password,name,amma1,ace2,amma3,ace3\nA,pw,n,1,1,1,1\nB,,n,,,,\nC,,n,,,,\n", 42);
    // A value that was typed is kept as text, so "1" is not turned into "1.00" at this stage.
    EXPECT_EQ(filled.sessions[0].texts.percent[0], "1");
    EXPECT_EQ(filled.sessions[0].texts.password, "pw");
    EXPECT_EQ(filled.sessions[2].texts.percent, first.sessions[2].texts.percent);
    EXPECT_EQ(filled.sessions[2].texts.password, first.sessions[2].texts.password);
}

TEST(Roster, TheKeyHoldsTheStoredValues) {
    const RosterPlan plan = Plan(
        "reference,password,name,amma1,ace2,amma3,ace3\n"
        "a1,secret,\"Lee, Bo\",2.345,0.1, 3,1e0\n");
    ASSERT_EQ(plan.sessions.size(), 1U);
    auto record = NewSessionRecord();
    ASSERT_EQ(StoreSessionTexts(*record, plan.sessions[0].texts, "1.2.3").outcome,
              SessionCreation::Outcome::Stored);
    EXPECT_EQ(AnswerKeyHeader(), "reference,name,password,amma1,ace2,amma3,ace3,account");
    // The key is written from the record, not from the roster's text: " 3" loses its blank and
    // "1e0" becomes 1, while 2.345 keeps its third decimal. The name is quoted for its comma.
    // Without an account the line still ends in a comma, so the number of fields stays that of the
    // header.
    EXPECT_EQ(AnswerKeyLine(*record), "a1,\"Lee, Bo\",secret,2.345,0.1,3,1,");
    EXPECT_EQ(AnswerKeyLine(*record, "plab-s1"), "a1,\"Lee, Bo\",secret,2.345,0.1,3,1,plab-s1");
}

}  // namespace
}  // namespace pelmora
