/*
 * Keeps a sheet as a list of lines and converts between that list and a single text. toPlainText
 * and fromPlainText use LF alone and keep empty lines at the end, while splitLineViews accepts all
 * three line endings and drops a final break.
 */
#include "core/sheet/DataSheet.h"

namespace helmaro {

const std::string& DataSheet::line(std::size_t index) const
{
    // The method returns a reference, so the empty text must outlive the call.
    static const std::string empty;
    return index < m_lines.size() ? m_lines[index] : empty;
}

bool DataSheet::replaceLine(std::size_t index, std::string text)
{
    if (index >= m_lines.size()) {
        return false;
    }
    m_lines[index] = std::move(text);
    return true;
}

void DataSheet::extendTo(std::size_t count)
{
    if (m_lines.size() < count) {
        m_lines.resize(count);
    }
}

std::string DataSheet::toPlainText() const
{
    std::string text;
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        if (i > 0) {
            text += '\n';
        }
        text += m_lines[i];
    }
    return text;
}

DataSheet DataSheet::fromPlainText(std::string_view text)
{
    Lines lines;
    if (text.empty()) {
        return DataSheet(std::move(lines));
    }
    std::size_t start = 0;
    for (std::size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n', start)) {
        lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    // What follows the last LF is a line even when empty: "a\n" gives "a" and "".
    lines.emplace_back(text.substr(start));
    return DataSheet(std::move(lines));
}

// The views point into the text, which must outlive them.
std::vector<std::string_view> splitLineViews(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
        // CR LF is one break: "a\r\nb\rc\n" gives a, b and c.
        if (text[end] == '\r' && start < text.size() && text[start] == '\n') {
            ++start;
        }
    }
    return lines;
}

} // namespace helmaro
