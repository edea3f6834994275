// The login screen's captions, which the slips pelmora-admin prints for the students
// name as well: one entry of the catalogue each, so that a slip names the fields and
// the button as the screen shows them, in every language.
#pragma once

#include <QtGlobal>

namespace pelmora::login_texts {

inline constexpr char Context[] = "pelmora::TFRMSC";
inline constexpr const char* ReferenceCaption =
    QT_TRANSLATE_NOOP("pelmora::TFRMSC", "Session reference:");
inline constexpr const char* PasswordCaption = QT_TRANSLATE_NOOP("pelmora::TFRMSC", "Password:");
inline constexpr const char* LoginButton = QT_TRANSLATE_NOOP("pelmora::TFRMSC", "Student Login");

}  // namespace pelmora::login_texts
