#pragma once

#include <string>

// One row of the translation table on its way to the import CSV.
struct LanguageItem {
    std::string ID;
    std::string EnumID;
    std::string Dutch;
    std::string English;
    std::string French;
    std::string German;
    std::string Japanese;
    std::string Korean;
    std::string Norwegian;
    std::string Portuguese;
    std::string Spanish;
    std::string Vietnamese;
    std::string ChineseTraditional;
};
