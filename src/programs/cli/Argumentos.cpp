#include "programs/cli/Argumentos.h"

#include <cerrno>
#include <cstdlib>

namespace tessarine::cli {

Argumentos::Argumentos(const std::vector<std::string>& args, const std::set<std::string>& comValor,
                       const std::set<std::string>& flags) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a.size() > 1 && a[0] == '-' && !(a.size() > 1 && (a[1] >= '0' && a[1] <= '9'))) {
            std::string nome = a, valor;
            bool temValor = false;
            const size_t eq = a.find('=');
            if (a.rfind("--", 0) == 0 && eq != std::string::npos) {
                nome = a.substr(0, eq);
                valor = a.substr(eq + 1);
                temValor = true;
            }
            if (comValor.count(nome)) {
                if (!temValor) {
                    if (i + 1 >= args.size()) throw ErroUso("A opção " + nome + " precisa de um valor.");
                    valor = args[++i];
                }
                valores_[nome] = valor;
            } else if (flags.count(nome) && !temValor) {
                flags_.insert(nome);
            } else {
                throw ErroUso("Opção desconhecida: " + a);
            }
        } else {
            posicionais_.push_back(a);
        }
    }
}

bool Argumentos::tem(const std::string& opcao) const {
    return flags_.count(opcao) > 0 || valores_.count(opcao) > 0;
}

std::string Argumentos::valor(const std::string& opcao, const std::string& padrao) const {
    const auto it = valores_.find(opcao);
    return it == valores_.end() ? padrao : it->second;
}

long long Argumentos::inteiro(const std::string& opcao, long long padrao, long long minimo,
                              long long maximo) const {
    const auto it = valores_.find(opcao);
    if (it == valores_.end()) return padrao;
    const std::string& s = it->second;
    errno = 0;
    char* fim = nullptr;
    const long long v = std::strtoll(s.c_str(), &fim, 10);
    if (s.empty() || *fim != '\0' || errno == ERANGE || v < minimo || v > maximo)
        throw ErroUso("Valor inválido para " + opcao + ": \"" + s + "\" (esperado um inteiro de " +
                      std::to_string(minimo) + " a " + std::to_string(maximo) + ").");
    return v;
}

}  // namespace tessarine::cli
