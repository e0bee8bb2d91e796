// Generated rows as typed values, per-value seeding, parts of a run, CSV and JSON Lines.
#include <gtest/gtest.h>

#include "core/base/Conversoes.h"
#include "core/base/Random.h"
#include "core/sql/GeradorSQL.h"
#include "core/sql/Literais.h"
#include "core/sql/SaidaLinhas.h"

using namespace tessarine;

namespace {

class Linhas : public ::testing::Test {
protected:
    void SetUp() override {
        SetFormatSettings(TFormatSettings::PtBR());
        SetRandomSeed(20261212);
    }
};

TCampoConfig* Metodo(TTabelaFake& t, const std::string& nome, const std::string& tipo, int cat, int met) {
    TCampoConfig* c = t.AdicionarCampo();
    c->Nome = nome;
    c->TipoCampo = tipo;
    c->CategoriaID = cat;
    c->MetodoID = met;
    c->Categoria = "c";
    c->Metodo = "m";
    c->SetConfigurado(true);
    return c;
}

TCampoConfig* Contador(TTabelaFake& t, const std::string& nome, int inicio) {
    TCampoConfig* c = t.AdicionarCampo();
    c->Nome = nome;
    c->TipoCampo = "INTEGER";
    c->IsAutoIncrement = true;
    c->AutoIncrementStart = inicio;
    c->SetConfigurado(true);
    return c;
}

// Column `coluna` of rows 1..n as texts.
std::vector<std::string> ValoresDaColuna(TTabelaFake& t, const std::string& tabela, size_t coluna, int n) {
    TGeradorSQL g(t, tabela);
    g.Preparar();
    std::vector<std::string> saida;
    std::vector<TValorGerado> linha;
    for (int r = 1; r <= n; ++r) {
        g.LinhaTipada(r, linha);
        saida.push_back(linha.at(coluna).Texto);
    }
    return saida;
}

}  // namespace

TEST_F(Linhas, TypedValueMatchesTheLiteral) {
    struct Caso {
        std::string valor, tipo;
        TTipoValor esperadoTipo;
        std::string esperadoTexto, literal;
    } casos[] = {
        {"", "VARCHAR", TTipoValor::Nulo, "", "NULL"},
        {"O'Brien C:\\temp\\", "VARCHAR", TTipoValor::Texto, "O'Brien C:\\temp\\", "'O''Brien C:\\temp\\'"},
        {"42", "INTEGER", TTipoValor::Inteiro, "42", "42"},
        {"abc", "INTEGER", TTipoValor::Nulo, "", "NULL"},
        {"12,5", "DECIMAL", TTipoValor::Decimal, "12.5", "12.5"},
        {"3", "NUMERIC", TTipoValor::Decimal, "3.0", "3.0"},
        // A single point is unambiguous: numbers are read without thousands separators.
        {"12.5", "DECIMAL", TTipoValor::Decimal, "12.5", "12.5"},
        {"-0.01", "DECIMAL", TTipoValor::Decimal, "-0.01", "-0.01"},
        {"1.234,5", "DECIMAL", TTipoValor::Nulo, "", "NULL"},
        {"1.2.3", "DECIMAL", TTipoValor::Nulo, "", "NULL"},
        {"25/12/2024", "DATE", TTipoValor::Data, "2024-12-25", "'2024-12-25'"},
        {"13:05:09", "TIME", TTipoValor::Hora, "13:05:09", "'13:05:09'"},
        {"25/12/2024 13:05:09", "TIMESTAMP", TTipoValor::DataHora, "2024-12-25 13:05:09", "'2024-12-25 13:05:09'"},
        {"amanhã", "DATE", TTipoValor::Texto, "amanhã", "'amanhã'"},
        {"True", "BOOLEAN", TTipoValor::Booleano, "1", "1"},
        {"0", "BIT", TTipoValor::Booleano, "0", "0"},
        {"talvez", "BOOLEAN", TTipoValor::Texto, "talvez", "'talvez'"},
    };
    // The writers that reuse storage give the same: one typed value overwritten case after
    // case (nothing of the previous text stays), literals appended to one script text.
    TValorGerado reusado;
    reusado.Texto = "texto anterior bem mais longo que qualquer caso";
    std::string script = "INSERT ... (";
    std::string esperado = script;
    for (const auto& c : casos) {
        const TValorGerado v = ValorGerado(c.valor, c.tipo);
        EXPECT_EQ(v.Tipo, c.esperadoTipo) << c.valor << " " << c.tipo;
        EXPECT_EQ(v.Texto, c.esperadoTexto) << c.valor << " " << c.tipo;
        EXPECT_EQ(FormatarValorSQL(c.valor, c.tipo, TDialetoSQL::SQLite), c.literal) << c.valor << " " << c.tipo;
        ValorGeradoEm(reusado, c.valor, ClassificarTipo(c.tipo));
        EXPECT_EQ(reusado.Tipo, c.esperadoTipo) << c.valor << " " << c.tipo;
        EXPECT_EQ(reusado.Texto, c.esperadoTexto) << c.valor << " " << c.tipo;
        AcrescentarValorSQL(script, c.valor, ClassificarTipo(c.tipo), TDialetoSQL::SQLite);
        AcrescentarLiteralDoValor(script.append(","), v, ClassificarTipo(c.tipo), TDialetoSQL::SQLite);
        esperado.append(c.literal).append(",").append(c.literal);
    }
    EXPECT_EQ(script, esperado);
    // A value the generic script refuses leaves the text as it was.
    EXPECT_THROW(AcrescentarValorSQL(script, "C:\\temp\\", ClassificarTipo("VARCHAR"), TDialetoSQL::Generico),
                 EBarraNoGenerico);
    EXPECT_EQ(script, esperado);
}

