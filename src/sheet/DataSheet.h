#pragma once

// The ordered text lines of a data sheet: what its window shows, what a spring data file
// holds and where every text of a drawing comes from. Lines are UTF-8 and never contain a
// line break; a line the sheet lacks reads as the empty text.

#include <cstddef>
#include <string>
#include <vector>

namespace helmaro {

class DataSheet
{
public:
    using Lines = std::vector<std::string>;

    DataSheet() = default;
    explicit DataSheet(Lines lines) : m_lines(std::move(lines)) {}

    std::size_t lineCount() const { return m_lines.size(); }
    const Lines& lines() const { return m_lines; }

    // The text of line `index`, or the empty text when the sheet is shorter.
    const std::string& line(std::size_t index) const;

    friend bool operator==(const DataSheet&, const DataSheet&) = default;

private:
    Lines m_lines;
};

} // namespace helmaro
