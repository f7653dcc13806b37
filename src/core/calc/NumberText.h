#pragma once

// Reads the text of an input field as a number. The grammar is deliberately narrow and the
// same for every field: optional blanks, an optional sign, digits with an optional decimal
// point, an optional exponent, optional blanks. Blanks are ASCII spaces only; a lone point
// reads as 0, and an exponent letter without digits counts as exponent 0. Anything else
// (tabs, commas, hexadecimal, "inf", "nan", the empty text) is no number.
//
// The value is the decimal text correctly rounded to the extended format, independent of
// the process locale; storing it is the caller's step.

#include "core/calc/StoredReal.h"
#include "core/text/Message.h"

#include <optional>
#include <string>
#include <string_view>

namespace helmaro {

std::optional<Extended> parseNumberText(std::string_view text);

// What a message says of a field's text that is no number: 線径 dの「2O」は数値ではありません.
std::string notANumberMessage(std::string_view name, std::string_view text);
// The same as a message, the name a text of `nameContext`.
Message notANumber(std::string_view nameContext, std::string_view name, std::string text);

} // namespace helmaro
