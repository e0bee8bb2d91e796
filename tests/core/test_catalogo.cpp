// The category list, drop-down entries and the value dispatch's range and error rules.
#include <gtest/gtest.h>

#include "core/catalog/Catalogo.h"
#include "core/generators/FakeDataGenerator.h"

using namespace tessarine;

TEST(Catalogo, CategoryNamesAndNumbers) {
    const char* esperado[] = {"Academicos", "Documentos", "Ecommerce", "Empresa", "Endereco",
                              "Eventos",    "Financas",   "Geografico", "Metadados", "Outros",
                              "Pessoas",    "Produtos",   "RedesSociais", "Saude", "Veiculos"};
    const auto cats = CategoriasCatalogo();
    ASSERT_EQ(cats.size(), 15u);
    for (size_t i = 0; i < cats.size(); ++i) {
        EXPECT_EQ(cats[i].Nome, esperado[i]);
        EXPECT_EQ(NumeroCategoria(esperado[i]), static_cast<int>(i) + 1);
    }
    EXPECT_EQ(NumeroCategoria("pessoas"), 0);
    EXPECT_EQ(NumeroMetodo(11, "GerarEmail"), 8);
}

TEST(Catalogo, DropDownEntries) {
    const auto cats = ItensCategorias();
    ASSERT_EQ(cats.size(), 16u);
    EXPECT_EQ(cats[0], "");
    EXPECT_EQ(cats[11], "Pessoas");

    const auto pessoas = ItensMetodos("Pessoas");
    ASSERT_EQ(pessoas.size(), 14u);
    EXPECT_EQ(pessoas[0], "");
    EXPECT_EQ(pessoas[1], "GerarNome");
    EXPECT_EQ(pessoas[10], "GerarPerfilRedeSocial");
    // The methods added later come after the specified ones.
    EXPECT_EQ(pessoas[11], "GerarSexo");
    EXPECT_EQ(pessoas[13], "GerarNomeCompletoFeminino");

    for (const char* outro : {"pessoas", "", "Pessoas ", "Xyz"}) EXPECT_EQ(ItensMetodos(outro), std::vector<std::string>{""});
}

TEST(Catalogo, DispatchOutOfRangeGivesEmptyText) {
    struct Caso {
        int categoria, metodo;
    };
    for (const Caso c : {Caso{0, 5}, Caso{5, 0}, Caso{16, 1}, Caso{-1, 1}, Caso{11, -3}, Caso{11, 14}, Caso{11, 1000}})
        EXPECT_EQ(GerarValorMetodo(c.categoria, c.metodo), "") << c.categoria << "." << c.metodo;
    const size_t enderecos = CategoriasCatalogo()[4].Metodos.size();
    EXPECT_EQ(GerarValorMetodo(5, static_cast<int>(enderecos) + 1), "");
}

TEST(Catalogo, DispatchNeverRaises) {
    // A category whose generator fails inside a conversion: the value is "Erro: " + message.
    // Every registered method must produce a value that is not such an error.
    SetRandomSeed(3);
    const auto cats = CategoriasCatalogo();
    for (size_t c = 0; c < cats.size(); ++c)
        for (size_t m = 0; m < cats[c].Metodos.size(); ++m)
            for (int i = 0; i < 20; ++i) {
                const std::string v = GerarValorMetodo(static_cast<int>(c + 1), static_cast<int>(m + 1));
                ASSERT_NE(v.rfind("Erro: ", 0), 0u) << cats[c].Nome << "." << cats[c].Metodos[m].Nome << ": " << v;
            }
}

TEST(Catalogo, FirstDispatchCreatesTheCategory) {
    TFakeDataPessoas::ReleaseInstance();
    EXPECT_FALSE(TFakeDataPessoas::HasInstance());
    EXPECT_FALSE(GerarValorMetodo(11, 6).empty());
    EXPECT_TRUE(TFakeDataPessoas::HasInstance());
}

TEST(Catalogo, EveryCategoryHasItsMethods) {
    // The specified methods keep their numbers; the ones added later are appended after them.
    const size_t especificados[] = {12, 13, 8, 15, 9, 17, 16, 16, 23, 13, 10, 18, 17, 12, 10};
    const std::vector<std::vector<std::string_view>> acrescentados = {
        {}, {"GerarCNPJAlfanumerico"}, {}, {"GerarInscricaoEstadualUF"}, {"GerarCodigoMunicipioIBGE"}, {},
        {"GerarPixCopiaECola"}, {}, {}, {}, {"GerarSexo", "GerarNomeFeminino", "GerarNomeCompletoFeminino"},
        {}, {}, {}, {}};
    const auto cats = CategoriasCatalogo();
    size_t total = 0, totalEspecificados = 0;
    for (size_t i = 0; i < cats.size(); ++i) {
        EXPECT_EQ(cats[i].Metodos.size(), especificados[i] + acrescentados[i].size()) << cats[i].Nome;
        for (size_t k = 0; k < acrescentados[i].size(); ++k)
            EXPECT_EQ(cats[i].Metodos[especificados[i] + k].Nome, acrescentados[i][k]) << cats[i].Nome;
        totalEspecificados += especificados[i];
        total += cats[i].Metodos.size();
        for (const auto& m : cats[i].Metodos) {
            EXPECT_TRUE(m.Nome.starts_with("Gerar")) << cats[i].Nome << "." << m.Nome;
            EXPECT_EQ(NumeroMetodo(static_cast<int>(i) + 1, m.Nome), &m - cats[i].Metodos.data() + 1);
        }
    }
    EXPECT_EQ(totalEspecificados, 209u);
    EXPECT_EQ(total, 216u);
}
