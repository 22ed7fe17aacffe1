#include "engine/RatioCaption.h"

#include "engine/NumberFormat.h"

namespace tallyglass {

std::string ratioCaption(int part, int rest) {
    const std::string partText = formatCount(part);
    const std::string restText = formatCount(rest);
    std::string caption;
    caption.reserve(2 * partText.size() + restText.size() + 12);
    caption.append(partText)
        .append(" \xC3\xB7 (") // U+00F7 division sign
        .append(partText)
        .append(" + ")
        .append(restText)
        .append(")");
    return caption;
}

} // namespace tallyglass
