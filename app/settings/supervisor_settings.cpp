#include "app/settings/supervisor_settings.h"

#include <QCryptographicHash>
#include <QFile>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QSettings>
#include <memory>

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

QString& FilePathOverride() {
    static QString path;
    return path;
}

std::unique_ptr<QSettings> OpenSettings() {
    if (!FilePathOverride().isEmpty())
        return std::make_unique<QSettings>(FilePathOverride(), QSettings::IniFormat);
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                       QStringLiteral("Quarv"), QStringLiteral("Pelmora"));
}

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

bool PasswordMatches(const QSettings& settings, const QString& password) {
    const StoredPassword stored = ReadStoredPassword(settings);
    if (!stored.present)
        return ConstantTimeEquals(Sha256(password), Sha256(BuiltInPassword));
    if (!stored.valid)
        return false;
    const QByteArray hash =
        Pbkdf2HmacSha256(password.toUtf8(), stored.salt, stored.iterations, HashLength);
    return ConstantTimeEquals(hash, stored.hash);
}

}  // namespace

QString SettingsFilePath() {
    return OpenSettings()->fileName();
}

void SetSettingsFilePath(const QString& path) {
    FilePathOverride() = path;
}

QString SupervisorUserName() {
    return OpenSettings()->value(Key(UserNameKey), DefaultSupervisorUserName).toString();
}

bool IsSupervisorLogin(const QString& userName, const QString& password) {
    const auto settings = OpenSettings();
    if (settings->status() != QSettings::NoError)
        return false;
    const QString storedName =
        settings->value(Key(UserNameKey), DefaultSupervisorUserName).toString();
    // Both checks always run, so the time taken does not tell which one failed.
    const bool nameMatches = ConstantTimeEquals(userName.toUtf8(), storedName.toUtf8());
    const bool passwordMatches = PasswordMatches(*settings, password);
    return nameMatches && passwordMatches;
}

bool StoreSupervisorCredentials(const QString& userName, const QString& password, int iterations) {
    if (iterations < 1 || iterations > MostIterations)
        return false;
    QByteArray salt(SaltLength, Qt::Uninitialized);
    for (char& byte : salt)
        byte = static_cast<char>(QRandomGenerator::system()->bounded(256));
    const QByteArray hash = Pbkdf2HmacSha256(password.toUtf8(), salt, iterations, HashLength);

    const auto settings = OpenSettings();
    settings->setValue(Key(UserNameKey), userName);
    settings->setValue(Key(AlgorithmKey), Algorithm);
    settings->setValue(Key(IterationsKey), iterations);
    settings->setValue(Key(SaltKey), QString::fromLatin1(salt.toBase64()));
    settings->setValue(Key(HashKey), QString::fromLatin1(hash.toBase64()));
    settings->sync();
    if (settings->status() != QSettings::NoError)
        return false;
    // Only the owner needs to read it: a readable hash invites guessing offline.
    QFile::setPermissions(settings->fileName(), QFile::ReadOwner | QFile::WriteOwner);
    return true;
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
