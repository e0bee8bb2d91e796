#pragma once
// A keyring in memory, in force for its lifetime; Responde false stands for a desktop
// without one (nothing kept, nothing read).
#include <map>
#include <optional>
#include <string>

#include "db/Chaveiro.h"

namespace tessarine {

class ChaveiroMemoria : public IChaveiro {
public:
    std::map<std::string, std::string> Senhas;
    bool Responde = true;
    ChaveiroMemoria() : FAnterior(DefinirChaveiro(this)) {}
    ~ChaveiroMemoria() override { DefinirChaveiro(FAnterior); }
    ChaveiroMemoria(const ChaveiroMemoria&) = delete;
    ChaveiroMemoria& operator=(const ChaveiroMemoria&) = delete;
    bool Gravar(const std::string& chave, const std::string& senha) override {
        if (!Responde) return false;
        Senhas[chave] = senha;
        return true;
    }
    std::optional<std::string> Ler(const std::string& chave) override {
        const auto it = Senhas.find(chave);
        if (!Responde || it == Senhas.end()) return std::nullopt;
        return it->second;
    }
    void Apagar(const std::string& chave) override {
        if (Responde) Senhas.erase(chave);
    }

private:
    IChaveiro* FAnterior;
};

}  // namespace tessarine
