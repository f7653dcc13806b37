// Code page 932 behaves the same on every system: the same bytes read as the same characters or
// as foreign bytes, the same characters written or refused, nothing substituted. These tables
// run on glibc's converter and on Windows' alike; a difference between them fails here.

#include "core/text/Cp932.h"

#include "core/text/Utf8.h"

#include <cstdint>
#include <gtest/gtest.h>

namespace helmaro {
namespace {

constexpr std::uint64_t kFingerprint = 0x5441C06AAC4D22B8u;

std::string standIn(unsigned char byte)
{
    return utf8Of(kFirstByteStandIn + (byte - 0x80u));
}

struct Reading
{
    const char* what;
    std::string bytes;
    std::string text;
};

TEST(Cp932, ReadsTheEdgesOfTheCodePageAlike)
{
    const Reading readings[] = {
        {"backslash and tilde are ASCII", "\x5C\x7E", "\\~"},
        {"0x80 is no character", "\x80", standIn(0x80)},
        {"0xA0 is no character", "\xA0", standIn(0xA0)},
        {"0xFD to 0xFF are no characters", "\xFD\xFE\xFF", standIn(0xFD) + standIn(0xFE) + standIn(0xFF)},
        {"half-width katakana, first and last", "\xA1\xDF", "｡ﾟ"},
        {"the wave dash code is the full-width tilde", "\x81\x60", "～"},
        {"0x815F is the full-width backslash", "\x81\x5F", "＼"},
        {"the cent, pound and not codes are full-width", "\x81\x91\x81\x92\x81\xCA", "￠￡￢"},
        {"the parallel, minus and bar codes", "\x81\x61\x81\x7C\x81\x5C", "∥－―"},
        {"NEC row 13 and its duplicate", "\x87\x90\x81\xE0", "≒≒"},
        {"NEC-selected and IBM extensions read alike", "\xED\x40\xFA\x5C", "纊纊"},
        {"an IBM extension", "\xFA\x40", "ⅰ"},
        {"the NEC-selected not sign", "\xEE\xF9", "￢"},
        {"the user-defined area, first and last", "\xF0\x40\xF9\xFC", "\xEE\x80\x80\xEE\x9D\x97"},
        {"an unassigned pair leaves its lead byte foreign", "\x85\x40", standIn(0x85) + "@"},
        {"a lead byte before a byte that cannot trail", "\x81\x20", standIn(0x81) + " "},
        {"a lead byte before a foreign byte", "\x81\xFD", standIn(0x81) + standIn(0xFD)},
        {"a lead byte at the end", "A\x81", "A" + standIn(0x81)},
        {"a trail byte 0x80 after an unassigned lead", "\x85\x80", standIn(0x85) + standIn(0x80)},
    };
    for (const Reading& r : readings) {
        EXPECT_EQ(decodeCp932(r.bytes), r.text) << r.what;
    }
}

struct Writing
{
    const char* what;
    std::string text;
    std::string bytes; // empty: refused
};

TEST(Cp932, WritesOnlyWhatReadsBackTheSame)
{
    const Writing writings[] = {
        {"ASCII", "\\~", "\x5C\x7E"},
        {"the full-width tilde of SWO～", "SWO～", "SWO\x81\x60"},
        {"the full-width cent, pound, not, minus", "￠￡￢－", "\x81\x91\x81\x92\x81\xCA\x81\x7C"},
        {"the parallel sign and the horizontal bar", "∥―", "\x81\x61\x81\x5C"},
        {"≒ takes the JIS code, not NEC row 13", "≒", "\x81\xE0"},
        {"纊 takes the IBM code", "纊", "\xFA\x5C"},
        {"ⅰ takes the IBM code", "ⅰ", "\xFA\x40"},
        {"the user-defined area", "\xEE\x80\x80", "\xF0\x40"},
        {"half-width katakana", "ﾌｧｲﾙ", "\xCC\xA7\xB2\xD9"},
        {"the cent sign", "¢", ""},
        {"the pound sign", "£", ""},
        {"the yen sign", "¥", ""},
        {"the not sign", "¬", ""},
        {"the em dash", "—", ""},
        {"the double vertical line", "‖", ""},
        {"the overline", "‾", ""},
        {"the minus sign", "−", ""},
        {"the wave dash", "〜", ""},
        {"a letter with an accent, no look-alike", "é", ""},
        {"the euro sign", "€", ""},
        {"U+0080, whose byte is foreign", "\xC2\x80", ""},
        {"U+F8F0, Windows' name for byte 0xA0", "\xEF\xA3\xB0", ""},
        {"U+F8F3, Windows' name for byte 0xFF", "\xEF\xA3\xB3", ""},
    };
    for (const Writing& w : writings) {
        const auto written = encodeCp932("ok " + w.text);
        if (w.bytes.empty()) {
            ASSERT_FALSE(written.has_value()) << w.what;
            EXPECT_EQ(written.error().offset, 3u) << w.what;
            EXPECT_EQ(written.error().character, firstCodePoint(w.text).value) << w.what;
        } else {
            ASSERT_TRUE(written.has_value()) << w.what;
            EXPECT_EQ(written.value(), "ok " + w.bytes) << w.what;
        }
    }
}

TEST(Cp932, EveryTwoByteCodeReadsAndWritesAsItsOwnOrAsItsDuplicate)
{
    // Every pair of a lead and a trail byte: a character writes back to a code that reads as the
    // same character (its own, or the one code of a duplicated character); anything else keeps
    // its bytes through stand-ins.
    for (unsigned lead = 0x81; lead <= 0xFC; ++lead) {
        for (unsigned trail = 0x40; trail <= 0xFC; ++trail) {
            const std::string bytes{static_cast<char>(lead), static_cast<char>(trail)};
            const std::string text = decodeCp932(bytes);
            const auto written = encodeCp932(text);
            ASSERT_TRUE(written.has_value()) << std::hex << lead << " " << trail;
            EXPECT_EQ(decodeCp932(written.value()), text) << std::hex << lead << " " << trail;
        }
    }
}

// A fingerprint of the whole conversion: every pair of bytes as it reads, and every character of
// the Basic Multilingual Plane as it writes (or that it is refused). Taken on glibc; Windows'
// code page functions must give the very same.
TEST(Cp932, TheWholeCodePageIsTheSameOnEverySystem)
{
    std::uint64_t fingerprint = 0xCBF29CE484222325u; // FNV-1a
    const auto add = [&](std::string_view bytes) {
        for (const char c : bytes) {
            fingerprint = (fingerprint ^ static_cast<unsigned char>(c)) * 0x100000001B3u;
        }
    };
    for (unsigned lead = 0; lead <= 0xFF; ++lead) {
        for (unsigned trail = 0; trail <= 0xFF; ++trail) {
            add(decodeCp932(std::string{static_cast<char>(lead), static_cast<char>(trail)}));
            add("\n");
        }
    }
    for (char32_t c = 1; c < 0x10000; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF) {
            continue;
        }
        const auto written = encodeCp932(utf8Of(c));
        add(written ? written.value() : "-");
        add("\n");
    }
    EXPECT_EQ(fingerprint, kFingerprint);
}

} // namespace
} // namespace helmaro
