#include "core/drawing/SheetMapping.h"

#include <cmath>

namespace helmaro {

namespace {

constexpr long double kReciprocalWidth = 1.0L / 199;
constexpr long double kReciprocalHeight = 1.0L / 287;

// rint rounds in the default mode, to nearest with ties to even.
int rounded(long double value)
{
    return static_cast<int>(std::rint(value));
}

} // namespace

int SheetMapping::x(long double sheetX) const
{
    return rounded(m_width * sheetX * kReciprocalWidth);
}

int SheetMapping::y(long double sheetY) const
{
    return rounded(m_height * sheetY * kReciprocalHeight);
}

int SheetMapping::thickPen() const
{
    return rounded(m_width * 8.0L / 6000);
}

int SheetMapping::thinPen() const
{
    // 0.5 at W = 1500 goes to the even 0, the device's thinnest line.
    return rounded(m_width * 2.0L / 6000);
}

} // namespace helmaro
