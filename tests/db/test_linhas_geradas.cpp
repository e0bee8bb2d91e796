// Generated rows reach a table the same way whatever the path: loaded directly, run as
// the INSERT script of the same seed, or made by several parts of one run.
#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include "core/base/Conversoes.h"
#include "core/base/Random.h"
#include "core/catalog/Catalogo.h"
#include "core/sql/FonteLinhasGerador.h"
#include "core/sql/GeradorSQL.h"
#include "db/TextoQt.h"
#include "support/BancosTeste.h"

namespace tessarine::teste {
namespace {

class LinhasGeradas : public BancoConectado {
protected:
    void SetUp() override {
        SetFormatSettings(TFormatSettings::PtBR());
        BancoConectado::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        Executar(dm, "CREATE TABLE carga (id INTEGER NOT NULL PRIMARY KEY, nome VARCHAR(120), caminho VARCHAR(200), "
                     "cor VARCHAR(40), nascimento DATE, criado TIMESTAMP, preco DECIMAL(10,2), ativo BOOLEAN, "
                     "obs VARCHAR(60))");
        auto campo = [&](const char* nome, const char* tipo) {
            TCampoConfig* c = modelo.AdicionarCampo();
            c->Nome = banco->Nome(nome);
            c->TipoCampo = tipo;
            return c;
        };
        TCampoConfig* id = campo("id", "INTEGER");
        id->IsAutoIncrement = true;
        id->AutoIncrementStart = 1;
        Metodo(campo("nome", "VARCHAR"), "Pessoas", "GerarNomeCompleto");
        Metodo(campo("caminho", "VARCHAR"), "Metadados", "GerarCaminho");
        TCampoConfig* cor = campo("cor", "VARCHAR");
        // The SQLite ODBC driver refuses characters outside the BMP in statement text.
        cor->Listagem = std::string("Branco, \"O'Brien\", \"C:\\temp\\\", Verde ") +
                        (GetParam() == TipoBanco::ODBC ? "€" : "😀") + ", ";
        Metodo(campo("nascimento", "DATE"), "Pessoas", "GerarDataNascimento");
        TCampoConfig* criado = campo("criado", "TIMESTAMP");
        criado->ValorPadrao = "25/12/2024 13:05:09";
        TCampoConfig* preco = campo("preco", "DECIMAL");
        preco->Listagem = "12.5, \"-0,01\", 1234,56, ";
        TCampoConfig* ativo = campo("ativo", "BOOLEAN");
        ativo->Listagem = "True, False, 1, 0";
        TCampoConfig* obs = campo("obs", "VARCHAR");
        obs->ValorPadrao = "x\\ , 1); DROP TABLE carga; -- ";
        for (auto& c : modelo.Campos) c->SetConfigurado(true);
    }

    void Metodo(TCampoConfig* c, const char* categoria, const char* metodo) {
        c->Categoria = categoria;
        c->Metodo = metodo;
        c->CategoriaID = NumeroCategoria(categoria);
        c->MetodoID = NumeroMetodo(c->CategoriaID, metodo);
        ASSERT_TRUE(c->CategoriaID > 0 && c->MetodoID > 0) << metodo;
    }

    // The table's rows, every column as text, in id order.
    std::vector<std::vector<std::string>> Conteudo() {
        QSqlQuery q(dm.Conexao());
        EXPECT_TRUE(q.exec(QStringLiteral("SELECT * FROM carga ORDER BY id")));
        std::vector<std::vector<std::string>> linhas;
        while (q.next()) {
            std::vector<std::string> linha;
            for (int i = 0; i < q.record().count(); ++i)
                linha.push_back(q.value(i).isNull() ? "<NULL>" : S(q.value(i).toString()));
            linhas.push_back(std::move(linha));
        }
        return linhas;
    }

    void Carregar(TIntervaloLinhas linhas) {
        TGeradorSQL g(modelo, banco->Nome("carga"), dm.Dialeto());
        TFonteLinhasGerador fonte(g, linhas);
        dm.CarregarLinhas(g.Destino(), fonte);
    }

    TTabelaFake modelo;
};

TEST_P(LinhasGeradas, DiretoEScriptDaMesmaSementeDeixamTabelasIguais) {
    constexpr int n = 300;
    SetRandomSeed(77);
    Carregar({1, n});
    const auto direto = Conteudo();
    ASSERT_EQ(direto.size(), static_cast<size_t>(n));
    Executar(dm, "DELETE FROM carga");

    SetRandomSeed(77);
    TGeradorSQL g(modelo, banco->Nome("carga"), dm.Dialeto());
    dm.ExecutarScript(g.GerarSQLFinalTexto(n, 0));
    const auto script = Conteudo();
    ASSERT_EQ(script.size(), direto.size());
    for (size_t i = 0; i < direto.size(); ++i) ASSERT_EQ(script[i], direto[i]) << "linha " << i + 1;

    // The tricky values did arrive, and NULL stayed NULL.
    bool barra = false, nulo = false;
    for (const auto& l : direto) {
        barra |= l[3] == "C:\\temp\\";
        nulo |= l[3] == "<NULL>";
    }
    EXPECT_TRUE(barra && nulo);
    EXPECT_EQ(direto[0][8], "x\\ , 1); DROP TABLE carga; -- ");
}

TEST_P(LinhasGeradas, QuatroPartesDaoAsLinhasDeUmaExecucao) {
    constexpr int n = 403;
    SetRandomSeed(5);
    Carregar({1, n});
    const auto umaVez = Conteudo();
    Executar(dm, "DELETE FROM carga");
    for (int parte = 4; parte >= 1; --parte) {  // in any order
        SetRandomSeed(5);
        Carregar(ParteDoTotal(n, parte, 4));
    }
    EXPECT_EQ(Conteudo(), umaVez);
}

INSTANTIATE_TEST_SUITE_P(, LinhasGeradas,
                         ::testing::Values(TipoBanco::SQLite, TipoBanco::PostgreSQL, TipoBanco::MySQL,
                                           TipoBanco::Firebird, TipoBanco::ODBC),
                         [](const auto& info) { return NomeTipo(info.param); });

}  // namespace
}  // namespace tessarine::teste
