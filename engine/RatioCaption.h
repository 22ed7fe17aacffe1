#pragma once

#include <string>

namespace tallyglass {

// The ratio of counts behind a predictive value, "part ÷ (part + rest)", each
// count as formatCount writes it: "10 ÷ (10 + 89)", "896 ÷ (896 + 5)".
std::string ratioCaption(int part, int rest);

} // namespace tallyglass
