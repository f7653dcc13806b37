// UTF-8 and UTF-16, as Windows' arguments and file names need them: characters beyond the BMP
// as surrogate pairs, and what is broken on either side as U+FFFD.

#include "core/text/Utf16.h"

#include <gtest/gtest.h>

namespace helmaro {
namespace {

TEST(Utf16, ConvertsBothWays)
{
    const struct
    {
        const char* what;
        std::string utf8;
        std::u16string utf16;
    } cases[] = {
        {"ASCII", "spring.Tsp", u"spring.Tsp"},
        {"Japanese and a circled digit", "ばね①", u"ばね①"},
        {"beyond the BMP", "\xF0\x9F\x94\xA9", u"\xD83D\xDD29"},
        {"empty", "", u""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(utf16Of(c.utf8), c.utf16) << c.what;
        EXPECT_EQ(utf8OfUtf16(c.utf16), c.utf8) << c.what;
    }
}

TEST(Utf16, BrokenTextBecomesReplacementCharacters)
{
    EXPECT_EQ(utf16Of("a\xFF"
                      "b"),
              u"a\uFFFDb");
    EXPECT_EQ(utf16Of("\xED\xA0\x80"), u"\uFFFD") << "an encoded surrogate";
    EXPECT_EQ(utf8OfUtf16(std::u16string{u'a', char16_t(0xD800), u'b'}), "a\xEF\xBF\xBD"
                                                                         "b");
    EXPECT_EQ(utf8OfUtf16(std::u16string{char16_t(0xDC00)}), "\xEF\xBF\xBD");
}

} // namespace
} // namespace helmaro
