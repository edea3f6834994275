// The answer key's references and accounts as the class commands and the class window's
// marks compare them with the session files they find.
#pragma once

#include <QString>
#include <map>
#include <string>

#include "model/grade_sheets.h"

namespace pelmora {

// A reference as the reference edits make it: in capitals.
std::string UpperCaseUtf8(const std::string& utf8);

// A reference as the session stores it: in capitals, cut as the record cuts it.
std::string StoredReference(const std::string& utf8);

// The account the key gives each session, by stored reference; references without an
// account (a shared sessions folder, or a key written before the column was) are left
// out.
std::map<std::string, QString> KeyAccounts(const AnswerKey& key);

}  // namespace pelmora
