// From configuration to rows in a real database: a table configured with every kind of
// source and every type family, 1,000 generated INSERTs executed and read back.
#include <gtest/gtest.h>

#include <cstdlib>

#include "support/BancosTeste.h"
#include "db/Contadores.h"
#include "db/ReferenciasBanco.h"
#include "core/catalog/Catalogo.h"
#include "core/sql/GeradorSQL.h"
#include "core/base/Conversoes.h"
#include "core/base/Random.h"

namespace tessarine::teste {
namespace {

class PontaAPonta : public BancoConectado {
protected:
    void SetUp() override {
        SetFormatSettings(TFormatSettings::PtBR());
        BancoConectado::SetUp();
    }

    int Contar(const std::string& condicao) {
        return std::atoi(Valor(dm, "SELECT COUNT(*) FROM livros WHERE " + condicao).c_str());
    }
};

TEST_P(PontaAPonta, MilLinhasGeradasExecutadasELidasDeVolta) {
    Executar(dm, "CREATE TABLE autores (id INTEGER NOT NULL PRIMARY KEY, nome VARCHAR(60))");
    Executar(dm, "INSERT INTO autores (id, nome) VALUES (10, 'A'), (20, 'B'), (30, 'C'), (40, 'D'), (50, 'E')");
    Executar(dm,
             "CREATE TABLE livros (id INTEGER NOT NULL PRIMARY KEY, titulo VARCHAR(120), autor_id INTEGER, "
             "cor VARCHAR(20), obs VARCHAR(60), caminho VARCHAR(60), publicado DATE, criado TIMESTAMP NULL, "
             "ativo BOOLEAN, destaque BOOLEAN, preco DECIMAL(10,2), paginas INTEGER, resumo TEXT)");

    // The records as the editor creates them: one per column, typed by the metadata.
    TListaColunas colunas;
    dm.ObterCamposTabela("livros", &colunas);
    ASSERT_EQ(colunas.size(), 13u);
    TTabelaFake modelo;
    for (const auto& c : colunas) {
        TCampoConfig* campo = modelo.AdicionarCampo();
        campo->Nome = c.COLUMN_NAME;
        campo->TipoCampo = c.TYPE_NAME;
    }
    auto campo = [&](const char* nome) {
        TCampoConfig* c = modelo.GetCampo(banco->Nome(nome));
        EXPECT_NE(c, nullptr) << nome;
        return c;
    };
    auto configurar = [](TCampoConfig* c) {
        c->SetConfigurado(true);
        ASSERT_TRUE(c->Configurado()) << c->Nome;
    };
    TCampoConfig* id = campo("id");
    id->IsAutoIncrement = true;
    id->AutoIncrementStart = std::stoi(dm.ObterProximoIncremento("livros", id->Nome));
    configurar(id);
    TCampoConfig* titulo = campo("titulo");
    titulo->Categoria = "Pessoas";
    titulo->Metodo = "GerarNomeCompleto";
    titulo->CategoriaID = NumeroCategoria("Pessoas");
    titulo->MetodoID = NumeroMetodo(titulo->CategoriaID, "GerarNomeCompleto");
    configurar(titulo);
    TCampoConfig* autor = campo("autor_id");
    autor->ReferenciaTabela = "autores";
    autor->ReferenciaCampo = "id";
    autor->ReferenciaSQL = Format(" SELECT %s FROM %s", {"id", "autores"});
    configurar(autor);
    TCampoConfig* cor = campo("cor");
    cor->Listagem = "Branco, Azul,\"Verde, claro\"";
    configurar(cor);
    campo("obs")->ValorPadrao = "O'Brien";
    configurar(campo("obs"));
    campo("caminho")->ValorPadrao = "C:\\temp\\";
    configurar(campo("caminho"));
    campo("publicado")->ValorPadrao = "25/12/2024";
    configurar(campo("publicado"));
    campo("criado")->ValorPadrao = "25/12/2024 13:05:09";
    configurar(campo("criado"));
    campo("ativo")->ValorPadrao = "True";
    configurar(campo("ativo"));
    campo("destaque")->Listagem = "True,False";
    configurar(campo("destaque"));
    campo("preco")->ValorPadrao = "1234,56";
    configurar(campo("preco"));
    campo("paginas")->Listagem = "100,200,300";
    configurar(campo("paginas"));
    TCampoConfig* resumo = campo("resumo");
    resumo->Categoria = "Pessoas";
    resumo->Metodo = "GerarProfissao";
    resumo->CategoriaID = NumeroCategoria("Pessoas");
    resumo->MetodoID = NumeroMetodo(resumo->CategoriaID, "GerarProfissao");
    resumo->RemoverAcentos = true;
    resumo->Charcase = 1;
    configurar(resumo);

    TReferenciasBanco referencias(dm);
    TGeradorSQL gerador(modelo, "livros", dm.Dialeto(), &referencias);
    const std::string script = gerador.GerarSQLFinalTexto(1000, 0);
    const TResultadoScript r = dm.ExecutarScript(script);
    EXPECT_EQ(r.Comandos, 1000u);

    EXPECT_EQ(Valor(dm, "SELECT COUNT(*) FROM livros"), "1000");
    EXPECT_EQ(Valor(dm, "SELECT MIN(id) FROM livros"), "1");
    EXPECT_EQ(Valor(dm, "SELECT MAX(id) FROM livros"), "1000");
    EXPECT_EQ(Valor(dm, "SELECT COUNT(DISTINCT id) FROM livros"), "1000");
    EXPECT_EQ(Contar("autor_id IN (SELECT id FROM autores)"), 1000);
    EXPECT_GT(std::atoi(Valor(dm, "SELECT COUNT(DISTINCT autor_id) FROM livros").c_str()), 2);
    EXPECT_EQ(Contar("cor IN ('Branco', 'Azul', 'Verde, claro')"), 1000);
    EXPECT_EQ(Contar("titulo IS NOT NULL AND titulo <> ''"), 1000);
    EXPECT_EQ(Contar("publicado = '2024-12-25'"), 1000);
    EXPECT_EQ(Contar("criado = '2024-12-25 13:05:09'"), 1000);
    EXPECT_EQ(Contar("preco = 1234.56"), 1000);
    EXPECT_EQ(Contar("paginas IN (100, 200, 300)"), 1000);
    EXPECT_EQ(Contar("ativo = TRUE"), 1000);
    const int destaques = Contar("destaque = TRUE");
    EXPECT_GT(destaques, 300);
    EXPECT_LT(destaques, 700);
    EXPECT_EQ(destaques + Contar("destaque = FALSE"), 1000);
    // Fixed texts come back byte for byte, quote and backslashes included.
    EXPECT_EQ(Valor(dm, "SELECT obs FROM livros WHERE id = 1"), "O'Brien");
    EXPECT_EQ(Valor(dm, "SELECT caminho FROM livros WHERE id = 500"), "C:\\temp\\");
    const std::string r1 = Valor(dm, "SELECT resumo FROM livros WHERE id = 1");
    EXPECT_FALSE(r1.empty());
    for (unsigned char ch : r1) EXPECT_TRUE(ch < 0x80 && !(ch >= 'a' && ch <= 'z')) << r1;

    // The same configuration used again: its counter would start on a taken value, so it
    // moves to the next free one and says so; a start above the rows stays as it is.
    const std::vector<std::string> avisos = AjustarContadores(dm, modelo, "livros");
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_NE(avisos[0].find("começaria em 1, valor já usado em livros; começa em 1001"), std::string::npos) << avisos[0];
    EXPECT_EQ(id->AutoIncrementStart, 1001);
    dm.ExecutarScript(gerador.GerarSQLFinalTexto(10, 0));
    EXPECT_EQ(Valor(dm, "SELECT COUNT(*) FROM livros"), "1010");
    id->AutoIncrementStart = 5000;
    EXPECT_TRUE(AjustarContadores(dm, modelo, "livros").empty());
    EXPECT_EQ(id->AutoIncrementStart, 5000);
}

INSTANTIATE_TEST_SUITE_P(, PontaAPonta,
                         ::testing::Values(TipoBanco::SQLite, TipoBanco::PostgreSQL, TipoBanco::MySQL),
                         [](const auto& info) { return NomeTipo(info.param); });

}  // namespace
}  // namespace tessarine::teste
