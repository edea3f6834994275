/*
 * Matches each reported result to a session by its stored reference and records a grade, a problem
 * or both for that row. GradeResults indexes the answer key, if there is one, feeds the rows one
 * by one to the Grader, then merges and sorts what was collected. The Grader looks for the session
 * in each class folder; without a key the percentages come from that file, with one the file
 * serves only for cross-checks and a missing name. The key index also remembers which references
 * were asked for, so the list of ungraded sessions is right only after the last row.
 */
#include "app/grading/grading_run.h"

#include <algorithm>
#include <map>
#include <optional>

#include "app/grading/key_references.h"
#include "app/sessions_folder/folder_files.h"
#include "app/sessions_folder/session_paths.h"
#include "model/record_text.h"
#include "model/session_creation.h"

namespace pelmora {
namespace {

// The answer key's sessions by stored reference.
class KeyIndex {
public:
    // Starts from the problems the key already carries and adds one for each repeated reference.
    // The map holds pointers into key.entries, so the key must outlive this index and its entries
    // must not move.
    explicit KeyIndex(const AnswerKey& key) : problems_(key.problems) {
        for (const KeyEntry& entry : key.entries) {
            const std::string reference = StoredReference(entry.reference);
            const auto [at, isNew] = entries_.emplace(reference, &entry);
            if (!isNew)
                problems_.push_back({entry.line, "reference " + QuotedPrintable(reference) +
                                                     " is also on line " +
                                                     std::to_string(at->second->line)});
        }
        SortProblems(problems_);
    }

    // The account whose folder holds the session, when the key says; empty otherwise.
    QString AccountOf(const std::string& storedReference) const {
        // Unlike Find, this lookup does not mark the reference as graded, so it can be made before
        // it is known whether the row will be graded.
        const auto at = entries_.find(storedReference);
        return at == entries_.end() ? QString() : QString::fromStdString(at->second->account);
    }

    // Looks up the entry to grade from and marks its reference as graded, which is why it is not
    // const. Null when the key does not have the reference; nothing is marked then.
    const KeyEntry* Find(const std::string& storedReference) {
        const auto at = entries_.find(storedReference);
        if (at == entries_.end())
            return nullptr;
        graded_.push_back(storedReference);
        return at->second;
    }
    // The key's sessions that no result named, for a note.
    std::vector<std::string> Ungraded() const {
        // A row refused before it reaches Find, such as one whose session is in two accounts'
        // folders, leaves its reference in this list. The result follows the map's order, sorted
        // by reference.
        std::vector<std::string> left;
        for (const auto& [reference, entry] : entries_)
            if (std::find(graded_.begin(), graded_.end(), reference) == graded_.end())
                left.push_back(reference);
        return left;
    }
    const std::vector<LineProblem>& problems() const { return problems_; }

private:
    std::map<std::string, const KeyEntry*> entries_;
    std::vector<std::string> graded_;
    std::vector<LineProblem> problems_;
};

// What the sessions folders hold for a reference.
struct SessionLook {
    bool exists = false;
    bool usable = false;
    // May be filled for a usable session as well, so test usable before showing it.
    std::string why;  // when it exists but is not usable
    SessionSummary summary;
};

// Whatever stands at the name counts as there, a link or pipe too (it is then not
// usable); a link is never followed.
SessionLook LookForSession(const QString& path, const std::string& reference) {
    SessionLook look;
    QString error;
    const FolderEntry entry = LookAt(path, &error);
    // A failed look counts as existing: otherwise a file that could not be examined would be
    // reported as absent.
    look.exists = entry.kind != FolderEntry::Missing || !error.isEmpty();
    if (!look.exists)
        return look;
    if (!error.isEmpty()) {
        look.why = "cannot be read: " + error.toStdString();
        return look;
    }
    std::uint64_t size = 0;
    bool readable = false;
    look.summary = ReadSessionSummary(path, reference, size, readable);
    look.usable = readable && look.summary.state == SessionFileState::Session;
    look.why = readable ? DescribeState(look.summary, size) : "cannot be read";
    // A percentage no supervisor screen stores (0, NaN, a huge value) would grade as
    // "nan" or an infinite error: the file is damaged there.
    const auto& percent = look.summary.labelPercent;
    if (look.usable && !std::all_of(percent.begin(), percent.end(), IsLabelPercent)) {
        look.usable = false;
        look.why = "damaged session file: a hidden percentage is not from 0.1 to 3.0";
    }
    return look;
}

std::string Shown(const QString& text) {
    return EscapedForTerminal(text.toStdString());
}

// Collects grades, problems and notes over successive calls of Add; the accessors return what has
// been gathered so far. The key index is borrowed, and null means grading from the session files.
class Grader {
public:
    Grader(std::vector<ClassFolder> folders, KeyIndex* key)
        : folders_(std::move(folders)), key_(key) {}

