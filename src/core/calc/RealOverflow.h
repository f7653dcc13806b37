#pragma once

// The one error a recomputation does not silence: a value that no longer fits the stored
// real format. The windows show it through the general error report.

#include "core/text/Translation.h"

#include <stdexcept>
#include <string>

namespace helmaro {

class RealOverflow : public std::runtime_error
{
public:
    RealOverflow() : std::runtime_error(std::string(translate("RealOverflow", "浮動小数点数のｵｰﾊﾞｰﾌﾛｰ"))) {}
};

} // namespace helmaro
