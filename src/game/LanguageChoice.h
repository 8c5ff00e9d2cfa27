#pragma once

#include "game/SupportedLanguage.h"
#include "platform/services/SystemLanguage.h"

// The game's language for the device's: every Chinese goes to the traditional script the
// table holds, a language the table lacks goes to English.
SupportedLanguage LanguageForSystem(lt::SystemLanguage system);
