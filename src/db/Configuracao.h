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

// Where GravarConfigBD keeps the password: in the system's keyring (the file says so
// with SenhaNoChaveiro=1 and keeps Password empty), in the file as plain text (the way
// older files have it), or nowhere (typed at each connection).
enum class TGuardaSenha { Chaveiro, Arquivo, Nenhum };

// The name of the connection's password in the keyring: user@server:port/database (driver).
std::string ChaveDaSenha(const TConfigBD& config);
// Puts the password into the keyring under ChaveDaSenha; false when no keyring answers.
bool GuardarSenhaNoChaveiro(const TConfigBD& config);

// Where "Tessarine.ini" is: beside the executable when its folder is writable, else
// <user configuration folder>/Tessarine/Tessarine.ini. Needs a QCoreApplication.
std::string CaminhoConfiguracao();
// The same rule for a given program folder and configuration folder (for tests).
std::string CaminhoConfiguracao(const std::string& pastaPrograma, const std::string& pastaConfigUsuario);

// Section "BD"; a missing key reads as empty text. A password kept in the keyring is read
// from there (empty when the keyring does not answer).
TConfigBD LerConfigBD(const std::string& arquivo);
// True when the file has a section "BD" with at least one key.
bool ExisteConfigBD(const std::string& arquivo);
// Writes the six keys, the empty ones included, keeping the file's other sections, the
// password where `guarda` says (Chaveiro: already put there by GuardarSenhaNoChaveiro).
// A password the file named in the keyring under another name, or that is no longer
// kept there, is removed from it. Creates the folder when missing. Throws EErroBanco
// when the file cannot be written.
void GravarConfigBD(const std::string& arquivo, const TConfigBD& config, TGuardaSenha guarda = TGuardaSenha::Arquivo);

}  // namespace tessarine
