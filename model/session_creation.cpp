#include "model/session_creation.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include "model/csv.h"
#include "model/numfmt.h"
#include "model/record_text.h"
#include "model/session_files.h"

namespace pelmora {
namespace {

// "0.1.0" -> {0, 1, 0}; missing or unreadable parts stay 0.
std::array<std::int32_t, 3> VersionNumbers(std::string_view version) {
    std::array<std::int32_t, 3> numbers{};
    for (std::int32_t& n : numbers) {
        const auto result = std::from_chars(version.data(), version.data() + version.size(), n);
        if (result.ec != std::errc())
            break;
        version.remove_prefix(static_cast<std::size_t>(result.ptr - version.data()));
        if (!version.starts_with('.'))
            break;
        version.remove_prefix(1);
    }
    return numbers;
}

}  // namespace

void FillSessionHeader(THeaderBlock& header, std::string_view programVersion) {
    const std::array<std::int32_t, 3> version = VersionNumbers(programVersion);
    header.Words[0] = 1;
    header.Words[1] = version[0];
    header.Words[2] = version[1];
    header.Words[3] = version[2];
    header.Title = {};
    header.Title.assign("Quarv Pelmora session file");
    header.Creator = {};
    header.Creator.assign(std::string("Pelmora ").append(programVersion));
}

std::optional<float> ParseLabelPercent(std::string_view text) {
    const std::optional<double> number = ParseReal(text);
    // Anything beyond the float range is far outside the allowed range; converting
    // it to float would not be defined.
    if (!number || !(std::fabs(*number) <= std::numeric_limits<float>::max()))
        return std::nullopt;
    const auto value = static_cast<float>(*number);
    if (!IsLabelPercent(value))
        return std::nullopt;
    return value;
}

bool IsLabelPercent(float value) {
    const auto compared = static_cast<double>(value);
    return compared >= LowestLabelPercent && compared <= HighestLabelPercent;
}

std::string FormatLabelPercent(float value) {
    return FormatFixed(static_cast<double>(value), 6, 2);
}

std::string SessionTextRecord(const SessionTextRecordFields& f) {
    static constexpr std::string_view PercentLabels[4] = {
        "Copolymer 1 - Percentage by weight AMMA : ",
        "Copolymer 2 - Percentage by weight ACE  : ",
        "Copolymer 3 - Percentage by weight AMMA : ",
        "Copolymer 3 - Percentage by weight ACE  : ",
    };
    // A byte-order mark, so that an editor or a spreadsheet opens it as UTF-8; a
    // session made by an older version is shown as the screens show it.
    std::string text(Utf8ByteOrderMark);
    const auto line = [&text](std::string_view a, std::string_view b = {}) {
        text.append(a).append(Utf8FromRecordString(b)).append(SpreadsheetLineEnd);
    };
    line("Quarv - Software Development Template");
    line("");
    line("Session reference : ", f.reference);
    line("Password          : ", f.password);
    line("Student names     : ", f.studentName);
    line("");
    line("Percentage values:");
    line("");
    for (std::size_t n = 0; n < 4; ++n)
        line(PercentLabels[n], f.percent[n]);
    line("");
    return text;
}

std::string CutToSessionText(std::string_view bytes) {
    return std::string(CutAtCharacter(bytes, SessionTextLength));
}

bool IsValidSessionReference(std::string_view storedReference) {
    return !storedReference.empty() && SessionFileName(storedReference).has_value();
}

SessionCreation StoreSessionTexts(TSessionRecord& record, const SessionTexts& texts,
                                  std::string_view programVersion) {
    FillSessionHeader(record.HeaderBlock, programVersion);
    SessionCreation result;
    if (!IsValidSessionReference(CutToSessionText(texts.reference))) {
        result.outcome = SessionCreation::Outcome::BadReference;
        return result;
    }
    const auto store = [](ShortString<32>& field, std::string_view text) {
        field = {};
        field.assign(CutToSessionText(text));
    };
    store(record.SessionReference, texts.reference);
    store(record.SessionPassword, texts.password);
    store(record.StudentName, texts.studentName);
    std::memset(record.Gap1, 0, sizeof record.Gap1);
    std::memset(record.Gap2, 0, sizeof record.Gap2);
    for (int n = 1; n <= 4; ++n) {
        const std::optional<float> value =
            ParseLabelPercent(texts.percent[static_cast<std::size_t>(n - 1)]);
        if (!value) {
            result.outcome = SessionCreation::Outcome::BadPercent;
            return result;
        }
        record.LabelPercent[n] = *value;
        result.percentsStored = n;
    }
    return result;
}

std::unique_ptr<TSessionRecord> NewSessionRecord() {
    auto record = std::make_unique<TSessionRecord>();
    std::memset(record.get(), 0, sizeof(TSessionRecord));
    ResetSessionRecord(*record);
    return record;
}

SessionTextRecordFields TextRecordFieldsOf(const TSessionRecord& record) {
    SessionTextRecordFields fields;
    fields.reference = record.SessionReference.str();
    fields.password = record.SessionPassword.str();
    fields.studentName = record.StudentName.str();
    for (int n = 1; n <= 4; ++n)
        fields.percent[static_cast<std::size_t>(n - 1)] =
            FormatLabelPercent(record.LabelPercent[n]);
    return fields;
}

}  // namespace pelmora
