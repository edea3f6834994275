#include "app/grading/key_references.h"

#include "model/record_text.h"
#include "model/session_creation.h"

namespace pelmora {

std::string UpperCaseUtf8(const std::string& utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()))
        .toUpper()
        .toStdString();
}

std::string StoredReference(const std::string& utf8) {
    return CutToSessionText(RecordStringFromUtf8(UpperCaseUtf8(utf8)).value_or(std::string()));
}

std::map<std::string, QString> KeyAccounts(const AnswerKey& key) {
    std::map<std::string, QString> accounts;
    for (const KeyEntry& entry : key.entries)
        if (!entry.account.empty())
            accounts.emplace(StoredReference(entry.reference),
                             QString::fromStdString(entry.account));
    return accounts;
}

}  // namespace pelmora
