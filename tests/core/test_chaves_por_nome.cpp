// Foreign keys read from column names where the schema declares none.
#include <gtest/gtest.h>

#include <set>

#include "core/fill/ChavesPorNome.h"

using namespace tessarine;

namespace {

TColunaEsquema Col(const char* nome, const char* tipo = "INTEGER") {
    TColunaEsquema c;
    c.Nome = nome;
    c.Tipo = tipo;
    return c;
}

TTabelaEsquema Tab(const char* nome, std::vector<TColunaEsquema> colunas, std::vector<std::string> pk = {"id"}) {
    TTabelaEsquema t;
    t.Nome = nome;
    t.Colunas = std::move(colunas);
    t.ChavePrimaria = std::move(pk);
    return t;
}

// "tabela.coluna->pai.chave" for every key read from a name.
std::set<std::string> Lidas(const TEsquema& e) {
    std::set<std::string> r;
    for (const auto& t : e.Tabelas)
        for (const auto& fk : t.ChavesEstrangeiras)
            if (fk.PorNome) r.insert(t.Nome + "." + fk.Colunas[0] + "->" + fk.TabelaReferenciada + "." + fk.ColunasReferenciadas[0]);
    return r;
}

}  // namespace

TEST(ChavesPorNome, NomesQueApontamParaUmaTabela) {
    TEsquema e;
    e.Tabelas = {
        Tab("clientes", {Col("id"), Col("nome", "VARCHAR")}),
        Tab("ordens_servico", {Col("id"), Col("cliente_id"), Col("idUsuarios"), Col("cod_produto"), Col("nome", "VARCHAR")}),
        Tab("usuarios", {Col("idUsuarios"), Col("nome", "VARCHAR")}, {"idUsuarios"}),
        Tab("produtos", {Col("id"), Col("descricao", "VARCHAR")}),
        Tab("itens_os", {Col("id"), Col("ordemServicoId"), Col("produtos_id"), Col("id_cliente", "VARCHAR")}),
        // declared already, a cycle, two tables of one name, the table itself
        Tab("a", {Col("id"), Col("b_id")}),
        Tab("b", {Col("id"), Col("a_id")}),
        Tab("categoria", {Col("id")}),
        Tab("categorias", {Col("id")}),
        Tab("artigos", {Col("id"), Col("categoria_id"), Col("artigo_id")}),
    };
    e.Tabelas[6].ChavesEstrangeiras = {{"", {"a_id"}, "a", {"id"}}};
    const std::vector<std::string> notas = AcrescentarChavesPorNome(e);
    EXPECT_EQ(Lidas(e), (std::set<std::string>{
                            "ordens_servico.cliente_id->clientes.id",
                            "ordens_servico.idUsuarios->usuarios.idUsuarios",
                            "ordens_servico.cod_produto->produtos.id",
                            "itens_os.ordemServicoId->ordens_servico.id",
                            "itens_os.produtos_id->produtos.id",
                        }));
    // id_cliente is a text: not the key of clientes; a.b_id would close a -> b -> a.
    ASSERT_EQ(notas.size(), 5u);
    EXPECT_EQ(notas[0], "ordens_servico.cliente_id é tratada como referência a clientes.id: o nome indica uma chave "
                        "estrangeira que o banco não declara.");
    // A second reading adds nothing: the keys are there now.
    EXPECT_TRUE(AcrescentarChavesPorNome(e).empty());
}
