// Writes the web calculation for a list of input triples, one JSON array a
// line: the three texts, then every field of WebCalculation in order. The
// parity check reads it and asks the WebAssembly module for the same triples.
//
//   tallyglass_web_dump <random triples> <seed>
//
// First come fixed cases (the worked examples, refusals, the extremes), then
// the seeded random triples, each a text the fields admit: at most four
// characters, digits and at most one point.
#include "web/WebCalculation.h"

#include <array>
#include <cstdio>
#include <random>
#include <string>
#include <string_view>

namespace {

// JSON as JavaScript's JSON.stringify writes it, so lines compare as bytes.
void writeJson(std::string& out, std::string_view text) {
    out += '"';
    for (const char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\n':
            out += "\\n";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                out += escaped;
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

void writeCase(std::string_view prevalence, std::string_view sensitivity,
               std::string_view specificity) {
    const auto result = tallyglass::web::calculate(prevalence, sensitivity, specificity);
    std::string line = "[";
    for (const std::string_view text : {prevalence, sensitivity, specificity}) {
        writeJson(line, text);
        line += ',';
    }
    line += result.accepted ? "true," : "false,";
    line += std::to_string(result.field) + ',';
    writeJson(line, result.symbolText);
    line += ',' + std::to_string(result.emphasisStart) + ',' +
            std::to_string(result.emphasisLength) + ',' + std::to_string(result.groupStart) + ',' +
            std::to_string(result.groupLength) + ',';
    writeJson(line, result.predictiveValueText);
    line += ',';
    writeJson(line, result.ratioCaption);
    line += ',';
    writeJson(line, result.spokenCounts);
    line += "]\n";
    std::fwrite(line.data(), 1, line.size(), stdout);
}

// A text one of the fields admits.
std::string admissibleText(std::mt19937& random) {
    std::uniform_int_distribution<int> kind(0, 3);
    std::uniform_int_distribution<int> digit(0, 9);
    std::string text;
    if (kind(random) != 0) {
        // A proportion as people type it: ".d", ".dd", ".ddd" or "0.dd".
        const int form = std::uniform_int_distribution<int>(0, 3)(random);
        text = form == 3 ? "0." : ".";
        const int decimals = form == 3 ? 2 : form + 1;
        for (int i = 0; i < decimals; ++i) {
            text += static_cast<char>('0' + digit(random));
        }
        return text;
    }
    const int length = std::uniform_int_distribution<int>(0, 4)(random);
    bool point = false;
    for (int i = 0; i < length; ++i) {
        if (!point && std::uniform_int_distribution<int>(0, 3)(random) == 0) {
            text += '.';
            point = true;
        } else {
            text += static_cast<char>('0' + digit(random));
        }
    }
    return text;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: tallyglass_web_dump <random triples> <seed>\n", stderr);
        return 2;
    }
    const long count = std::stol(argv[1]);
    std::mt19937 random(static_cast<std::mt19937::result_type>(std::stoul(argv[2])));

    // The worked example, refusals of each field, n = 1 and 999, predictive
    // values 0 and 1, and products that land on a decimal tie.
    for (const auto& [prevalence, sensitivity, specificity] :
         {std::array<const char*, 3>{".015", ".67", ".91"},
          {"0.015", ".67", ".91"},
          {"", ".67", ".91"},
          {"1", ".5", ".5"},
          {".5", "0", ".5"},
          {".5", ".5", "1."},
          {".", ".5", ".5"},
          {".001", ".999", ".999"},
          {".999", ".999", ".001"},
          {".001", ".4", ".5"},
          {".5", ".5", ".999"},
          {".025", ".58", ".9"},
          {".01", ".85", ".5"},
          {".1", ".05", ".995"},
          {"0000", "9999", "9.99"}}) {
        writeCase(prevalence, sensitivity, specificity);
    }
    for (long i = 0; i < count; ++i) {
        const std::string prevalence = admissibleText(random);
        const std::string sensitivity = admissibleText(random);
        const std::string specificity = admissibleText(random);
        writeCase(prevalence, sensitivity, specificity);
    }
    return 0;
}
