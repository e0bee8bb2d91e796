#pragma once
// The settings file "Tessarine.ini" and its section "BD" (the connection dialog's
// fields). The file lives beside the program when that folder is writable, otherwise
// in the user's configuration folder. A file that holds a password is readable and
// writable by its owner only.
#include <string>

namespace tessarine {

struct TConfigBD {
    std::string DriverID;
    std::string UserName;
    std::string Password;
    std::string Database;
    std::string Server;
    std::string Port;
};

// Where "Tessarine.ini" is: beside the executable when its folder is writable, else
// <user configuration folder>/Tessarine/Tessarine.ini. Needs a QCoreApplication.
std::string CaminhoConfiguracao();
// The same rule for a given program folder and configuration folder (for tests).
std::string CaminhoConfiguracao(const std::string& pastaPrograma, const std::string& pastaConfigUsuario);

// Section "BD"; a missing key reads as empty text.
TConfigBD LerConfigBD(const std::string& arquivo);
// True when the file has a section "BD" with at least one key.
bool ExisteConfigBD(const std::string& arquivo);
// Writes the six keys, the empty ones included, keeping the file's other sections.
// Creates the folder when missing. Throws EErroBanco when the file cannot be written.
void GravarConfigBD(const std::string& arquivo, const TConfigBD& config);

}  // namespace tessarine