TEST_F(Linhas, ColumnValuesDependOnlyOnSeedTableColumnAndRow) {
    TTabelaFake a;
    Metodo(a, "nome", "VARCHAR", 1, 1);
    Metodo(a, "cpf", "VARCHAR", 2, 1);
    const auto cpfs = ValoresDaColuna(a, "clientes", 1, 50);

    // Another column added before it, and the order changed: the CPFs stay.
    TTabelaFake b;
    Metodo(b, "cpf", "VARCHAR", 2, 1);
    Metodo(b, "email", "VARCHAR", 1, 3);
    Metodo(b, "nome", "VARCHAR", 1, 1);
    EXPECT_EQ(ValoresDaColuna(b, "clientes", 0, 50), cpfs);

    // Another table or another seed gives other values.
    EXPECT_NE(ValoresDaColuna(a, "fornecedores", 1, 50), cpfs);
    SetRandomSeed(7);
    EXPECT_NE(ValoresDaColuna(a, "clientes", 1, 50), cpfs);
}

TEST_F(Linhas, PartsOfARunGiveExactlyTheRowsOfOneRun) {
    TTabelaFake t;
    Contador(t, "id", 10);
    Metodo(t, "nome", "VARCHAR", 1, 1);
    const int n = 103;
    TGeradorSQL inteiro(t, "clientes");
    const std::string umaVez = inteiro.GerarSQLFinalTexto(n, 0);

    for (const int partes : {1, 4, 7}) {
        std::string juntas;
        for (int i = 1; i <= partes; ++i) {
            const TIntervaloLinhas p = ParteDoTotal(n, i, partes);
            TGeradorSQL g(t, "clientes");
            TAcompanhamento a;
            a.Saida = [&juntas](std::string_view s) { juntas.append(s); };
            g.GerarSQLFinal(p.Ultima - p.Primeira + 1, 0, a, p.Primeira);
        }
        EXPECT_EQ(juntas, umaVez) << partes << " partes";
    }
    // The counter of the last row is start + n - 1.
    EXPECT_NE(umaVez.find("VALUES (112, "), std::string::npos);
}

TEST_F(Linhas, PartBounds) {
    EXPECT_EQ(ParteDoTotal(10, 1, 3).Primeira, 1);
    EXPECT_EQ(ParteDoTotal(10, 1, 3).Ultima, 3);
    EXPECT_EQ(ParteDoTotal(10, 2, 3).Primeira, 4);
    EXPECT_EQ(ParteDoTotal(10, 3, 3).Ultima, 10);
    // More parts than rows: some parts are empty, none overlaps.
    EXPECT_EQ(ParteDoTotal(2, 1, 4).Ultima - ParteDoTotal(2, 1, 4).Primeira + 1, 0);
}

TEST_F(Linhas, CsvQuotingAndNull) {
    std::string s;
    AcrescentarCabecalhoCSV(s, {"id", "nome, completo"});
    AcrescentarLinhaCSV(s, {{TTipoValor::Inteiro, "1"}, {TTipoValor::Texto, "Ana \"Bia\""}});
    AcrescentarLinhaCSV(s, {{TTipoValor::Nulo, ""}, {TTipoValor::Texto, ""}});
    AcrescentarLinhaCSV(s, {{TTipoValor::Texto, "a\r\nb"}, {TTipoValor::Texto, "C:\\temp\\ 😀"}});
    EXPECT_EQ(s,
              "id,\"nome, completo\"\r\n"
              "1,\"Ana \"\"Bia\"\"\"\r\n"
              ",\"\"\r\n"
              "\"a\r\nb\",C:\\temp\\ 😀\r\n");
}

TEST_F(Linhas, JsonLinesTypedValues) {
    std::string s;
    AcrescentarLinhaJSON(s, {"id", "preco", "ativo", "nasc", "em", "obs", "nada", "cod"},
                         {{TTipoValor::Inteiro, "-7"},
                          {TTipoValor::Decimal, "12.5"},
                          {TTipoValor::Booleano, "0"},
                          {TTipoValor::Data, "2024-12-25"},
                          {TTipoValor::DataHora, "2024-12-25 13:05:09"},
                          {TTipoValor::Texto, "linha\n\"aspas\"\\ \x01"},
                          {TTipoValor::Nulo, ""},
                          {TTipoValor::Decimal, "1."}});
    EXPECT_EQ(s,
              "{\"id\":-7,\"preco\":12.5,\"ativo\":false,\"nasc\":\"2024-12-25\",\"em\":\"2024-12-25T13:05:09\","
              "\"obs\":\"linha\\n\\\"aspas\\\"\\\\ \\u0001\",\"nada\":null,\"cod\":\"1.\"}\n");
}
