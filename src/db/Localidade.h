#pragma once
#include "core/base/Conversoes.h"

namespace tessarine {

// The operating system's number, date and time settings, read through QLocale::system().
// Without a real locale (C/POSIX) the Brazilian Portuguese settings are used.
TFormatSettings LerFormatSettingsDoSistema();

}  // namespace tessarine
