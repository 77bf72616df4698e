#pragma once
// How many times `part` stands in `text`, counting runs that do not overlap:
// for checking how often a marquee or a label repeats a piece of text.
#include <string>

namespace engine::test {

inline int Occurrences(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos;
         at = text.find(part, at + part.size()))
        ++n;
    return n;
}

}  // namespace engine::test
