#include <unzip.h>

#include <QXmlStreamReader>
#include <algorithm>
#include <map>

#include "app/workbook/sheet_workbook.h"

namespace pelmora {
namespace {

// A teacher's sheet is a few hundred rows: a part larger than this is no such sheet,
// and is never unpacked into memory.
constexpr ZPOS64_T LargestPart = 64 * 1024 * 1024;
// The largest sheet a spreadsheet makes: a cell beyond it is a damaged file.
constexpr int LastRow = 1048576;
constexpr int LastColumn = 16384;

// Part names are the same in any case, as the package format has it.
constexpr int CaseInsensitive = 2;

// minizip reading the archive from memory.
struct MemoryFile {
    const QByteArray* bytes;
    ZPOS64_T position = 0;
};

voidpf OpenMemory(voidpf opaque, const void*, int mode) {
    if ((mode & ZLIB_FILEFUNC_MODE_WRITE) != 0)
        return nullptr;
    return new MemoryFile{static_cast<const QByteArray*>(opaque)};
}
uLong ReadMemory(voidpf, voidpf stream, void* into, uLong size) {
    auto* file = static_cast<MemoryFile*>(stream);
    const auto total = static_cast<ZPOS64_T>(file->bytes->size());
    const ZPOS64_T count = std::min<ZPOS64_T>(size, total - std::min(total, file->position));
    std::copy_n(file->bytes->constData() + file->position, count, static_cast<char*>(into));
    file->position += count;
    return static_cast<uLong>(count);
}
uLong WriteMemory(voidpf, voidpf, const void*, uLong) {
    return 0;
}
ZPOS64_T TellMemory(voidpf, voidpf stream) {
    return static_cast<MemoryFile*>(stream)->position;
}
long SeekMemory(voidpf, voidpf stream, ZPOS64_T offset, int origin) {
    auto* file = static_cast<MemoryFile*>(stream);
    const auto total = static_cast<ZPOS64_T>(file->bytes->size());
    const ZPOS64_T base = origin == ZLIB_FILEFUNC_SEEK_SET   ? 0
                          : origin == ZLIB_FILEFUNC_SEEK_CUR ? file->position
                                                             : total;
    if (offset > total || base > total - offset)
        return -1;
    file->position = base + offset;
    return 0;
}
int CloseMemory(voidpf, voidpf stream) {
    delete static_cast<MemoryFile*>(stream);
    return 0;
}
int MemoryError(voidpf, voidpf) {
    return 0;
}

class Archive {
public:
    explicit Archive(const QByteArray& bytes) {
        zlib_filefunc64_def functions{
            OpenMemory, ReadMemory,  WriteMemory, TellMemory,
            SeekMemory, CloseMemory, MemoryError, const_cast<QByteArray*>(&bytes)};
        zip_ = unzOpen2_64("workbook", &functions);
    }
    ~Archive() {
        if (zip_ != nullptr)
            unzClose(zip_);
    }
    Archive(const Archive&) = delete;
    Archive& operator=(const Archive&) = delete;

    bool open() const { return zip_ != nullptr; }

