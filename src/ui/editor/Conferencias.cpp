#include "ui/editor/Conferencias.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <unordered_set>

#include "core/sql/Literais.h"
#include "core/sql/SelecaoLista.h"

namespace tessarine {
namespace {

bool Converte(const std::string& valor, const std::string& tipo) {
    return valor.empty() || ValorGerado(valor, tipo).Tipo != TTipoValor::Nulo;
}

std::string Juntar(const std::vector<std::string>& nomes, const char* abre, const char* fecha) {
    std::string r;
    for (size_t i = 0; i < nomes.size(); ++i) r.append(i ? ", " : "").append(abre).append(nomes[i]).append(fecha);
    return r;
}

}  // namespace

std::vector<std::string> AjustarAsColunas(TTabelaFake& lido, const TListaColunas& colunas,
                                          const std::string& arquivo, const std::string& tabela) {
    if (lido.Campos.empty()) return {};
    std::unordered_set<std::string> nomesColunas;
    for (const TColunaTabela& c : colunas) nomesColunas.insert(c.COLUMN_NAME);
    std::vector<std::string> ausentes;
    for (const auto& campo : lido.Campos)
        if (!nomesColunas.count(campo->Nome)) ausentes.push_back(campo->Nome);
    if (ausentes.size() == lido.Campos.size())
        throw std::runtime_error("Erro ao carregar template: o template " + arquivo +
                                 " não tem nenhum campo da tabela " + tabela + " (campos: " +
                                 Juntar(ausentes, "", "") + "); nada foi carregado.");

    std::vector<std::unique_ptr<TCampoConfig>> ordenados;
    ordenados.reserve(colunas.size());
    for (const TColunaTabela& coluna : colunas) {
        auto it = std::find_if(lido.Campos.begin(), lido.Campos.end(),
                               [&](const auto& c) { return c && c->Nome == coluna.COLUMN_NAME; });
        if (it != lido.Campos.end()) {
            ordenados.push_back(std::move(*it));
        } else {
            auto novo = std::make_unique<TCampoConfig>(coluna.COLUMN_NAME);
            novo->SetConfigurado(false);
            ordenados.push_back(std::move(novo));
        }
    }
    lido.Campos = std::move(ordenados);
    return ausentes;
}

std::string ValorNaoConvertido(const TCampoConfig& c) {
    if (!c.Configurado() || c.IsAutoIncrement || c.UsarMetodo() || !c.ReferenciaSQL.empty()) return {};
    if (!c.Listagem.empty()) {
        std::vector<std::string> ruins;
        for (const std::string& item : SepararItensListagem(c.Listagem))
            if (!Converte(item, c.TipoCampo) && std::find(ruins.begin(), ruins.end(), item) == ruins.end())
                ruins.push_back(item);
        if (ruins.empty()) return {};
        const bool um = ruins.size() == 1;
        return "A lista de " + c.Nome + " tem " + (um ? "um valor que não pode ser convertido" :
                                                        "valores que não podem ser convertidos") +
               " para " + c.TipoCampo + ": " + Juntar(ruins, "\"", "\"") + "; nesse caso o script grava NULL.";
    }
    if (Converte(c.ValorPadrao, c.TipoCampo)) return {};
    return "O valor fixo \"" + c.ValorPadrao + "\" de " + c.Nome + " não pode ser convertido para " + c.TipoCampo +
           "; o script grava NULL.";
}

std::vector<std::string> ValoresNaoConvertidos(const TTabelaFake& tabela) {
    std::vector<std::string> r;
    for (const auto& campo : tabela.Campos) {
        std::string aviso = ValorNaoConvertido(*campo);
        if (!aviso.empty()) r.push_back(std::move(aviso));
    }
    return r;
}

bool AceitaNulos(const TColunaTabela& coluna) { return coluna.NULLABLE; }

std::string NulosRecusados(const TTabelaFake& tabela, const TListaColunas& colunas) {
    std::vector<std::string> nomes;
    for (const TColunaTabela& coluna : colunas) {
        if (AceitaNulos(coluna)) continue;
        const TCampoConfig* campo = tabela.GetCampo(coluna.COLUMN_NAME);
        if (campo && campo->Configurado() && campo->PercentualNulos > 0) nomes.push_back(coluna.COLUMN_NAME);
    }
    if (nomes.empty()) return {};
    return (nomes.size() == 1 ? "A coluna " + nomes[0] + " é NOT NULL e não aceita nulos"
                              : "As colunas " + Juntar(nomes, "", "") + " são NOT NULL e não aceitam nulos") +
           ", mas \"% nulos\" está acima de 0. Ajuste \"% nulos\" para 0 antes de gerar.";
}

}  // namespace tessarine
