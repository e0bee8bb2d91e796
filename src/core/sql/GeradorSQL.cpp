#include "core/sql/GeradorSQL.h"

#include <stdexcept>

#include "core/base/Acentos.h"
#include "core/catalog/Catalogo.h"
#include "core/catalog/Invalidos.h"
#include "core/generators/ContextoRegistro.h"
#include "core/sql/CabecalhoScript.h"
#include "core/sql/ClassificacaoSQL.h"
#include "core/base/Conversoes.h"
#include "core/base/Random.h"
#include "core/base/Texto.h"
#include "core/sql/Literais.h"
#include "core/sql/SelecaoLista.h"

namespace tessarine {
namespace {

constexpr std::string_view CRLF = "\r\n";

bool Incluido(const TCampoConfig& c) { return c.Configurado() && !Trim(c.Nome).empty(); }

std::string DescricaoFonte(const TCampoConfig& c) {
    if (c.IsAutoIncrement) return " -> Autoincremento (começando em: " + IntToStr(c.AutoIncrementStart) + " )";
    if (c.UsarMetodo()) return " -> Fake ( " + c.Categoria + "." + c.Metodo + " ) ";
    if (!c.ReferenciaSQL.empty()) return " -> Referencia ( " + c.ReferenciaTabela + "." + c.ReferenciaCampo + " ) ";
    if (!c.Listagem.empty()) return " -> Valor da Lista ( " + c.Listagem + " )";
    return " -> Valor Padrão ( " + c.ValorPadrao + " )";
}

std::string NotaFormato(const TCampoConfig& c) {
    std::string nota;
    if (c.RemoverAcentos) nota = " Remover Caracteres Acentuados";
    if (c.Charcase == 1) {
        if (!nota.empty()) nota += ", ";
        nota += " UPPERCASE ";
    } else if (c.Charcase > 1) {
        if (!nota.empty()) nota += ", ";
        nota += " lowercase ";
    }
    if (!nota.empty()) nota += ")";
    return nota;
}

}  // namespace

const char* const TextoNenhumCampoConfigurado = "Nenhum campo configurado para gerar o SQL.";

std::string TextoIniciandoGeracao(int64_t total) { return Format("Iniciando geração de %d registros...", {total}); }
std::string TextoGerandoRegistro(int64_t atual, int64_t total) {
    return Format("Gerando registro %d de %d...", {atual, total});
}
std::string TextoGeracaoConcluida(int64_t total) { return Format("Geração concluída: %d registros criados", {total}); }

TGeradorSQL::TGeradorSQL(const TTabelaFake& Tabela, std::string NomeTabela, TDialetoSQL Dialeto,
                         IFonteReferencias* Referencias)
    : FTabela(Tabela),
      FNomeOriginal(NomeTabela),
      FNomeTabela(Dialeto == TDialetoSQL::Generico ? std::move(NomeTabela) : QuotarIdentificador(NomeTabela, Dialeto)),
      FDialeto(Dialeto),
      FReferencias(Referencias) {}

void TGeradorSQL::PrepararExecucao() {
    FColunas.clear();
    FCacheReferencias.clear();
    // Coherent rows: the row's context is drawn from (seed, table, row) alone.
    FContexto = FTabela.RegistrosCoerentes
                    ? std::make_shared<TContextoRegistro>(ChaveTexto(FNomeOriginal + "\x1e" "registro"))
                    : nullptr;
    // Every reference query is checked before any of them runs.
    for (const auto& p : FTabela.Campos) {
        const TCampoConfig& c = *p;
        if (!Incluido(c) || c.IsAutoIncrement || c.UsarMetodo() || c.ReferenciaSQL.empty() || FReferencias == nullptr)
            continue;
        const std::string motivo = MotivoConsultaNaoSomenteLeitura(c.ReferenciaSQL, FReferencias->DialetoConsultas());
        if (!motivo.empty())
            throw std::runtime_error("A consulta de referência do campo " + c.Nome + " (" + c.ReferenciaTabela + "." +
                                     c.ReferenciaCampo + ") foi recusada: ela " + motivo +
                                     ". Uma referência deve ser um único SELECT (ou WITH) que apenas lê; nada foi "
                                     "executado no banco.");
    }
    for (const auto& p : FTabela.Campos) {
        const TCampoConfig& c = *p;
        if (!Incluido(c)) continue;
        Coluna col{&c, FDialeto == TDialetoSQL::Generico ? c.Nome : QuotarIdentificador(c.Nome, FDialeto), nullptr,
                   ChaveTexto(FNomeOriginal + '\x1f' + c.Nome)};
        col.Invalidavel = !c.IsAutoIncrement && c.UsarMetodo() && c.PercentualInvalidos > 0 &&
                          AceitaPercentualInvalidos(c.CategoriaID, c.MetodoID);
        // Each reference query runs once per run; its rows serve every pick.
        if (!c.IsAutoIncrement && !c.UsarMetodo() && !c.ReferenciaSQL.empty()) {
            if (FReferencias == nullptr)
                throw std::runtime_error("O campo " + c.Nome + " usa uma referência (" + c.ReferenciaTabela + "." +
                                         c.ReferenciaCampo + "), mas não há conexão com o banco de dados.");
            auto it = FCacheReferencias.find(c.ReferenciaSQL);
            if (it == FCacheReferencias.end())
                it = FCacheReferencias.emplace(c.ReferenciaSQL, FReferencias->ValoresReferencia(c.ReferenciaSQL)).first;
            col.Referencia = &it->second;
        }
        FColunas.push_back(std::move(col));
    }
}

std::string TGeradorSQL::ValorBruto(const Coluna& col, int64_t linha) {
    const TCampoConfig& c = *col.Campo;
    SemearValor(col.Chave, static_cast<uint64_t>(linha));
    std::string valor;
    if (c.IsAutoIncrement) {
        valor = IntToStr(c.AutoIncrementStart + linha - 1);
    } else if (c.UsarMetodo()) {
        {
            const TAtivacaoContexto contexto(FContexto.get(), linha);
            valor = GerarValorMetodo(c.CategoriaID, c.MetodoID);
        }
        // Invalid on purpose: that share of the values fails its check digit.
        if (col.Invalidavel && Random(100) < c.PercentualInvalidos)
            InvalidarDigitoVerificador(c.CategoriaID, c.MetodoID, valor);
    } else if (col.Referencia != nullptr) {
        if (!col.Referencia->empty()) valor = RandomItem(*col.Referencia);
    } else if (!c.Listagem.empty()) {
        valor = GetRandomItemFromList(c.Listagem);
    } else {
        valor = c.ValorPadrao;
    }
    return valor;
}

std::string TGeradorSQL::Literal(const Coluna& col, int64_t linha) {
    const TCampoConfig& c = *col.Campo;
    std::string literal = FormatarValorSQL(ValorBruto(col, linha), c.TipoCampo, FDialeto);
    if (c.RemoverAcentos) literal = RemoveAcento(literal);
    if (c.Charcase == 1) literal = UpperCase(literal);
    else if (c.Charcase > 1) literal = LowerCase(literal);
    return literal;
}

std::string TGeradorSQL::GerarSQL(int /*AQtdRegistros*/, int AOperacao) {
    FComentarioSQL.clear();
    for (const auto& p : FTabela.Campos) {
        const TCampoConfig& c = *p;
        if (!c.Configurado()) continue;
        FComentarioSQL.append("-- [ ").append(c.Nome).append(" ] ").append(DescricaoFonte(c)).append(NotaFormato(c)).append(CRLF);
    }
    PrepararExecucao();
    if (FColunas.empty()) return {};

    std::string colunas, valores, atribuicoes, condicao;
    bool primeiro = true;
    for (auto& col : FColunas) {
        const std::string literal = Literal(col, 1);
        const std::string atribuicao = col.Nome + " = " + literal;
        const char* sep = primeiro ? "" : ", ";
        colunas.append(sep).append(col.Nome).append(CRLF);
        valores.append(sep).append(literal).append(CRLF);
        atribuicoes.append(sep).append(atribuicao).append(CRLF);
        if (col.Campo == FTabela.Campos.front().get()) condicao = atribuicao;
        primeiro = false;
    }
    std::string sql = FComentarioSQL;
    sql.append(CRLF);
    if (AOperacao == 0) {
        sql.append("INSERT INTO ").append(FNomeTabela).append(CRLF).append("(").append(CRLF).append("  ").append(colunas);
        sql.append(") VALUES (").append(CRLF).append("  ").append(valores).append(")");
    } else {
        sql.append("UPDATE ").append(FNomeTabela).append(" SET ").append(atribuicoes).append(" WHERE ").append(condicao);
    }
    sql.append(";");
    return sql;
}

void TGeradorSQL::GerarSQLFinal(int64_t QtdRegistros, int AOperacao, const TAcompanhamento& a, int64_t Primeira) {
    bool algumConfigurado = false;
    for (const auto& p : FTabela.Campos) algumConfigurado |= p->Configurado();
    if (!algumConfigurado) {
        if (a.Saida) a.Saida(std::string(TextoNenhumCampoConfigurado) + std::string(CRLF));
        return;
    }
    if (a.Status) a.Status(TextoIniciandoGeracao(QtdRegistros));
    PrepararExecucao();
    if (a.Cabecalho && a.Saida) a.Saida(CabecalhoScript(FDialeto));

    // The column list is the same for every INSERT: build its line prefix once.
    std::string prefixo;
    if (AOperacao == 0) {
        prefixo.append("INSERT INTO ").append(FNomeTabela).append(" (");
        for (size_t i = 0; i < FColunas.size(); ++i) prefixo.append(i ? ", " : "").append(FColunas[i].Nome);
        prefixo.append(") ").append(CRLF).append(" VALUES (");
    }
    const TCampoConfig* primeiroRegistro = FTabela.Campos.empty() ? nullptr : FTabela.Campos.front().get();

    constexpr size_t kBloco = 1 << 16;
    std::string bloco;
    bloco.reserve(kBloco + 4096);
    for (int64_t n = 1; n <= QtdRegistros; ++n) {
        if (a.Progresso) a.Progresso(n, QtdRegistros);
        if (AOperacao == 0) {
            bloco.append(prefixo);
            for (size_t i = 0; i < FColunas.size(); ++i) {
                if (i) bloco.append(", ");
                bloco.append(Literal(FColunas[i], Primeira + n - 1));
            }
            bloco.append(");").append(CRLF);
        } else {
            std::string condicao;
            bloco.append("UPDATE ").append(FNomeTabela).append(" SET ");
            for (size_t i = 0; i < FColunas.size(); ++i) {
                if (i) bloco.append(", ");
                const size_t inicio = bloco.size();
                bloco.append(FColunas[i].Nome).append(" = ").append(Literal(FColunas[i], Primeira + n - 1));
                if (FColunas[i].Campo == primeiroRegistro) condicao.assign(bloco, inicio, std::string::npos);
            }
            bloco.append(" WHERE ").append(condicao).append(";").append(CRLF);
        }
        if (bloco.size() >= kBloco) {
            if (a.Saida) a.Saida(bloco);
            bloco.clear();
        }
    }
    if (a.Saida && !bloco.empty()) a.Saida(bloco);
    if (a.Status) a.Status(TextoGeracaoConcluida(QtdRegistros));
}

void TGeradorSQL::Preparar() { PrepararExecucao(); }

TDestinoCarga TGeradorSQL::Destino() const {
    TDestinoCarga d;
    d.Tabela = FNomeOriginal;
    for (const auto& col : FColunas) {
        d.Colunas.push_back(col.Campo->Nome);
        d.TiposColunas.push_back(col.Campo->TipoCampo);
    }
    return d;
}

void TGeradorSQL::LinhaTipada(int64_t linha, std::vector<TValorGerado>& valores) {
    valores.resize(FColunas.size());
    for (size_t i = 0; i < FColunas.size(); ++i) {
        const TCampoConfig& c = *FColunas[i].Campo;
        TValorGerado& v = valores[i];
        v = ValorGerado(ValorBruto(FColunas[i], linha), c.TipoCampo);
        if (v.Tipo != TTipoValor::Texto) continue;
        if (c.RemoverAcentos) v.Texto = RemoveAcento(v.Texto);
        if (c.Charcase == 1) v.Texto = UpperCase(v.Texto);
        else if (c.Charcase > 1) v.Texto = LowerCase(v.Texto);
    }
}

std::string TGeradorSQL::GerarSQLFinalTexto(int64_t QtdRegistros, int AOperacao) {
    std::string texto;
    TAcompanhamento a;
    a.Saida = [&texto](std::string_view parte) { texto.append(parte); };
    GerarSQLFinal(QtdRegistros, AOperacao, a);
    return texto;
}

}  // namespace tessarine
