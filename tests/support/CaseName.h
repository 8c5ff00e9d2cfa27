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

// Names each case of a suite over plain values such as enumerations by a naming function, called
// directly: gtest's printer for a value is one template shared by every file, so the PrintTo one
// file writes for it is not always the one that runs, and a name of raw bytes stops the test list.
//
//   INSTANTIATE_TEST_SUITE_P(States, SomeTest, testing::Values(...), NamedBy<StateName>());
template <auto nameOf> struct NamedBy {
    template <class Value> std::string operator()(const testing::TestParamInfo<Value>& info) const {
        return std::string(nameOf(info.param));
    }
};
