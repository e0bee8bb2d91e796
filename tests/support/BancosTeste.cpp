#include "support/BancosTeste.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <gtest/gtest.h>
#include <unistd.h>

#include "core/base/Conversoes.h"

namespace tessarine::teste {
namespace {

// Every test binary needs one QCoreApplication for Qt's SQL plugins.
class AmbienteQt : public ::testing::Environment {
public:
    void SetUp() override {
        if (!QCoreApplication::instance()) app_ = std::make_unique<QCoreApplication>(argc_, argv_);
        SetFormatSettings(TFormatSettings::PtBR());
    }
    // Destroyed here, inside the test run: at process exit Qt's own globals are gone.
    void TearDown() override { app_.reset(); }

private:
    int argc_ = 1;
    char nome_[32] = "tessarine_db_tests";
    char* argv_[2] = {nome_, nullptr};
    std::unique_ptr<QCoreApplication> app_;
};
[[maybe_unused]] const auto* const gAmbiente = ::testing::AddGlobalTestEnvironment(new AmbienteQt);

std::atomic<int> gContador{0};

std::string NovoNome() {
    return "tst_" + std::to_string(::getpid()) + "_" + std::to_string(++gContador);
}

std::string PastaTemporaria() {
    std::string modelo = (std::filesystem::temp_directory_path() / "tessarine-db-XXXXXX").string();
    if (!::mkdtemp(modelo.data())) return {};
    return modelo;
}

// Runs one statement on a separate administrative connection.
bool Administrar(const QString& driver, const std::string& prefixo, const std::string& banco, const std::string& sql,
                 std::string& erro) {
    const QString nome = QStringLiteral("admin_%1").arg(++gContador);
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(driver, nome);
        db.setHostName(QString::fromStdString(Ambiente((prefixo + "HOST").c_str())));
        db.setPort(std::atoi(Ambiente((prefixo + "PORT").c_str()).c_str()));
        db.setUserName(QString::fromStdString(Ambiente((prefixo + "USER").c_str())));
        db.setPassword(QString::fromStdString(Ambiente((prefixo + "PASSWORD").c_str())));
        db.setDatabaseName(QString::fromStdString(banco));
        if (db.open()) {
            QSqlQuery q(db);
            ok = q.exec(QString::fromStdString(sql));
            if (!ok) erro = q.lastError().text().toStdString();
        } else {
            erro = db.lastError().text().toStdString();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(nome);
    return ok;
}

}  // namespace

std::string Ambiente(const char* nome) {
    const char* v = std::getenv(nome);
    return v ? v : "";
}

std::string NomeTipo(TipoBanco t) {
    switch (t) {
        case TipoBanco::SQLite: return "SQLite";
        case TipoBanco::PostgreSQL: return "PostgreSQL";
        case TipoBanco::MySQL: return "MySQL";
        case TipoBanco::Firebird: return "Firebird";
        case TipoBanco::ODBC: return "ODBC";
    }
    return "?";
}

std::unique_ptr<BancoTeste> BancoTeste::Criar(TipoBanco tipo, std::string& motivo) {
    std::unique_ptr<BancoTeste> b(new BancoTeste);
    b->Tipo = tipo;
    switch (tipo) {
        case TipoBanco::SQLite:
        case TipoBanco::ODBC: {
            b->FPasta = PastaTemporaria();
            const std::string arquivo = b->FPasta + "/teste.db";
            // The program opens existing SQLite files only: an empty file is an empty database.
            std::FILE* vazio = std::fopen(arquivo.c_str(), "wb");
            if (vazio) std::fclose(vazio);
            if (tipo == TipoBanco::SQLite) {
                b->Parametros = {"SQlite", "", "", arquivo, "", ""};
            } else {
                b->Parametros = {"ODBC", "", "", "DRIVER={SQLite3};Database=" + arquivo, "", ""};
            }
            return b;
        }
        case TipoBanco::Firebird: {
            const std::string modelo = Ambiente("TESSARINE_TEST_FB_MODELO");
            if (modelo.empty()) {
                motivo = "Firebird: TESSARINE_TEST_FB_MODELO não definida (use scripts/test)";
                return nullptr;
            }
            b->FPasta = PastaTemporaria();
            const std::string arquivo = b->FPasta + "/teste.fdb";
            std::filesystem::copy_file(modelo, arquivo);
            b->Parametros = {"FB", "SYSDBA", "", arquivo, "", ""};
            return b;
        }
        case TipoBanco::PostgreSQL:
        case TipoBanco::MySQL: {
            const bool pg = tipo == TipoBanco::PostgreSQL;
            const std::string prefixo = pg ? "TESSARINE_TEST_PG_" : "TESSARINE_TEST_MYSQL_";
            if (Ambiente((prefixo + "PORT").c_str()).empty()) {
                motivo = NomeTipo(tipo) + ": " + prefixo + "* não definidas (use scripts/test)";
                return nullptr;
            }
            b->FBanco = NovoNome();
            std::string erro;
            const std::string criar = pg ? "CREATE DATABASE " + b->FBanco
                                         : "CREATE DATABASE " + b->FBanco + " CHARACTER SET utf8mb4";
            if (!Administrar(pg ? "QPSQL" : "QMYSQL", prefixo, Ambiente((prefixo + "DATABASE").c_str()), criar, erro)) {
                ADD_FAILURE() << "Não foi possível criar o banco de teste: " << erro;
                motivo = erro;
                return nullptr;
            }
            b->Parametros = {pg ? "PG" : "MySQL", Ambiente((prefixo + "USER").c_str()),
                             Ambiente((prefixo + "PASSWORD").c_str()), b->FBanco,
                             Ambiente((prefixo + "HOST").c_str()), Ambiente((prefixo + "PORT").c_str())};
            return b;
        }
    }
    return nullptr;
}

BancoTeste::~BancoTeste() {
    if (!FBanco.empty()) {
        const bool pg = Tipo == TipoBanco::PostgreSQL;
        const std::string prefixo = pg ? "TESSARINE_TEST_PG_" : "TESSARINE_TEST_MYSQL_";
        std::string erro;
        Administrar(pg ? "QPSQL" : "QMYSQL", prefixo, Ambiente((prefixo + "DATABASE").c_str()),
                    pg ? "DROP DATABASE IF EXISTS " + FBanco + " WITH (FORCE)" : "DROP DATABASE IF EXISTS " + FBanco, erro);
    }
    if (!FPasta.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(FPasta, ec);
    }
}

std::string BancoTeste::Nome(const std::string& n) const {
    if (Tipo != TipoBanco::Firebird) return n;
    std::string r = n;
    for (char& c : r)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return r;
}

void Executar(TData_Module& dm, const std::string& sql) {
    QSqlDatabase db = dm.Conexao();
    QSqlQuery q(db);
    ASSERT_TRUE(q.exec(QString::fromStdString(sql))) << sql << "\n" << q.lastError().text().toStdString();
}

std::string Valor(TData_Module& dm, const std::string& sql) {
    QSqlDatabase db = dm.Conexao();
    QSqlQuery q(db);
    if (!q.exec(QString::fromStdString(sql)) || !q.next()) {
        ADD_FAILURE() << sql << "\n" << q.lastError().text().toStdString();
        return {};
    }
    return q.value(0).toString().toStdString();
}

void CriarEsquemaDificil(TData_Module& dm, TipoBanco tipo) {
    const bool sqlite = tipo == TipoBanco::SQLite || tipo == TipoBanco::ODBC;
    std::string identidade;
    switch (tipo) {
        case TipoBanco::PostgreSQL:
        case TipoBanco::Firebird: identidade = "INTEGER GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY"; break;
        case TipoBanco::MySQL: identidade = "INTEGER NOT NULL AUTO_INCREMENT PRIMARY KEY"; break;
        default: identidade = "INTEGER PRIMARY KEY"; break;
    }
    Executar(dm, std::string("CREATE TABLE departamentos (id INTEGER NOT NULL PRIMARY KEY, sigla CHAR(2) NOT NULL, "
                             "nome VARCHAR(8) NOT NULL, superior_id INTEGER, gerente_id INTEGER, "
                             "orcamento NUMERIC(5,2), UNIQUE (nome), CONSTRAINT fk_departamento_superior ") +
                     // SQLite: the parent's key without its columns, the name in another letter case.
                     (sqlite ? "FOREIGN KEY (superior_id) REFERENCES Departamentos"
                             : "FOREIGN KEY (superior_id) REFERENCES departamentos (id)") +
                     (sqlite ? ", CONSTRAINT fk_departamento_gerente FOREIGN KEY (gerente_id) REFERENCES funcionarios (id)"
                             : "") +
                     ")");
    Executar(dm, "CREATE TABLE funcionarios (id " + identidade +
                     ", departamento_id INTEGER NOT NULL, cpf CHAR(11) NOT NULL, email VARCHAR(60), "
                     "salario NUMERIC(5,2) DEFAULT 0 NOT NULL, CONSTRAINT uq_funcionario_cpf UNIQUE (cpf), "
                     "CONSTRAINT uq_funcionario_email UNIQUE (email, departamento_id), "
                     "CONSTRAINT fk_funcionario_departamento FOREIGN KEY (departamento_id) REFERENCES departamentos (id))");
    if (!sqlite)
        Executar(dm, "ALTER TABLE departamentos ADD CONSTRAINT fk_departamento_gerente FOREIGN KEY (gerente_id) "
                     "REFERENCES funcionarios (id)");
    Executar(dm, "CREATE TABLE projetos (ano SMALLINT NOT NULL, codigo VARCHAR(8) NOT NULL, "
                 "titulo VARCHAR(60) DEFAULT 'Sem título' NOT NULL, PRIMARY KEY (codigo, ano))");
    Executar(dm, "CREATE TABLE alocacoes (funcionario_id INTEGER NOT NULL, projeto_ano SMALLINT NOT NULL, "
                 "projeto_codigo VARCHAR(8) NOT NULL, horas NUMERIC(5,2), "
                 "PRIMARY KEY (projeto_ano, projeto_codigo, funcionario_id), "
                 "CONSTRAINT fk_alocacao_projeto FOREIGN KEY (projeto_codigo, projeto_ano) REFERENCES projetos (codigo, ano), "
                 "CONSTRAINT fk_alocacao_funcionario FOREIGN KEY (funcionario_id) REFERENCES funcionarios (id))");
}

}  // namespace tessarine::teste
