#pragma once

// The ordered text lines of a data sheet: what its window shows, what a spring data file
// holds and where every text of a drawing comes from. Lines are UTF-8 and never contain a
// line break; a line the sheet lacks reads as the empty text.

#include <cstddef>
#include <string>
#include <string_view>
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

    // Replaces an existing line; a line past the end is not created. Returns whether it was.
    bool replaceLine(std::size_t index, std::string text);

    // Appends empty lines until the sheet has at least `count` lines.
    void extendTo(std::size_t count);

    // The sheet as the text of a multi-line field, one row a line: lines joined by LF.
    std::string toPlainText() const;
    // And back, row for row, so that empty rows at the end are lines too; only the empty
    // text is the empty sheet.
    static DataSheet fromPlainText(std::string_view text);

    friend bool operator==(const DataSheet&, const DataSheet&) = default;

private:
    Lines m_lines;
};

// The lines of a text: CR LF, a lone CR and a lone LF each end a line, and a final break
// starts no extra line.
std::vector<std::string_view> splitLineViews(std::string_view text);

} // namespace helmaro
