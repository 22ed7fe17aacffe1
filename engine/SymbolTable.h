#pragma once

#include "engine/Constants.h"

#include <array>
#include <string_view>

namespace tallyglass {

// One entry per case, numbered 1 to basePopulation. Entries view static texts.
class SymbolTable {
public:
    // number is 1-based, 1..basePopulation.
    std::string_view entry(int number) const { return m_entries[number - 1]; }
    void setEntry(int number, std::string_view text) { m_entries[number - 1] = text; }

private:
    std::array<std::string_view, basePopulation> m_entries{};
};

} // namespace tallyglass
