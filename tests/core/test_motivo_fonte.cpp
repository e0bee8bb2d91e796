// Why a column got its source: the reasons the mapping report shows.
#include <gtest/gtest.h>

#include "core/fill/Mapeamento.h"

using namespace tessarine;

namespace {

TColunaEsquema Coluna(const char* nome, const char* tipo, int tamanho = 0) {
    TColunaEsquema c;
    c.Nome = nome;
    c.Tipo = tipo;
    if (tamanho > 0) c.Tamanho = tamanho;
    return c;
}

TTabelaEsquema Pedidos() {
    TTabelaEsquema t;
    t.Nome = "pedidos";
    t.Colunas = {Coluna("id", "INTEGER"),          Coluna("cliente_id", "INTEGER"),   Coluna("cpf", "VARCHAR", 14),
                 Coluna("dt_emissao", "DATE"),     Coluna("vl_total", "DECIMAL"),     Coluna("situacao_pedido", "VARCHAR", 10),
                 Coluna("xyzw", "VARCHAR", 80),     Coluna("anexo_bruto", "BLOB"),     Coluna("total_calculado", "DECIMAL"),
                 Coluna("protocolo", "VARCHAR", 20), Coluna("prioridade", "VARCHAR", 8), Coluna("trajeto", "GEOMETRY"),
                 Coluna("canal", "ENUM")};
    t.Colunas.back().Valores = {"loja", "site"};
    t.Colunas[0].Identidade = true;
    t.Colunas[8].Calculada = true;
    t.ChavePrimaria = {"id"};
    t.ChavesUnicas = {{"protocolo"}};
    TChaveEstrangeira fk;
    fk.Colunas = {"cliente_id"};
    fk.TabelaReferenciada = "clientes";
    fk.ColunasReferenciadas = {"id"};
    t.ChavesEstrangeiras = {fk};
    t.Checks = {"prioridade IN ('baixa', 'media', 'alta')"};
    return t;
}

std::string Motivo(const TTabelaEsquema& t, TTabelaFake& modelo, const std::string& coluna) {
    const TCampoConfig* c = modelo.GetCampo(coluna);
    const TColunaEsquema* col = t.Coluna(coluna);
    if (!c || !col) return "(coluna ausente)";
    return MotivoDaFonte(t, *col, *c);
}

TEST(MotivoDaFonte, CadaMotivoDoMapeamento) {
    const TTabelaEsquema t = Pedidos();
    TTabelaFake modelo;
    MapearTabela(t, modelo);
    EXPECT_EQ(Motivo(t, modelo, "id"), "chave: contador (identidade)");
    EXPECT_EQ(Motivo(t, modelo, "cliente_id"), "chave: referência (chave estrangeira)");
    EXPECT_EQ(Motivo(t, modelo, "cpf"), "regra do nome \"cpf\"");
    EXPECT_EQ(Motivo(t, modelo, "dt_emissao"), "regra do nome: prefixo \"dt_\"");
    EXPECT_EQ(Motivo(t, modelo, "vl_total"), "regra do nome \"total\"");
    EXPECT_EQ(Motivo(t, modelo, "situacao_pedido"), "regra do nome \"situacao\"");
    EXPECT_EQ(Motivo(t, modelo, "xyzw"), "tipo VARCHAR");
    EXPECT_EQ(Motivo(t, modelo, "anexo_bruto"), "tipo BLOB");
    EXPECT_EQ(Motivo(t, modelo, "trajeto"), "sem fonte (tipo GEOMETRY)");
    EXPECT_EQ(Motivo(t, modelo, "canal"), "valores declarados do tipo ENUM");
    EXPECT_EQ(Motivo(t, modelo, "total_calculado"), "sem fonte (coluna calculada)");
    EXPECT_EQ(Motivo(t, modelo, "protocolo"), "chave: contador (chave única)");
    EXPECT_EQ(Motivo(t, modelo, "prioridade"), "restrição CHECK");
}

TEST(MotivoDaFonte, SegueORegistroEditado) {
    const TTabelaEsquema t = Pedidos();
    TTabelaFake modelo;
    MapearTabela(t, modelo);
    // A record whose source no longer is the rule's nor the type's: a project edited by hand.
    TCampoConfig* c = modelo.GetCampo("xyzw");
    ASSERT_NE(c, nullptr);
    c->Limpar();
    c->ValorPadrao = "fixo";
    c->SetConfigurado(true);
    EXPECT_EQ(Motivo(t, modelo, "xyzw"), "fonte do projeto");
    // Unconfigured by hand: no source at all.
    TCampoConfig* cpf = modelo.GetCampo("cpf");
    ASSERT_NE(cpf, nullptr);
    cpf->SetConfigurado(false);
    EXPECT_EQ(Motivo(t, modelo, "cpf"), "sem fonte (tipo VARCHAR)");
}

}  // namespace
