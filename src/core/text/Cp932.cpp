#include "core/text/Cp932.h"

#include "core/text/Cp932System.h"
#include "core/text/Utf8.h"

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace helmaro {

namespace {

// The shape of code page 932: which bytes start a two-byte character, which may follow, and
// which stand alone without being a character on every system.
bool isLeadByte(unsigned char b)
{
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

bool isTrailByte(unsigned char b)
{
    return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC);
}

bool isForeignSingleByte(unsigned char b)
{
    return b == 0x80 || b == 0xA0 || b >= 0xFD;
}

unsigned char byteAt(std::string_view bytes, std::size_t at)
{
    return static_cast<unsigned char>(bytes[at]);
}

// Where the character at `at` is whole: a lead byte with a trail byte after it, or a byte that
// stands alone as a character. 0 for a foreign byte or a lead byte without its trail byte.
std::size_t characterLength(std::string_view bytes, std::size_t at)
{
    const unsigned char b = byteAt(bytes, at);
    if (isForeignSingleByte(b)) {
        return 0;
    }
    if (isLeadByte(b)) {
        return at + 1 < bytes.size() && isTrailByte(byteAt(bytes, at + 1)) ? 2 : 0;
    }
    return 1;
}

// The end of the run from `at` of whole characters.
std::size_t runEnd(std::string_view bytes, std::size_t at)
{
    while (at < bytes.size()) {
        const std::size_t length = characterLength(bytes, at);
        if (length == 0) {
            break;
        }
        at += length;
    }
    return at;
}

void appendStandIn(std::string& text, unsigned char byte)
{
    text += utf8Of(kFirstByteStandIn + (byte - 0x80u));
}

} // namespace

std::string decodeCp932(std::string_view bytes)
{
    // Runs of whole characters go to the system's converter in one piece; a run it refuses (a
    // pair that is no character) is taken one character at a time, and a refused pair's lead
    // byte becomes a stand-in, reading going on with the byte after it.
    std::string text;
    text.reserve(bytes.size() * 3 / 2);
    std::size_t at = 0;
    std::size_t slowUntil = 0; // before this, one character at a time
    while (at < bytes.size()) {
        if (at >= slowUntil) {
            const std::size_t end = runEnd(bytes, at);
            if (end > at) {
                if (const std::optional<std::string> decoded =
                        cp932::systemDecode(bytes.substr(at, end - at))) {
                    text += *decoded;
                    at = end;
                    continue;
                }
                slowUntil = end;
            }
        }
        const unsigned char b = byteAt(bytes, at);
        const std::size_t length = characterLength(bytes, at);
        if (length == 1 && b < 0x80) {
            text += static_cast<char>(b); // the ASCII characters are themselves on every system
            ++at;
            continue;
        }
        if (length > 0) {
            if (const std::optional<std::string> decoded = cp932::systemDecode(bytes.substr(at, length))) {
                text += *decoded;
                at += length;
                continue;
            }
        }
        appendStandIn(text, b);
        ++at;
    }
    return text;
}

namespace {

// The byte that a stand-in at the start of `text` stands for. In UTF-8, U+F780 to U+F7FF are
// EF 9E 80 to EF 9F BF.
std::optional<char> standInByteAt(std::string_view text)
{
    if (text.size() < 3 || text[0] != '\xEF' || (text[1] != '\x9E' && text[1] != '\x9F')) {
        return std::nullopt;
    }
    const auto last = static_cast<unsigned char>(text[2]);
    if (last < 0x80 || last > 0xBF) {
        return std::nullopt;
    }
    return static_cast<char>(0x80 + ((text[1] == '\x9F') ? 0x40 : 0) + (last - 0x80));
}

// The first character of `run` that the system cannot encode, and where; `base` is the run's
// offset in the whole text.
Cp932EncodeError firstUnencodable(std::string_view run, std::size_t base)
{
    std::size_t offset = 0;
    while (offset < run.size()) {
        const Utf8CodePoint point = firstCodePoint(run.substr(offset));
        if (point.value == U'\uFFFD' || !cp932::systemEncode(run.substr(offset, point.length))) {
            return {base + offset, point.value};
        }
        offset += point.length;
    }
    return {base, U'\uFFFD'}; // refused as a whole, though each character passed
}

// Every two-byte code of each character that has more than one (the NEC and IBM rows hold
// the same characters twice or three times), by the character's UTF-8 text, in code order.
const std::map<std::string, std::vector<std::string>, std::less<>>& duplicatedCodes()
{
    static const auto codes = [] {
        std::map<std::string, std::vector<std::string>, std::less<>> all;
        for (int lead = 0x81; lead <= 0xFC; ++lead) {
            for (int trail = 0x40; trail <= 0xFC && isLeadByte(static_cast<unsigned char>(lead)); ++trail) {
                if (!isTrailByte(static_cast<unsigned char>(trail))) {
                    continue;
                }
                const std::string code{static_cast<char>(lead), static_cast<char>(trail)};
                if (const std::optional<std::string> text = cp932::systemDecode(code)) {
                    all[*text].push_back(code);
                }
            }
        }
        std::erase_if(all, [](const auto& entry) { return entry.second.size() < 2; });
        return all;
    }();
    return codes;
}

// Whether a foreign lead byte followed by `code` would read back as one character.
bool joins(unsigned char lead, std::string_view code)
{
    const auto first = static_cast<unsigned char>(code[0]);
    return isTrailByte(first) &&
           cp932::systemDecode(std::string{static_cast<char>(lead), static_cast<char>(first)});
}

// The code of `character` to write after a foreign lead byte: its preferred code, or where
// that would join the lead byte into another character, another code of the same character
// that does not (the one the file held, for an untouched line). Nothing when it has none.
std::optional<std::string> codeAfterForeignLead(unsigned char lead, std::string_view character)
{
    std::optional<std::string> preferred = cp932::systemEncode(character);
    if (!preferred || !joins(lead, *preferred)) {
        return preferred;
    }
    const auto& duplicates = duplicatedCodes();
    if (const auto found = duplicates.find(character); found != duplicates.end()) {
        for (const std::string& code : found->second) {
            if (!joins(lead, code)) {
                return code;
            }
        }
    }
    return preferred; // the check of the whole line refuses it
}

// Encodes a text without stand-ins and appends it. After a foreign lead byte, the first
// character gets a code that keeps the two apart where it has one.
std::optional<Cp932EncodeError> appendEncoded(std::string& bytes, std::string_view run, std::size_t base,
                                              std::optional<unsigned char> foreignLead)
{
    if (run.empty()) {
        return std::nullopt;
    }
    if (foreignLead) {
        const std::size_t length = firstCodePoint(run).length;
        const std::optional<std::string> first = codeAfterForeignLead(*foreignLead, run.substr(0, length));
        if (!first) {
            return firstUnencodable(run, base);
        }
        bytes += *first;
        return appendEncoded(bytes, run.substr(length), base + length, std::nullopt);
    }
    const std::optional<std::string> encoded = cp932::systemEncode(run);
    if (!encoded) {
        return firstUnencodable(run, base);
    }
    bytes += *encoded;
    return std::nullopt;
}

} // namespace

Expected<std::string, Cp932EncodeError> encodeCp932(std::string_view utf8)
{
    std::string bytes;
    bytes.reserve(utf8.size() * 2);
    std::size_t runStart = 0;
    std::optional<unsigned char> foreignLead; // the foreign byte just written, when a lead byte
    for (std::size_t at = utf8.find('\xEF'); at != std::string_view::npos; at = utf8.find('\xEF', at)) {
        const std::optional<char> byte = standInByteAt(utf8.substr(at));
        if (!byte) {
            ++at;
            continue;
        }
        if (auto error = appendEncoded(bytes, utf8.substr(runStart, at - runStart), runStart, foreignLead)) {
            return Unexpected(*error);
        }
        bytes += *byte;
        const auto value = static_cast<unsigned char>(*byte);
        foreignLead = isLeadByte(value) ? std::optional(value) : std::nullopt;
        at += 3;
        runStart = at;
    }
    if (auto error = appendEncoded(bytes, utf8.substr(runStart), runStart, foreignLead)) {
        return Unexpected(*error);
    }

    // Nothing is written that reads back as something else: a character that a system encodes
    // as the code of a look-alike (¢ as ￠), or a foreign byte that would combine with its
    // neighbours into another character. Name the first character where the text would read
    // back differently.
    const std::string readBack = decodeCp932(bytes);
    if (readBack != utf8) {
        std::size_t offset = static_cast<std::size_t>(
            std::mismatch(utf8.begin(), utf8.end(), readBack.begin(), readBack.end()).first - utf8.begin());
        if (offset >= utf8.size()) {
            offset = utf8.size() - 1;
        }
        while (offset > 0 && (static_cast<unsigned char>(utf8[offset]) & 0xC0) == 0x80) {
            --offset;
        }
        return Unexpected(Cp932EncodeError{offset, firstCodePoint(utf8.substr(offset)).value});
    }
    return bytes;
}

} // namespace helmaro