    // The student's grade, or a problem on the result's line.
    void Add(const ReportedResult& result) {
        const std::string reference = StoredReference(result.reference);
        if (!IsValidSessionReference(reference))
            return Problem(result,
                           "reference " + QuotedPrintable(reference) + " cannot name a session");
        // Parallel to folders_: paths[i] lies in folders_[i], and the loop below relies on that to
        // name the account. One folder refusing the reference refuses the whole row.
        std::vector<QString> paths;
        for (const ClassFolder& folder : folders_) {
            const std::optional<QString> path =
                SessionFilePathInFolder(folder.path, reference, ".qvs");
            if (!path)
                return Problem(
                    result, "reference " + QuotedPrintable(reference) + " cannot name a session");
            paths.push_back(*path);
        }
        const auto [first, isNew] = firstLineOf_.emplace(reference, result.line);
        if (!isNew)
            return Problem(result, "reference " + QuotedPrintable(reference) + " is also on line " +
                                       std::to_string(first->second));
        // The key names the account whose folder holds the session: a file of that name
        // in another account's folder is a stray (a classmate may have made it), said
        // but never graded.
        const QString keyAccount =
            key_ != nullptr && PerAccount() ? key_->AccountOf(reference) : QString();
        SessionLook session;
        std::string foundIn;
        for (std::size_t i = 0; i < paths.size(); ++i) {
            SessionLook look = LookForSession(paths[i], reference);
            if (!look.exists)
                continue;
            // Tested only for files that exist, so other accounts' folders without the file cause
            // no note. A key entry without an account leaves keyAccount empty, and then every
            // folder counts.
            if (!keyAccount.isEmpty() && folders_[i].account != keyAccount) {
                notes_.push_back({result.line, "note: a stray file of the session " +
                                                   QuotedPrintable(reference) +
                                                   " in the folder of the account " +
                                                   Shown(folders_[i].account) + ": " +
                                                   Shown(paths[i]) + "; the answer key gives " +
                                                   "the session to " + Shown(keyAccount)});
                // Skipping leaves session untouched: if only strays are found, the row goes on as
                // one without a session file.
                continue;
            }
            // Two accounts' folders with one reference: neither can be told the right one.
            if (session.exists)
                return Problem(result, "the session " + QuotedPrintable(reference) +
                                           " is in the folders of the accounts " + foundIn +
                                           " and " + Shown(folders_[i].account));
            session = std::move(look);
            foundIn = Shown(folders_[i].account);
        }
        // From here the key decides; the session found, if any, is passed on for comparison. The
        // two-accounts refusal above applies with a key too.
        if (key_ != nullptr)
            return AddFromKey(result, reference, session);
        if (!session.exists)
            return Problem(result, "no session " + QuotedPrintable(reference) +
                                       (PerAccount() ? " in any account's sessions folder"
                                                     : " in the sessions folder"));
        if (!session.usable) {
            // The row is kept among the grades without percentages and with the reason, so the
            // student still appears there, and it is reported as a problem as well.
            grades_.push_back({reference,
                               session.summary.studentName,
                               result.reported,
                               {},
                               "the session file is not usable: " + session.why});
            return Problem(result, "the session file of " + QuotedPrintable(reference) +
                                       " is not usable: " + session.why +
                                       " (--key grades it from the answer key)");
        }
        grades_.push_back({session.summary.reference, session.summary.studentName, result.reported,
                           session.summary.labelPercent});
    }

