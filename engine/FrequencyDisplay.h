#pragma once

#include <string>

namespace tallyglass {

// Everything the calculator shows after a successful calculation. Texts are
// UTF-8; the ranges count characters, not bytes, a row break as one.
// emphasis is the designed bold range; group is exactly what the parentheses
// hold, every case of the group and the row breaks between them.
struct FrequencyDisplay {
    std::string symbolText;
    int emphasisStart = 1;
    int emphasisLength = 0;
    int groupStart = 1;
    int groupLength = 0;
    std::string predictiveValueText;
    std::string ratioCaption;
};

} // namespace tallyglass
