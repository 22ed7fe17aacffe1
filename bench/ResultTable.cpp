#include "bench/ResultTable.h"

#include <algorithm>

namespace {

// Characters as a terminal counts them: UTF-8 continuation bytes take no column.
std::size_t displayWidth(const std::string& text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

} // namespace

ResultTable::ResultTable(std::vector<std::string> header) {
    m_rows.push_back(std::move(header));
}

void ResultTable::addRow(std::vector<std::string> cells) {
    cells.resize(m_rows.front().size());
    m_rows.push_back(std::move(cells));
}

std::string ResultTable::markdown() const {
    std::vector<std::size_t> widths(m_rows.front().size(), 3);
    for (const auto& row : m_rows) {
        for (std::size_t column = 0; column < row.size(); ++column) {
            widths[column] = std::max(widths[column], displayWidth(row[column]));
        }
    }
    std::string text;
    const auto addLine = [&](const std::vector<std::string>& row) {
        text += '|';
        for (std::size_t column = 0; column < row.size(); ++column) {
            text += ' ' + row[column] +
                    std::string(widths[column] - displayWidth(row[column]), ' ') + " |";
        }
        text += '\n';
    };
    addLine(m_rows.front());
    text += '|';
    for (const std::size_t width : widths) {
        text += std::string(width + 2, '-') + '|';
    }
    text += '\n';
    for (std::size_t row = 1; row < m_rows.size(); ++row) {
        addLine(m_rows[row]);
    }
    return text;
}
