#pragma once
// Command-line parsing shared by every command of tessarine-cli.
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace tessarine::cli {

// Wrong usage: message on stderr, exit code 2.
struct ErroUso : std::runtime_error {
    using std::runtime_error::runtime_error;
};
// Failure while doing the work: message on stderr, exit code 1.
struct ErroExecucao : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Argumentos {
public:
    // `comValor`: options that take a value; `flags`: options without one.
    Argumentos(const std::vector<std::string>& args, const std::set<std::string>& comValor,
               const std::set<std::string>& flags);

    const std::vector<std::string>& posicionais() const { return posicionais_; }
    bool tem(const std::string& opcao) const;
    std::string valor(const std::string& opcao, const std::string& padrao = {}) const;
    // Integer option; ErroUso when it is not an integer in [minimo, maximo].
    long long inteiro(const std::string& opcao, long long padrao, long long minimo, long long maximo) const;

private:
    std::vector<std::string> posicionais_;
    std::map<std::string, std::string> valores_;
    std::set<std::string> flags_;
};

}  // namespace tessarine::cli
