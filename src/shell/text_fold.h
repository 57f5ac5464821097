#pragma once

#include <string>
#include <string_view>

namespace lumo {

// UTF-8 text in the form a search compares: Latin letters lose their marks
// and case ("Cưới Hỏi" and "cuoi hoi" both give "cuoi hoi", "Đơn từ" gives
// "don tu"), combining marks are dropped, runs of blanks become one space
// with none at either end; other characters pass unchanged. Ill-formed UTF-8
// becomes U+FFFD.
std::string foldForSearch(std::string_view utf8);

} // namespace lumo
