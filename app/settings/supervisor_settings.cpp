#include "app/settings/supervisor_settings.h"

#include <QCryptographicHash>
#include <QFile>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QSettings>

#include "app/settings/settings_scopes.h"

namespace pelmora {
namespace {

// The password of a fresh installation. It is compared, never stored in the settings.
const QString BuiltInPassword = QStringLiteral("lirvo");

const QString Group = QStringLiteral("Supervisor");
const QString UserNameKey = QStringLiteral("UserName");
const QString AlgorithmKey = QStringLiteral("PasswordAlgorithm");
const QString IterationsKey = QStringLiteral("PasswordIterations");
const QString SaltKey = QStringLiteral("PasswordSalt");
const QString HashKey = QStringLiteral("PasswordHash");
const QString Algorithm = QStringLiteral("PBKDF2-HMAC-SHA256");

constexpr int HashLength = 32;
constexpr int SaltLength = 16;
// A stored count above this is damage, not a choice: checking it would hang the login.
constexpr int MostIterations = 50'000'000;

QString Key(const QString& name) {
    return Group + QLatin1Char('/') + name;
}

QByteArray Sha256(const QString& text) {
    return QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256);
}

QByteArray DecodeBase64(const QVariant& value) {
    const auto result = QByteArray::fromBase64Encoding(value.toString().toLatin1(),
                                                       QByteArray::AbortOnBase64DecodingErrors);
    return result ? *result : QByteArray();
}

struct StoredPassword {
    bool present = false;  // any of the password keys is there
    bool valid = false;    // and together they can check a password
    int iterations = 0;
    QByteArray salt;
    QByteArray hash;
};

StoredPassword ReadStoredPassword(const QSettings& settings) {
    StoredPassword stored;
    stored.present = settings.contains(Key(AlgorithmKey)) ||
                     settings.contains(Key(IterationsKey)) || settings.contains(Key(SaltKey)) ||
                     settings.contains(Key(HashKey));
    bool numeric = false;
    stored.iterations = settings.value(Key(IterationsKey)).toInt(&numeric);
    stored.salt = DecodeBase64(settings.value(Key(SaltKey)));
    stored.hash = DecodeBase64(settings.value(Key(HashKey)));
    stored.valid = settings.value(Key(AlgorithmKey)).toString() == Algorithm && numeric &&
                   stored.iterations >= 1 && stored.iterations <= MostIterations &&
                   !stored.salt.isEmpty() && stored.hash.size() == HashLength;
    return stored;
}

// `settings` is null while the built-in credentials apply.
bool PasswordMatches(const QSettings* settings, const QString& password) {
    const StoredPassword stored = settings ? ReadStoredPassword(*settings) : StoredPassword{};
    if (!stored.present)
        return ConstantTimeEquals(Sha256(password), Sha256(BuiltInPassword));
    if (!stored.valid)
        return false;
    const QByteArray hash =
        Pbkdf2HmacSha256(password.toUtf8(), stored.salt, stored.iterations, HashLength);
    return ConstantTimeEquals(hash, stored.hash);
}

}  // namespace

QString SupervisorUserName() {
    const ScopeSettings chosen = ChooseScope(Group);
    if (!chosen.settings)
        return DefaultSupervisorUserName;
    return chosen.settings->value(Key(UserNameKey), DefaultSupervisorUserName).toString();
}

bool IsSupervisorLogin(const QString& userName, const QString& password) {
    const ScopeSettings chosen = ChooseScope(Group);
    if (!chosen.error.isEmpty())
        return false;
    const QString storedName =
        chosen.settings
            ? chosen.settings->value(Key(UserNameKey), DefaultSupervisorUserName).toString()
            : DefaultSupervisorUserName;
    // Both checks always run, so the time taken does not tell which one failed.
    const bool nameMatches = ConstantTimeEquals(userName.toUtf8(), storedName.toUtf8());
    const bool passwordMatches = PasswordMatches(chosen.settings.get(), password);
    return nameMatches && passwordMatches;
}

QString WriteSupervisorCredentials(SettingSource scope, const QString& userName,
                                   const QString& password, int iterations) {
    if (iterations < 1 || iterations > MostIterations)
        return QStringLiteral("the iteration count %1 is out of range").arg(iterations);
    QByteArray salt(SaltLength, Qt::Uninitialized);
    for (char& byte : salt)
        byte = static_cast<char>(QRandomGenerator::system()->bounded(256));
    const QByteArray hash = Pbkdf2HmacSha256(password.toUtf8(), salt, iterations, HashLength);
    return WriteSettings(scope, Group,
                         {{Key(UserNameKey), userName},
                          {Key(AlgorithmKey), Algorithm},
                          {Key(IterationsKey), iterations},
                          {Key(SaltKey), QString::fromLatin1(salt.toBase64())},
                          {Key(HashKey), QString::fromLatin1(hash.toBase64())}});
}

bool StoreSupervisorCredentials(const QString& userName, const QString& password, int iterations) {
    return WriteSupervisorCredentials(SettingSource::User, userName, password, iterations)
        .isEmpty();
}

SupervisorCredentialState SupervisorCredentialsInForce() {
    const ScopeSettings chosen = ChooseScope(Group);
    SupervisorCredentialState state;
    state.source = chosen.scope;
    state.path = chosen.path;
    state.error = chosen.error;
    if (chosen.error.isEmpty()) {
        const StoredPassword stored =
            chosen.settings ? ReadStoredPassword(*chosen.settings) : StoredPassword{};
        state.builtInPassword = !stored.present;
        state.damagedPassword = stored.present && !stored.valid;
        state.userName =
            chosen.settings
                ? chosen.settings->value(Key(UserNameKey), DefaultSupervisorUserName).toString()
                : DefaultSupervisorUserName;
    }
    return state;
}

QByteArray Pbkdf2HmacSha256(const QByteArray& password, const QByteArray& salt, int iterations,
                            int length) {
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, password);
    QByteArray derived;
    for (quint32 block = 1; derived.size() < length; ++block) {
        const char blockIndex[4] = {static_cast<char>(block >> 24), static_cast<char>(block >> 16),
                                    static_cast<char>(block >> 8), static_cast<char>(block)};
        mac.reset();
        mac.addData(salt);
        mac.addData(blockIndex, 4);
        QByteArray u = mac.result();
        QByteArray t = u;
        char* sum = t.data();
        for (int i = 1; i < iterations; ++i) {
            mac.reset();
            mac.addData(u);
            u = mac.result();
            const char* next = u.constData();
            for (int j = 0; j < HashLength; ++j)
                sum[j] = static_cast<char>(sum[j] ^ next[j]);
        }
        derived.append(t);
    }
    derived.truncate(length);
    return derived;
}

bool ConstantTimeEquals(const QByteArray& a, const QByteArray& b) {
    if (a.size() != b.size())
        return false;
    unsigned char difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

}  // namespace pelmora
