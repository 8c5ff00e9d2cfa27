#pragma once

#include "platform/services/SystemLanguage.h"

#include <string>

// The system language a launch reports: the --lang option when given, else the one the
// environment's locale names (LC_ALL, LC_MESSAGES, LANG), else English. A name we do not
// know reports Unknown, which the game treats as any other language it has no texts for.
lt::SystemLanguage ChooseSystemLanguage(const std::string& option);
