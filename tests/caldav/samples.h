#pragma once

#include <fstream>
#include <iterator>
#include <string>

namespace lumo {

// A recorded server answer from tests/caldav/samples.
inline std::string sample(const std::string& name)
{
    std::ifstream in(std::string(LICHLUMO_CALDAV_SAMPLES) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace lumo
