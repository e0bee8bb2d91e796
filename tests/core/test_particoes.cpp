// The values of a partitioned table's key: which rows the server routes to a partition,
// and rows brought into a partition drawn for them.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/base/Random.h"
#include "core/fill/Particoes.h"

namespace tessarine {
namespace {

TParticao Particao(std::string nome, std::string limites, TParticionamento sub = {}) {
    TParticao p;
    p.Nome = std::move(nome);
    p.Limites = std::move(limites);
    p.Sub = std::move(sub);
    return p;
}

TValorGerado V(TTipoValor t, std::string s) { return {t, std::move(s)}; }
const TValorGerado Nulo{};

// venda: RANGE by month on a date, each month LIST by region; a (ano, mes) RANGE with
// MINVALUE; a LIST with NULL and a DEFAULT.
TTabelaEsquema Venda() {
    TTabelaEsquema t;
    t.Nome = "venda";
    for (const char* c : {"data_venda", "regiao", "entregue_em"}) {
        TColunaEsquema col;
        col.Nome = c;
        col.Tipo = std::string(c) == "regiao" ? "TEXT" : "DATE";
        t.Colunas.push_back(col);
    }
    TParticionamento regioes{"LIST", {"regiao"}, {Particao("s", "FOR VALUES IN ('Sul', 'Sudeste')"),
                                                  Particao("n", "FOR VALUES IN ('Norte', 'O''Higgins')")}};
    t.Particionamento = {"RANGE", {"data_venda"},
                         {Particao("jan", "FOR VALUES FROM ('2024-01-01') TO ('2024-02-01')", regioes),
                          Particao("fev", "FOR VALUES FROM ('2024-02-01') TO ('2024-03-01')", regioes)}};
    return t;
}

const std::vector<std::string> kColunas{"data_venda", "regiao", "entregue_em"};
const std::vector<std::string> kTipos{"DATE", "TEXT", "DATE"};

TEST(Particoes, QueLinhasOServidorAceita) {
    TTabelaEsquema anoMes;
    anoMes.Nome = "x";
    anoMes.Colunas = {TColunaEsquema{"ano", "INTEGER"}, TColunaEsquema{"mes", "INTEGER"}};
    anoMes.Particionamento = {"RANGE", {"ano", "mes"},
                              {Particao("antigo", "FOR VALUES FROM (MINVALUE, MINVALUE) TO (2024, 7)"),
                               Particao("novo", "FOR VALUES FROM (2024, 7) TO (2025, 1)")}};
    TTabelaEsquema comNulo;
    comNulo.Nome = "y";
    comNulo.Colunas = {TColunaEsquema{"uf", "CHAR"}};
    comNulo.Particionamento = {"LIST", {"uf"}, {Particao("sul", "FOR VALUES IN ('RS', NULL)")}};
    TTabelaEsquema comPadrao = comNulo;
    comPadrao.Particionamento.Particoes.push_back(Particao("resto", "DEFAULT"));
    TTabelaEsquema hash;
    hash.Nome = "h";
    hash.Colunas = {TColunaEsquema{"id", "INTEGER"}};
    hash.Particionamento = {"HASH", {"id"}, {Particao("p0", "FOR VALUES WITH (modulus 2, remainder 0)"),
                                             Particao("p1", "FOR VALUES WITH (modulus 2, remainder 1)")}};
    TTabelaEsquema vazia = hash;
    vazia.Particionamento.Particoes.clear();

    const TTabelaEsquema venda = Venda();
    const TValorGerado i2023 = V(TTipoValor::Inteiro, "2023"), i2024 = V(TTipoValor::Inteiro, "2024");
    struct Caso {
        const TTabelaEsquema* Tabela;
        std::vector<TValorGerado> Linha;
        bool Aceita;
    };
    const std::vector<Caso> casos = {
        {&venda, {V(TTipoValor::Data, "2024-01-31"), V(TTipoValor::Texto, "Sul"), Nulo}, true},
        {&venda, {V(TTipoValor::Data, "2024-02-29"), V(TTipoValor::Texto, "O'Higgins"), Nulo}, true},
        {&venda, {V(TTipoValor::Data, "2024-03-01"), V(TTipoValor::Texto, "Sul"), Nulo}, false},  // TO is outside
        {&venda, {V(TTipoValor::Data, "2023-12-31"), V(TTipoValor::Texto, "Sul"), Nulo}, false},
        {&venda, {V(TTipoValor::Data, "2024-01-10"), V(TTipoValor::Texto, "Leste"), Nulo}, false},  // no list has it
        {&venda, {Nulo, V(TTipoValor::Texto, "Sul"), Nulo}, false},
        {&anoMes, {i2023, V(TTipoValor::Inteiro, "12")}, true},
        {&anoMes, {i2024, V(TTipoValor::Inteiro, "6")}, true},
        {&anoMes, {i2024, V(TTipoValor::Inteiro, "7")}, true},
        {&anoMes, {i2024, V(TTipoValor::Inteiro, "13")}, true},  // (2024, 13) < (2025, 1)
        {&anoMes, {V(TTipoValor::Inteiro, "2025"), V(TTipoValor::Inteiro, "1")}, false},
        {&comNulo, {V(TTipoValor::Texto, "RS")}, true},
        {&comNulo, {Nulo}, true},
        {&comNulo, {V(TTipoValor::Texto, "SP")}, false},
        {&comPadrao, {V(TTipoValor::Texto, "SP")}, true},
        {&hash, {V(TTipoValor::Inteiro, "7")}, true},
        {&vazia, {V(TTipoValor::Inteiro, "7")}, false},
    };
    for (size_t i = 0; i < casos.size(); ++i) {
        std::vector<std::string> colunas, tipos;
        for (const auto& c : casos[i].Tabela->Colunas) {
            colunas.push_back(c.Nome);
            tipos.push_back(c.Tipo);
        }
        const TValoresParticao p(*casos[i].Tabela, colunas, tipos, colunas.size());
        EXPECT_EQ(p.Aceita(casos[i].Linha), casos[i].Aceita) << "caso " << i;
    }
}

TEST(Particoes, CadaLinhaEmUmaParticaoSorteadaEDatasLigadasJuntas) {
    const TEstadoRandom antes = EstadoRandom();
    SetRandomSeed(42);
    const TTabelaEsquema venda = Venda();
    TTabelaFake modelo;
    modelo.AdicionarCampo()->Nome = "data_venda";
    modelo.AdicionarCampo()->Nome = "regiao";
    TCampoConfig* entrega = modelo.AdicionarCampo();
    entrega->Nome = "entregue_em";
    entrega->NaoAntesDe = "data_venda";
    const TValoresParticao p(venda, kColunas, kTipos, kColunas.size(), &modelo);
    ASSERT_TRUE(p.Ativo());
    EXPECT_EQ(p.Folhas(), 4u);

    std::map<std::string, int> porMes;
    std::set<std::string> regioes;
    int mantidas = 0;
    for (int64_t r = 1; r <= 400; ++r) {
        // Dates anywhere, a region no partition lists; every eighth row already fits.
        const bool cabe = r % 8 == 0;
        std::vector<TValorGerado> linha = {V(TTipoValor::Data, cabe ? "2024-02-10" : "2019-05-17"),
                                           V(TTipoValor::Texto, cabe ? "Norte" : "Leste"),
                                           V(TTipoValor::Data, cabe ? "2024-02-13" : "2019-05-20")};
        const std::vector<TValorGerado> original = linha;
        p.Ajustar(r, linha);
        ASSERT_TRUE(p.Aceita(linha)) << "linha " << r << ": " << linha[0].Texto << " " << linha[1].Texto;
        EXPECT_EQ(linha[0].Tipo, TTipoValor::Data);
        porMes[linha[0].Texto.substr(0, 7)]++;
        regioes.insert(linha[1].Texto);
        // The delivery keeps its three days after the sale.
        EXPECT_EQ(linha[2].Texto.size(), 10u);
        EXPECT_GE(linha[2].Texto, linha[0].Texto);
        if (linha[0].Texto == original[0].Texto && linha[1].Texto == original[1].Texto) ++mantidas;
        // The same row again: the same values.
        std::vector<TValorGerado> outra = original;
        p.Ajustar(r, outra);
        EXPECT_EQ(outra[0].Texto, linha[0].Texto);
        EXPECT_EQ(outra[1].Texto, linha[1].Texto);
    }
    EXPECT_EQ(porMes.size(), 2u);
    EXPECT_GT(porMes["2024-01"], 100);
    EXPECT_GT(porMes["2024-02"], 100);
    EXPECT_EQ(regioes, (std::set<std::string>{"Norte", "O'Higgins", "Sudeste", "Sul"}));
    // Rows that fit the partition drawn for them keep their values.
    EXPECT_GT(mantidas, 0);
    RestaurarEstadoRandom(antes);
}

TEST(Particoes, DefaultRecebeValoresForaDasOutras) {
    const TEstadoRandom antes = EstadoRandom();
    SetRandomSeed(7);
    TTabelaEsquema t;
    t.Nome = "pagamento";
    t.Colunas = {TColunaEsquema{"pago_em", "TIMESTAMP"}};
    t.Particionamento = {"RANGE", {"pago_em"},
                         {Particao("historico", "FOR VALUES FROM (MINVALUE) TO ('2024-01-01 00:00:00')"),
                          Particao("s1", "FOR VALUES FROM ('2024-01-01 00:00:00') TO ('2024-07-01 00:00:00')"),
                          Particao("outros", "DEFAULT")}};
    const TValoresParticao p(t, {"pago_em"}, {"TIMESTAMP"}, 1);
    int antigos = 0, s1 = 0, depois = 0;
    for (int64_t r = 1; r <= 300; ++r) {
        std::vector<TValorGerado> linha = {V(TTipoValor::DataHora, "2024-03-05 10:11:12")};
        p.Ajustar(r, linha);
        ASSERT_EQ(linha[0].Tipo, TTipoValor::DataHora);
        ASSERT_EQ(linha[0].Texto.size(), 19u);
        if (linha[0].Texto < "2024-01-01") ++antigos;
        else if (linha[0].Texto < "2024-07-01") ++s1;
        else ++depois;
    }
    EXPECT_GT(antigos, 50);
    EXPECT_GT(s1, 50);
    EXPECT_GT(depois, 50);
    RestaurarEstadoRandom(antes);
}

}  // namespace
}  // namespace tessarine
