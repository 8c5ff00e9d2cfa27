#pragma once

#include <gtest/gtest.h>

#include <string>

// Names each case of a parameterised suite by the case's own `name`, so lists and failures read
// "Cases/SomeTest.Does/MissingId" instead of an index:
//
//   INSTANTIATE_TEST_SUITE_P(Cases, SomeTest, testing::Values(SomeCase{"MissingId", ...}), CaseName());
struct CaseName {
    template <class Case> std::string operator()(const testing::TestParamInfo<Case>& info) const {
        return std::string(info.param.name);
    }
};
