// The supervisor's credentials, settings of the installation kept in an INI file:
// on Linux ~/.config/Quarv/Pelmora.ini (the user's configuration folder), group
// [Supervisor]. The user name is stored as typed; the password only as a salted
// PBKDF2-HMAC-SHA256 hash with its iteration count. While no hash is stored, the
// program's built-in password applies; the built-in user name is "ZANDO".
#pragma once

#include <QByteArray>
#include <QString>

namespace pelmora {

inline const QString DefaultSupervisorUserName = QStringLiteral("ZANDO");

// Iterations for a newly stored password; the stored count is the one that checks it.
constexpr int SupervisorPasswordIterations = 600000;

// The settings file in use. SetSettingsFilePath points the program at another file
// (tests do); an empty path returns to the user's configuration folder.
QString SettingsFilePath();
void SetSettingsFilePath(const QString& path);

// The stored user name, or the built-in one while none is stored.
QString SupervisorUserName();

// True when both match exactly (case-sensitive, whole string). A settings file that
// cannot be read, or a stored password entry that is damaged, lets nobody in rather
// than falling back to the built-in password.
bool IsSupervisorLogin(const QString& userName, const QString& password);

// Stores the user name and a fresh salted hash of the password; true when written.
bool StoreSupervisorCredentials(const QString& userName, const QString& password,
                                int iterations = SupervisorPasswordIterations);

// PBKDF2 with HMAC-SHA-256 (RFC 8018), `length` bytes of derived key.
QByteArray Pbkdf2HmacSha256(const QByteArray& password, const QByteArray& salt, int iterations,
                            int length);

// Compares in a time that depends only on the lengths, never on where they differ.
bool ConstantTimeEquals(const QByteArray& a, const QByteArray& b);

}  // namespace pelmora
