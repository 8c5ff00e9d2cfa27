#pragma once

#include "platform/services/SystemLanguage.h"

namespace lt {

// The decimal separator of the number culture that goes with a system language: the language's
// own usage, since a language is all the platform reports on every device (the web and headless
// runs included). A language we know nothing about writes '.', as the invariant culture does.
char decimalSeparatorOf(SystemLanguage language);

} // namespace lt
