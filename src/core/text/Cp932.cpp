#include "core/text/Cp932.h"

#include "core/text/Utf8.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>
#include <optional>
#include <stdexcept>

namespace helmaro {

namespace {

// One conversion descriptor per direction and thread, opened on first use.
class IconvHandle
{
public:
    IconvHandle(const char* to, const char* from) : m_cd(iconv_open(to, from))
    {
        if (m_cd == reinterpret_cast<iconv_t>(-1)) {
            throw std::runtime_error(std::string("iconv cannot convert from ") + from + " to " + to);
        }
    }
    ~IconvHandle() { iconv_close(m_cd); }
    IconvHandle(const IconvHandle&) = delete;
    IconvHandle& operator=(const IconvHandle&) = delete;

    // Converts as far as it can. Returns 0 when all input was consumed, else the errno that
    // stopped it; `in` and `out` advance past what was converted.
    int convert(const char*& in, std::size_t& inLeft, char*& out, std::size_t& outLeft)
    {
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr); // back to the initial state
        // iconv's interface predates const; it never writes through the input pointer.
        char* source = const_cast<char*>(in);
        const std::size_t result = iconv(m_cd, &source, &inLeft, &out, &outLeft);
        in = source;
        return result == static_cast<std::size_t>(-1) ? errno : 0;
    }

private:
    iconv_t m_cd;
};

IconvHandle& decoder()
{
    thread_local IconvHandle handle("UTF-8", "CP932");
    return handle;
}

IconvHandle& encoder()
{
    thread_local IconvHandle handle("CP932", "UTF-8");
    return handle;
}

} // namespace

std::string decodeCp932(std::string_view bytes)
{
    // A code page 932 character of one or two bytes becomes at most three UTF-8 bytes, and so
    // does each foreign byte's stand-in: the buffer never runs short.
    std::string text(bytes.size() * 3, '\0');
    const char* in = bytes.data();
    std::size_t inLeft = bytes.size();
    char* out = text.data();
    std::size_t outLeft = text.size();
    while (inLeft > 0) {
        if (decoder().convert(in, inLeft, out, outLeft) == 0) {
            break;
        }
        // An invalid or truncated sequence: its first byte becomes a stand-in, and reading goes
        // on after it. Every byte below 0x80 is a character, so this byte is 0x80 or above.
        const auto byte = static_cast<unsigned char>(*in);
        const std::string standIn = utf8Of(byte >= 0x80 ? kFirstByteStandIn + (byte - 0x80u) : U'\uFFFD');
        out = std::copy(standIn.begin(), standIn.end(), out);
        outLeft -= standIn.size();
        ++in;
        --inLeft;
    }
    text.resize(static_cast<std::size_t>(out - text.data()));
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

// Encodes a text without stand-ins and appends it; `base` is its offset in the whole text.
std::optional<Cp932EncodeError> appendEncoded(std::string& bytes, std::string_view run, std::size_t base)
{
    if (run.empty()) {
        return std::nullopt;
    }
    // Every character takes at most two bytes in code page 932 and at least one in UTF-8.
    const std::size_t before = bytes.size();
    bytes.resize(before + run.size() * 2);
    const char* in = run.data();
    std::size_t inLeft = run.size();
    char* out = bytes.data() + before;
    std::size_t outLeft = run.size() * 2;
    if (encoder().convert(in, inLeft, out, outLeft) != 0) {
        const auto offset = static_cast<std::size_t>(in - run.data());
        return Cp932EncodeError{base + offset, firstCodePoint(run.substr(offset)).value};
    }
    bytes.resize(static_cast<std::size_t>(out - bytes.data()));
    return std::nullopt;
}

} // namespace

Expected<std::string, Cp932EncodeError> encodeCp932(std::string_view utf8)
{
    std::string bytes;
    bytes.reserve(utf8.size() * 2);
    std::size_t runStart = 0;
    bool standIns = false;
    std::size_t lastStandIn = 0;
    for (std::size_t at = utf8.find('\xEF'); at != std::string_view::npos; at = utf8.find('\xEF', at)) {
        const std::optional<char> byte = standInByteAt(utf8.substr(at));
        if (!byte) {
            ++at;
            continue;
        }
        if (auto error = appendEncoded(bytes, utf8.substr(runStart, at - runStart), runStart)) {
            return Unexpected(*error);
        }
        bytes += *byte;
        standIns = true;
        lastStandIn = at;
        at += 3;
        runStart = at;
    }
    if (auto error = appendEncoded(bytes, utf8.substr(runStart), runStart)) {
        return Unexpected(*error);
    }

    // A foreign byte that would combine with its neighbours into another character cannot be
    // written: name the character where the text would read back differently.
    if (standIns) {
        const std::string readBack = decodeCp932(bytes);
        if (readBack != utf8) {
            std::size_t offset = static_cast<std::size_t>(
                std::mismatch(utf8.begin(), utf8.end(), readBack.begin(), readBack.end()).first -
                utf8.begin());
            if (offset >= utf8.size()) {
                offset = lastStandIn;
            }
            while (offset > 0 && (static_cast<unsigned char>(utf8[offset]) & 0xC0) == 0x80) {
                --offset;
            }
            return Unexpected(Cp932EncodeError{offset, firstCodePoint(utf8.substr(offset)).value});
        }
    }
    return bytes;
}

} // namespace helmaro
