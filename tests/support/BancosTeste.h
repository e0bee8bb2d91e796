#pragma once
// Databases for the tests: an isolated, empty database per test on each kind of server.
// SQLite and SQLite through ODBC always run; PostgreSQL, MariaDB and Firebird run when
// scripts/test has exported their coordinates (TESSARINE_TEST_*), and skip otherwise.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "db/DataModule.h"

namespace tessarine::teste {

enum class TipoBanco { SQLite, PostgreSQL, MySQL, Firebird, ODBC };

std::string NomeTipo(TipoBanco t);
std::string Ambiente(const char* nome);  // "" when unset

class BancoTeste {
public:
    // nullptr and a reason when this kind of database is not available here.
    static std::unique_ptr<BancoTeste> Criar(TipoBanco tipo, std::string& motivo);
    ~BancoTeste();

    TipoBanco Tipo;
    TParametrosConexao Parametros;
    // The name the server stores for an unquoted identifier (upper case on Firebird).
    std::string Nome(const std::string& n) const;

private:
    BancoTeste() = default;
    std::string FPasta;       // temporary folder (file databases)
    std::string FBanco;       // database created on a server
};

// A test run once per kind of database: an isolated database of the kind GetParam()
// names and the data module connected to it. Skipped when that kind is not available.
class BancoConectado : public ::testing::TestWithParam<TipoBanco> {
protected:
    void SetUp() override {
        std::string motivo;
        banco = BancoTeste::Criar(GetParam(), motivo);
        if (!banco) GTEST_SKIP() << motivo;
        ASSERT_NO_THROW(dm.AbrirConexao(banco->Parametros));
        ASSERT_TRUE(dm.Conectado());
    }

    std::unique_ptr<BancoTeste> banco;
    TData_Module dm;
};

// Runs SQL on the module's connection; fails the test on error.
void Executar(TData_Module& dm, const std::string& sql);
// The first column of the first row as text.
std::string Valor(TData_Module& dm, const std::string& sql);

// A deliberately awkward schema: a self-reference, a cycle through a nullable key, composite
// primary and foreign keys whose key order is not the column order, single and composite
// unique keys, short texts, numeric(5,2), an identity column. SQLite declares the cycle
// inline (it checks references only when rows are written) and names the self-reference's
// parent without its columns, in another letter case; the other servers get the cycle by
// ALTER TABLE.
void CriarEsquemaDificil(TData_Module& dm, TipoBanco tipo);

}  // namespace tessarine::teste

#define PULAR_SEM_BANCO(ptr, motivo) \
    if (!(ptr)) GTEST_SKIP() << motivo
