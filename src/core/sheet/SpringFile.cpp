#include "core/sheet/SpringFile.h"

#include "core/text/Cp932.h"
#include "core/text/Translation.h"
#include "core/text/Utf8.h"

#include <cstdio>

namespace helmaro {

DataSheet readSpringFile(std::string_view bytes)
{
    // Code page 932 trail bytes are never CR, LF or NUL, so the lines can be cut before
    // decoding.
    DataSheet::Lines lines;
    for (std::string_view line : splitLineViews(bytes.substr(0, bytes.find('\0')))) {
        lines.push_back(decodeCp932(line));
    }
    return DataSheet(std::move(lines));
}

std::string UnencodableCharacter::message() const
{
    if (isByteStandIn(character)) {
        // A foreign byte is no character the user typed: name the byte.
        char byte[8];
        std::snprintf(byte, sizeof byte, "0x%02X",
                      static_cast<unsigned>(character - kFirstByteStandIn + 0x80));
        return filledIn(
            translate(
                "SpringFile",
                "%1行目のバイト %2 は続く文字と結び付いて別の文字になるため、Shift_JISで保存できません"),
            {std::to_string(line + 1), byte});
    }
    char codePoint[16];
    std::snprintf(codePoint, sizeof codePoint, "U+%04X", static_cast<unsigned>(character));
    return filledIn(translate("SpringFile", "%1行目の文字「%2」（%3）はShift_JISで保存できません"),
                    {std::to_string(line + 1), utf8Of(character), codePoint});
}

Expected<std::string, UnencodableCharacter> writeSpringFile(const DataSheet& sheet)
{
    std::string bytes;
    for (std::size_t i = 0; i < sheet.lineCount(); ++i) {
        auto encoded = encodeCp932(sheet.line(i));
        if (!encoded) {
            return Unexpected(UnencodableCharacter{i, encoded.error().character});
        }
        bytes += encoded.value();
        bytes += "\r\n";
    }
    return bytes;
}

} // namespace helmaro
