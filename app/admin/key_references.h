// The answer key's references as the class commands compare them with the session files
// they find: the grading library's, which the class window's marks share.
#pragma once

#include "app/grading/key_references.h"

namespace pelmora::admin {

using pelmora::KeyAccounts;
using pelmora::StoredReference;

}  // namespace pelmora::admin
