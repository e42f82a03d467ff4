#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace grovix::testing {

// The name of one case of a table of parameterized tests: the case's own `name`, with every
// character a test name cannot hold (anything but letters, digits and '_') written as '_'.
struct CaseName {
  template <typename Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& test) const {
    std::string name(test.param.name);
    for (char& ch : name) {
      if (std::isalnum(static_cast<unsigned char>(ch)) == 0) {
        ch = '_';
      }
    }
    return name;
  }
};

}  // namespace grovix::testing
