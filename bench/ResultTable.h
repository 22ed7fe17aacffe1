#pragma once

#include <string>
#include <vector>

// A Markdown table whose columns are padded to line up in a terminal too.
class ResultTable {
public:
    explicit ResultTable(std::vector<std::string> header);

    void addRow(std::vector<std::string> cells);

    std::string markdown() const;

private:
    std::vector<std::vector<std::string>> m_rows;
};
