// The supervisor's credentials, settings of the installation kept in group
// [Supervisor] of the settings files (see settings_scopes.h). Set system-wide, they are
// the only ones: a student account cannot choose the supervisor's password in its own
// per-user file. The user name is stored as typed; the password only as a salted
// PBKDF2-HMAC-SHA256 hash with its iteration count. While no hash is stored, the
// program's built-in password applies; the built-in user name is "ZANDO".
#pragma once

#include <QByteArray>
#include <QString>

#include "app/settings/settings_scopes.h"

namespace pelmora {

inline const QString DefaultSupervisorUserName = QStringLiteral("ZANDO");

// Iterations for a newly stored password; the stored count is the one that checks it.
constexpr int SupervisorPasswordIterations = 600000;

// The stored user name, or the built-in one while none is stored.
QString SupervisorUserName();

// True when both match exactly (case-sensitive, whole string). A settings file that
// cannot be read or parsed, or a stored password entry that is damaged, lets nobody in
// rather than falling back to other credentials.
bool IsSupervisorLogin(const QString& userName, const QString& password);

// Stores the user name and a fresh salted hash of the password in the scope's file
// (User or System). Returns the error, or empty when written.
QString WriteSupervisorCredentials(SettingSource scope, const QString& userName,
                                   const QString& password,
                                   int iterations = SupervisorPasswordIterations);
// The same for the per-user file; true when written.
bool StoreSupervisorCredentials(const QString& userName, const QString& password,
                                int iterations = SupervisorPasswordIterations);

// Which credentials a login is checked against now, for "pelmora-admin status".
struct SupervisorCredentialState {
    SettingSource source = SettingSource::BuiltIn;
    QString path;   // the file they come from, unless built in
    QString error;  // a settings file that cannot be read or parsed: nobody gets in
    QString userName;
    bool builtInPassword = false;  // no password stored: the built-in one is in force
    bool damagedPassword = false;  // a stored password entry that checks nothing
};
SupervisorCredentialState SupervisorCredentialsInForce();

// PBKDF2 with HMAC-SHA-256 (RFC 8018), `length` bytes of derived key.
QByteArray Pbkdf2HmacSha256(const QByteArray& password, const QByteArray& salt, int iterations,
                            int length);

// Compares in a time that depends only on the lengths, never on where they differ.
bool ConstantTimeEquals(const QByteArray& a, const QByteArray& b);

}  // namespace pelmora
