#include "model/record_text.h"

#include <array>

namespace pelmora {
namespace {

// The code point of the UTF-8 sequence at the front of `text`, and its length; a
// length of 0 for a malformed, overlong or surrogate sequence.
struct Decoded {
    char32_t codePoint = 0;
    std::size_t length = 0;
};

Decoded DecodeOne(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80)
        return {lead, 1};
    std::size_t length = 0;
    char32_t codePoint = 0;
    char32_t lowest = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, codePoint = lead & 0x1F, lowest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, codePoint = lead & 0x0F, lowest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, codePoint = lead & 0x07, lowest = 0x10000;
    } else {
        return {};
    }
    if (text.size() < length)
        return {};
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80)
            return {};
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    if (codePoint < lowest || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return {};
    return {codePoint, length};
}

void AppendUtf8(std::string& text, char32_t c) {
    if (c < 0x80) {
        text.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        text.push_back(static_cast<char>(0xC0 | (c >> 6)));
        text.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        text.push_back(static_cast<char>(0xE0 | (c >> 12)));
        text.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        text.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        text.push_back(static_cast<char>(0xF0 | (c >> 18)));
        text.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        text.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        text.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// Windows-1252 differs from Latin-1 in 0x80..0x9F only; its five unassigned bytes stay
// the control characters Latin-1 gives them, as Windows itself reads them.
constexpr std::array<char16_t, 32> Windows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t FromWindows1252(unsigned char byte) {
    return byte >= 0x80 && byte < 0xA0 ? Windows1252High[byte - 0x80] : byte;
}

// Accents and marks typed after the letter they belong to (decomposed text, as some
// Vietnamese keyboards give it), and the selectors that pick a letter's form.
bool IsCombiningMark(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) ||
           (c >= 0x1DC0 && c <= 0x1DFF) || (c >= 0x20D0 && c <= 0x20FF) ||
           (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xFE20 && c <= 0xFE2F);
}

// What a terminal would act on rather than show: control characters, line and
// paragraph separators, and the marks that reorder the rest of the line (the embeddings,
// overrides and isolates, and the single marks of either direction).
void AppendHex(std::string& text, unsigned value, int digits) {
    static constexpr char Digits[] = "0123456789abcdef";
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4)
        text.push_back(Digits[(value >> shift) & 0xF]);
}

void AppendEscaped(std::string& text, char32_t c) {
    switch (c) {
        case '\n':
            text += "\\n";
            return;
        case '\r':
            text += "\\r";
            return;
        case '\t':
            text += "\\t";
            return;
        default:
            break;
    }
    if (c < 0x80) {
        text += "\\x";
        AppendHex(text, static_cast<unsigned>(c), 2);
    } else {
        text += "\\u";
        AppendHex(text, static_cast<unsigned>(c), 4);
    }
}

}  // namespace

bool IsUtf8(std::string_view bytes) {
    while (!bytes.empty()) {
        const Decoded d = DecodeOne(bytes);
        if (d.length == 0)
            return false;
        bytes.remove_prefix(d.length);
    }
    return true;
}

std::optional<std::string> RecordStringFromUtf8(std::string_view utf8) {
    if (!IsUtf8(utf8))
        return std::nullopt;
    return std::string(utf8);
}

std::string Utf8FromRecordString(std::string_view bytes) {
    if (IsUtf8(bytes))
        return std::string(bytes);
    std::string utf8;
    utf8.reserve(bytes.size() * 2);
    for (char c : bytes)
        AppendUtf8(utf8, FromWindows1252(static_cast<unsigned char>(c)));
    return utf8;
}

bool NeedsTerminalEscape(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x061C || c == 0x200E || c == 0x200F ||
           c == 0x2028 || c == 0x2029 || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

std::string EscapedForTerminal(std::string_view utf8) {
    std::string shown;
    shown.reserve(utf8.size());
    while (!utf8.empty()) {
        const Decoded d = DecodeOne(utf8);
        if (d.length == 0) {
            shown += "\\x";
            AppendHex(shown, static_cast<unsigned char>(utf8[0]), 2);
            utf8.remove_prefix(1);
            continue;
        }
        if (NeedsTerminalEscape(d.codePoint))
            AppendEscaped(shown, d.codePoint);
        else
            shown.append(utf8.substr(0, d.length));
        utf8.remove_prefix(d.length);
    }
    return shown;
}

std::string PrintableUtf8FromRecordString(std::string_view bytes) {
    return EscapedForTerminal(Utf8FromRecordString(bytes));
}

std::string QuotedPrintable(std::string_view bytes) {
    // Built in place: GCC 12 at -O3 misreads "\"" + text + "\"" as an overlapping copy.
    std::string quoted(1, '"');
    quoted += PrintableUtf8FromRecordString(bytes);
    quoted += '"';
    return quoted;
}

std::size_t Utf8Length(std::string_view utf8) {
    std::size_t count = 0;
    for (char c : utf8)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++count;
    return count;
}

std::string_view CutAtCharacter(std::string_view bytes, std::size_t limit) {
    if (bytes.size() <= limit)
        return bytes;
    if (!IsUtf8(bytes))
        return bytes.substr(0, limit);
    // Cutting before a character keeps it whole; cutting before a mark would part it
    // from its letter. The text is longer than `limit`, so every start up to it is a
    // character of the text.
    std::size_t cut = 0;
    for (std::size_t at = 0; at <= limit;) {
        const Decoded d = DecodeOne(bytes.substr(at));
        if (!IsCombiningMark(d.codePoint))
            cut = at;
        at += d.length;
    }
    return bytes.substr(0, cut);
}

}  // namespace pelmora
