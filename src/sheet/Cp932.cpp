#include "Cp932.h"

#include "Utf8.h"

#include <cerrno>
#include <iconv.h>
#include <stdexcept>

namespace helmaro {

namespace {

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD"; // U+FFFD in UTF-8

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
    // does each byte replaced by U+FFFD: the buffer never runs short.
    std::string text(bytes.size() * 3, '\0');
    const char* in = bytes.data();
    std::size_t inLeft = bytes.size();
    char* out = text.data();
    std::size_t outLeft = text.size();
    while (inLeft > 0) {
        if (decoder().convert(in, inLeft, out, outLeft) == 0) {
            break;
        }
        // An invalid or truncated sequence: replace its first byte and read on after it.
        for (char c : kReplacementCharacter) {
            *out++ = c;
        }
        outLeft -= kReplacementCharacter.size();
        ++in;
        --inLeft;
    }
    text.resize(static_cast<std::size_t>(out - text.data()));
    return text;
}

Expected<std::string, Cp932EncodeError> encodeCp932(std::string_view utf8)
{
    // Every character takes at most two bytes in code page 932 and at least one in UTF-8.
    std::string bytes(utf8.size() * 2, '\0');
    const char* in = utf8.data();
    std::size_t inLeft = utf8.size();
    char* out = bytes.data();
    std::size_t outLeft = bytes.size();
    if (inLeft > 0 && encoder().convert(in, inLeft, out, outLeft) != 0) {
        const auto offset = static_cast<std::size_t>(in - utf8.data());
        return Unexpected(Cp932EncodeError{offset, firstCodePoint(utf8.substr(offset)).value});
    }
    bytes.resize(static_cast<std::size_t>(out - bytes.data()));
    return bytes;
}

} // namespace helmaro