    // The part's bytes; nothing when it is missing, too large or damaged.
    std::optional<QByteArray> Part(const QString& name) {
        if (zip_ == nullptr ||
            unzLocateFile(zip_, name.toUtf8().constData(), CaseInsensitive) != UNZ_OK)
            return std::nullopt;
        unz_file_info64 info{};
        if (unzGetCurrentFileInfo64(zip_, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK ||
            info.uncompressed_size > LargestPart || unzOpenCurrentFile(zip_) != UNZ_OK)
            return std::nullopt;
        QByteArray bytes;
        char buffer[65536];
        int read = 0;
        // The stored size may lie: the reading stops at the limit all the same.
        while ((read = unzReadCurrentFile(zip_, buffer, sizeof buffer)) > 0 &&
               static_cast<ZPOS64_T>(bytes.size()) <= LargestPart)
            bytes.append(buffer, read);
        // The check of the part's CRC comes with the closing.
        const bool whole = read == 0 && unzCloseCurrentFile(zip_) == UNZ_OK;
        if (!whole)
            return std::nullopt;
        return bytes;
    }

private:
    unzFile zip_ = nullptr;
};

// Relationship targets by id, and the first target of each type, of a ".rels" part.
struct Relationships {
    std::map<QString, QString> byId;
    std::map<QString, QString> byType;  // the type's last word ("sharedStrings")
};

// An attribute by its local name, whatever namespace prefix it has.
QString Attribute(const QXmlStreamReader& xml, QLatin1StringView name) {
    for (const QXmlStreamAttribute& attribute : xml.attributes())
        if (attribute.name() == name)
            return attribute.value().toString();
    return {};
}

// A target relative to the folder `base` ("xl/"), or from the archive's root.
QString PartPath(const QString& base, const QString& target) {
    QStringList parts;
    const QString joined = target.startsWith(QLatin1Char('/')) ? target : base + target;
    for (const QString& part : joined.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (part == QLatin1String(".."))
            parts.isEmpty() ? void() : parts.removeLast();
        else if (part != QLatin1String("."))
            parts.push_back(part);
    }
    return parts.join(QLatin1Char('/'));
}

Relationships ReadRelationships(Archive& archive, const QString& part) {
    Relationships relationships;
    const std::optional<QByteArray> bytes = archive.Part(part);
    if (!bytes)
        return relationships;
    QXmlStreamReader xml(*bytes);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement() || xml.name() != QLatin1String("Relationship"))
            continue;
        const QString target = Attribute(xml, QLatin1StringView("Target"));
        relationships.byId.emplace(Attribute(xml, QLatin1StringView("Id")), target);
        relationships.byType.emplace(
            Attribute(xml, QLatin1StringView("Type")).section(QLatin1Char('/'), -1), target);
    }
    return relationships;
}

// The text of the current element's <t> children, without the phonetic runs (<rPh>)
// that a Japanese spreadsheet adds: a shared string or an inline one.
QString RunsText(QXmlStreamReader& xml) {
    const QString element = xml.name().toString();
    QString text;
    int phonetic = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("rPh"))
            ++phonetic;
        else if (xml.isEndElement() && xml.name() == QLatin1String("rPh"))
            --phonetic;
        else if (xml.isStartElement() && xml.name() == QLatin1String("t") && phonetic == 0)
            text += xml.readElementText(QXmlStreamReader::IncludeChildElements);
        else if (xml.isEndElement() && xml.name() == element)
            break;
    }
    return text;
}

std::vector<QString> ReadSharedStrings(Archive& archive, const QString& part) {
    std::vector<QString> strings;
    const std::optional<QByteArray> bytes = part.isEmpty() ? std::nullopt : archive.Part(part);
    if (!bytes)
        return strings;
    QXmlStreamReader xml(*bytes);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("si"))
            strings.push_back(RunsText(xml));
    }
    return strings;
}

// "AB12" -> column 28, from 1; 0 when it names none.
int ColumnOf(const QString& reference) {
    int column = 0;
    for (const QChar c : reference) {
        if (c < QLatin1Char('A') || c > QLatin1Char('Z'))
            break;
        column = column * 26 + (c.unicode() - 'A' + 1);
        if (column > LastColumn)
            return 0;
    }
    return column;
}

struct SheetText {
    std::map<int, std::vector<std::string>> rows;
    QString error;
};

// A cell's value as text: a shared or inline string, a number as stored, a formula's
// last value, TRUE or FALSE.
QString CellValue(QXmlStreamReader& xml, const QString& type, const std::vector<QString>& strings) {
    QString value;
    bool inlineText = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == QLatin1String("c"))
            break;
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("v")) {
            value = xml.readElementText();
        } else if (xml.name() == QLatin1String("is")) {
            value = RunsText(xml);
            inlineText = true;
        }
    }
    if (inlineText)
        return value;
    if (type == QLatin1String("s")) {
        bool ok = false;
        const qulonglong index = value.trimmed().toULongLong(&ok);
        return ok && index < strings.size() ? strings[index] : QString();
    }
    if (type == QLatin1String("b"))
        return value.trimmed() == QLatin1String("1") ? QStringLiteral("TRUE")
                                                     : QStringLiteral("FALSE");
    return value;
}

