#pragma once

#include <string>

namespace tallyglass {

// Everything the calculator shows after a successful calculation. Texts are
// UTF-8; emphasisStart and emphasisLength count characters, not bytes.
struct FrequencyDisplay {
    std::string symbolText;
    int emphasisStart = 1;
    int emphasisLength = 0;
    std::string predictiveValueText;
    std::string ratioCaption;
};

} // namespace tallyglass