    const std::vector<StudentGrade>& grades() const { return grades_; }
    const std::vector<LineProblem>& problems() const { return problems_; }
    const std::vector<LineProblem>& notes() const { return notes_; }

private:
    // The key is the truth: a damaged or missing file is graded from it, and a session
    // whose percentages differ from it has been rewritten (or the key is another class's).
    void AddFromKey(const ReportedResult& result, const std::string& reference,
                    const SessionLook& session) {
        const KeyEntry* entry = key_->Find(reference);
        if (entry == nullptr)
            return Problem(result,
                           "reference " + QuotedPrintable(reference) + " is not in the answer key");
        std::string name = entry->name;
        if (!session.exists) {
            notes_.push_back({result.line, "note: no session file of " +
                                               QuotedPrintable(reference) +
                                               "; graded from the answer key"});
        } else if (!session.usable) {
            notes_.push_back({result.line, "note: the session file of " +
                                               QuotedPrintable(reference) + " is not usable (" +
                                               session.why + "); graded from the answer key"});
        } else {
            // Compared exactly, without a tolerance. There is no return here: the row gets a
            // problem and, further down, its grade from the key.
            if (session.summary.labelPercent != entry->percent)
                Problem(result, "the session file of " + QuotedPrintable(reference) +
                                    " holds other percentages than the answer key; graded "
                                    "from the key");
            // The key's name wins; the file's name only fills a blank, and only when the session
            // is usable.
            if (name.empty())
                name = session.summary.studentName;
        }
        grades_.push_back({reference, name, result.reported, entry->percent});
    }

    // The first folder speaks for all, so the list must not mix folders with and without an
    // account. An empty list counts as per account.
    bool PerAccount() const { return folders_.empty() || !folders_.front().account.isEmpty(); }

    // Only records the problem; a caller that must stop has to return itself.
    void Problem(const ReportedResult& result, std::string reason) {
        problems_.push_back({result.line, std::move(reason)});
    }

    std::vector<ClassFolder> folders_;
    KeyIndex* key_;
    // The results line on which each valid reference first appeared.
    std::map<std::string, int> firstLineOf_;
    std::vector<StudentGrade> grades_;
    std::vector<LineProblem> problems_;
    std::vector<LineProblem> notes_;
};

void NoteIgnoredColumns(int headerLine, const std::vector<std::string>& columns,
                        std::vector<LineProblem>& messages) {
    if (!columns.empty())
        messages.push_back({headerLine, IgnoredColumnsNote(columns)});
}

}  // namespace

GradingRun GradeResults(const ResultsSheet& sheet, std::vector<ClassFolder> folders,
                        const AnswerKey* key) {
    // Declared before the grader, which keeps a pointer into it, and read again after the last
    // row.
    std::optional<KeyIndex> keyIndex;
    if (key != nullptr)
        keyIndex.emplace(*key);
    Grader grader(std::move(folders), keyIndex ? &*keyIndex : nullptr);
    for (const ReportedResult& result : sheet.results)
        grader.Add(result);
    GradingRun run;
    run.grades = grader.grades();
    run.problems = sheet.problems;
    run.problems.insert(run.problems.end(), grader.problems().begin(), grader.problems().end());
    run.messages = run.problems;
    run.messages.insert(run.messages.end(), grader.notes().begin(), grader.notes().end());
    NoteIgnoredColumns(sheet.headerLine, sheet.ignoredColumns, run.messages);
    SortProblems(run.messages);
    if (keyIndex) {
        // Taken before the ignored-columns note is added, so an extra column in the key does not
        // make it bad. Without a key the default of true stands.
        run.keyIsGood = keyIndex->problems().empty();
        run.keyMessages = keyIndex->problems();
        NoteIgnoredColumns(key->headerLine, key->ignoredColumns, run.keyMessages);
        SortProblems(run.keyMessages);
        run.ungraded = keyIndex->Ungraded();
    }
    return run;
}

}  // namespace pelmora
