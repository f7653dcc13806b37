#include "core/text/Cp932System.h"

#include <cerrno>
#include <iconv.h>
#include <stdexcept>

namespace helmaro::cp932 {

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

    // `growth`: the most output bytes one input byte can make.
    std::optional<std::string> convert(std::string_view input, std::size_t growth)
    {
        std::string output(input.size() * growth, '\0');
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr); // back to the initial state
        // iconv's interface predates const; it never writes through the input pointer.
        char* in = const_cast<char*>(input.data());
        std::size_t inLeft = input.size();
        char* out = output.data();
        std::size_t outLeft = output.size();
        if (iconv(m_cd, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1)) {
            return std::nullopt;
        }
        output.resize(output.size() - outLeft);
        return output;
    }

private:
    iconv_t m_cd;
};

} // namespace

std::optional<std::string> systemDecode(std::string_view bytes)
{
    thread_local IconvHandle decoder("UTF-8", "CP932");
    return decoder.convert(bytes, 3); // a byte or two become at most three UTF-8 bytes
}

std::optional<std::string> systemEncode(std::string_view utf8)
{
    thread_local IconvHandle encoder("CP932", "UTF-8");
    return encoder.convert(utf8, 2); // a character of one UTF-8 byte or more takes one or two
}

} // namespace helmaro::cp932