SheetText ReadSheetText(const QByteArray& bytes, const std::vector<QString>& strings) {
    SheetText sheet;
    QXmlStreamReader xml(bytes);
    int row = 0;
    int column = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("row")) {
            bool ok = false;
            const int number = Attribute(xml, QLatin1StringView("r")).toInt(&ok);
            row = ok ? number : row + 1;
            column = 0;
        } else if (xml.name() == QLatin1String("c")) {
            const QString reference = Attribute(xml, QLatin1StringView("r"));
            const int named = ColumnOf(reference);
            column = named > 0 ? named : column + 1;
            if (row < 1 || row > LastRow || column > LastColumn) {
                sheet.error = QStringLiteral("a cell lies outside any sheet");
                return sheet;
            }
            const QString value = CellValue(xml, Attribute(xml, QLatin1StringView("t")), strings);
            if (value.isEmpty())
                continue;
            std::vector<std::string>& fields = sheet.rows[row];
            if (fields.size() < static_cast<std::size_t>(column))
                fields.resize(static_cast<std::size_t>(column));
            fields[static_cast<std::size_t>(column - 1)] = value.toStdString();
        }
    }
    if (xml.hasError())
        sheet.error = QStringLiteral("its sheet cannot be read: ") + xml.errorString();
    return sheet;
}

}  // namespace

bool LooksLikeWorkbook(const QByteArray& bytes) {
    return bytes.startsWith("PK\x03\x04");
}

std::optional<CsvTable> ReadWorkbookSheet(const QByteArray& bytes, QString& error) {
    Archive archive(bytes);
    if (!archive.open()) {
        error = QStringLiteral("not a workbook");
        return std::nullopt;
    }
    const QString workbook = PartPath(
        {},
        ReadRelationships(archive, QStringLiteral("_rels/.rels"))
            .byType.try_emplace(QStringLiteral("officeDocument"), QStringLiteral("xl/workbook.xml"))
            .first->second);
    const QString folder = workbook.left(workbook.lastIndexOf(QLatin1Char('/')) + 1);
    const std::optional<QByteArray> book = archive.Part(workbook);
    if (!book) {
        error = QStringLiteral("not a workbook");
        return std::nullopt;
    }
    // The first sheet in the workbook's order.
    QString sheetId;
    QXmlStreamReader xml(*book);
    while (!xml.atEnd() && sheetId.isEmpty()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("sheet"))
            sheetId = Attribute(xml, QLatin1StringView("id"));
    }
    const QString relationsPart = folder + QStringLiteral("_rels/") +
                                  workbook.mid(workbook.lastIndexOf(QLatin1Char('/')) + 1) +
                                  QStringLiteral(".rels");
    const Relationships relationships = ReadRelationships(archive, relationsPart);
    const auto sheetTarget = relationships.byId.find(sheetId);
    const std::optional<QByteArray> sheetBytes =
        sheetId.isEmpty() || sheetTarget == relationships.byId.end()
            ? std::nullopt
            : archive.Part(PartPath(folder, sheetTarget->second));
    if (!sheetBytes) {
        error = QStringLiteral("the workbook has no sheet that can be read");
        return std::nullopt;
    }
    const auto strings = relationships.byType.find(QStringLiteral("sharedStrings"));
    const SheetText sheet = ReadSheetText(
        *sheetBytes, ReadSharedStrings(archive, strings == relationships.byType.end()
                                                    ? QString()
                                                    : PartPath(folder, strings->second)));
    if (!sheet.error.isEmpty()) {
        error = sheet.error;
        return std::nullopt;
    }
    CsvTable table;
    for (const auto& [row, fields] : sheet.rows)
        table.records.push_back({row, fields});
    return table;
}

std::optional<CsvTable> ReadTeachersSheet(const QByteArray& bytes, QString& error) {
    if (LooksLikeWorkbook(bytes))
        return ReadWorkbookSheet(bytes, error);
    return ReadCsv(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace pelmora
