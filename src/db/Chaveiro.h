#pragma once
// The system's keyring (the Secret Service of the desktop, through QtKeychain), where the
// connection's password is kept instead of the settings file. Tests put a keyring of
// their own in force.
#include <optional>
#include <string>

namespace tessarine {

class IChaveiro {
public:
    virtual ~IChaveiro() = default;
    // False when no keyring answers (no desktop session, no Secret Service): nothing kept.
    virtual bool Gravar(const std::string& chave, const std::string& senha) = 0;
    // nullopt when the key is not there or no keyring answers.
    virtual std::optional<std::string> Ler(const std::string& chave) = 0;
    virtual void Apagar(const std::string& chave) = 0;
};

// The keyring in force: the one given to DefinirChaveiro, otherwise the system's. The
// system's waits at most a few seconds for an answer (needs a QCoreApplication).
IChaveiro& Chaveiro();
// Puts c in force (not owned; nullptr restores the system's) and returns the previous one.
IChaveiro* DefinirChaveiro(IChaveiro* c);

}  // namespace tessarine
