#pragma once
// TData_Module: the program's single database connection and every question the rest
// of the program puts to the database (tables, columns, primary keys, the next value
// of a counter column, a random existing value of a column). Non-visual: the
// connection dialog and the main window's ribbon are reached through callbacks that
// the user interface sets.
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QSqlDatabase>

class QSqlQuery;

#include "db/CargaDireta.h"
#include "db/ErroBanco.h"
#include "core/fill/Esquema.h"
#include "core/fill/Preenchimento.h"
#include "db/ScriptSQL.h"
#include "core/sql/Dialeto.h"
#include "core/base/ListaTexto.h"

namespace tessarine {

class TVigiaConexao;

// The six connection parameters, by their names "DriverID", "User_Name", "Password",
// "Database", "Server" and "Port".
struct TParametrosConexao {
    std::string DriverID;
    std::string User_Name;
    std::string Password;
    std::string Database;
    std::string Server;   // empty: the local machine (local socket, embedded engine)
    std::string Port;     // empty: the driver's default port
};

// How long the module waits for the server, in seconds; 0 waits without limit.
struct TTemposLimite {
    int Conexao = 30;   // opening the connection, login included
    int Comando = 300;  // one command: a query, or one statement of a script
};

// One row of the column list.
struct TColunaTabela {
    std::string COLUMN_NAME;
    std::optional<int> COLUMN_POSITION;   // from 1
    std::string DATA_TYPE;                // data-type code as decimal text ("24")
    std::optional<int> DATA_LENGTH;       // characters/bytes of character and binary types
    std::optional<int> DATA_PRECISION;    // digits of NUMERIC/DECIMAL
    std::optional<int> DATA_SCALE;        // decimals of NUMERIC/DECIMAL
    bool NULLABLE = true;
    std::string DEFAULT_VALUE;            // as the server writes the default expression
    std::string TYPE_NAME;                // normalised standard name ("VARCHAR", "TIMESTAMP")
    bool PRIMARY_KEY = false;
};
using TListaColunas = std::vector<TColunaTabela>;

class TData_Module {
public:
    TData_Module();
    ~TData_Module();
    TData_Module(const TData_Module&) = delete;
    TData_Module& operator=(const TData_Module&) = delete;

    // --- connection ---------------------------------------------------------------
    const TParametrosConexao& Parametros() const { return FParametros; }
    // By name: "DriverID", "User_Name", "Password", "Database", "Server", "Port".
    std::string Parametro(std::string_view nome) const;
    void DefinirParametro(std::string_view nome, const std::string& valor);

    // Opens the connection with the current parameters, after overwriting those whose
    // field in `alteracoes` is not empty. An open connection is closed first. On
    // failure throws EErroConexao with one Portuguese message and leaves the module
    // disconnected; an unknown or unavailable driver changes nothing at all.
    // SQLite opens an existing file only: a missing one throws EBancoInexistente and
    // creates nothing, unless CriarBancoSeNaoExistir (the user chose to create it).
    // A refused user name or password throws EErroAutenticacao.
    void AbrirConexao(const TParametrosConexao& alteracoes, bool CriarBancoSeNaoExistir = false);
    void AbrirConexao();
    void Desconectar();
    bool Conectado() const;
    // The dialect of the connected server; Generico when not connected.
    TDialetoSQL Dialeto() const;
    // The Qt connection, for the editor's queries and grids (invalid when never opened).
    QSqlDatabase Conexao() const;

    // Shows the connection dialog (set by the user interface) and returns whether the
    // connection is open afterwards. Without a dialog it only reports the state.
    std::function<bool(TData_Module&)> DialogoConexao;
    bool Conectar();

    // Limits applied from the next AbrirConexao on. PostgreSQL: connect_timeout, the
    // session's statement_timeout, and a watchdog that drops a connection whose server
    // stopped answering; MySQL/MariaDB: the client's connect, read and write timeouts;
    // SQL Server and ODBC: the login timeout. A command that runs out of time fails
    // with EConexaoPerdida saying so, and the connection is closed.
    TTemposLimite TemposLimite;

    // The sentence that ends the messages about a lost connection: how to get it back.
    std::string OrientacaoReconexao = "Use \"Conectar\" para conectar novamente.";

    // The editor's page number, passed on to the main window.
    std::function<void(int)> OnAtualizarMenu;
    void AtualizarMenu(int AIndex);

    // --- metadata (do nothing when not connected) ------------------------------------
    // Appends the names of the tables and views, system objects excluded, by name.
    void ObterTabelas(TStringList& AList);
    // Column names of the table whose data-type code, as decimal text, equals ADataType.
    std::optional<TStringList> ObterCamposTabela(const std::string& ANomeTabela, const std::string& ADataType);
    // Refills *ADataSet with one row per column, in column order.
    void ObterCamposTabela(const std::string& ANomeTabela, TListaColunas* ADataSet);
    // Primary-key columns in key order.
    std::optional<TStringList> ObterCamposPK(const std::string& ANomeTabela);
    // The schema of the listed tables, or of every user table when the list is empty
    // (see db/Esquema.h). Throws EErroBanco ("Erro ao ler o esquema: ...") when not
    // connected, when a listed table does not exist or a catalog query fails.
    TEsquema LerEsquema(const std::vector<std::string>& ATabelas = {});

    // --- values (return "" when not connected) ---------------------------------------
    // MAX(ACampo) + 1 as decimal text; "1" for an empty table. Names are quoted for
    // the server when they need it.
    std::string ObterProximoIncremento(const std::string& ATabela, const std::string& ACampo);
    // A value of the first column of ASQL's result, every row equally likely; "" for
    // an empty result. Dates, times and decimals come in the locale's text form.
    // ASQL must be one statement that only reads (MotivoConsultaNaoSomenteLeitura),
    // else EConsultaRecusada is thrown before anything runs; it runs inside a read-only
    // transaction that is rolled back (SQLite: query_only; Firebird and ODBC: a
    // transaction rolled back).
    std::string ObterValorReferencia(const std::string& ASQL);
    // The whole first column of ASQL's result, in the same text form and under the same
    // checks, for callers that pick many values from one query.
    TStringList ObterValoresReferencia(const std::string& ASQL);

    // The values a column already holds, NULLs left out, in the canonical text of
    // TTipoValor (ISO dates, "." decimals, "1"/"0"): what a unique column must not
    // repeat. Empty when not connected. Throws EErroBanco.
    std::vector<std::string> ObterValoresExistentes(const std::string& ATabela, const std::string& ACampo);

    // --- scripts ------------------------------------------------------------------
    // Runs a script through the script runner on this connection. Throws EErroScript
    // (or EConexaoPerdida when the server went away; the connection is then closed).
    TResultadoScript ExecutarScript(const std::string& AScript, const TProgressoScript& AProgresso = {});
    // The same for a script made piece by piece while it runs (ExecutarScriptSQLEmPartes):
    // memory stays flat however long the script.
    TResultadoScript ExecutarScriptEmPartes(const TProdutorScript& AProdutor, const TProgressoScript& AProgresso = {});
    // The same for a script read from a file in blocks (ExecutarScriptSQLDeFluxo): memory
    // stays flat whatever the file's size.
    TResultadoScript ExecutarScriptDeFluxo(const TLeitorScript& ALeitor, const TProgressoScript& AProgresso = {},
                                           std::size_t ABloco = kBlocoScript);

    // --- direct loading -------------------------------------------------------------
    // Loads generated rows straight into a table through the server's bulk path
    // (db/CargaDireta.h), in one transaction, on a connection of its own opened with this
    // module's parameters and closed at the end, so it may run in a worker thread (an
    // in-memory SQLite database, which exists only on its connection, uses the module's
    // own). Throws EErroCarga: nothing was stored.
    TResultadoCarga CarregarLinhas(const TDestinoCarga& ADestino, IFonteLinhas& AFonte,
                                   const TProgressoCarga& AProgresso = {});

    // --- whole-database fill ---------------------------------------------------------
    // Fills the project's tables (core/fill/Preenchimento.h) in ONE transaction on a
    // connection of its own, opened with this module's parameters and closed at the end
    // (an in-memory SQLite database uses the module's own), so it may run in a worker
    // thread: plans the fill (every reason it cannot succeed is reported here, before a
    // row is written), loads every table in foreign-key order through the server's bulk
    // path, sets the keys of cycles by UPDATE, advances the identities' sequences and
    // commits (a step of the progress of its own when opcoes.InformarGravacao). Anything
    // wrong, a cancel (progress returning false) included: everything
    // is rolled back and EErroCarga is thrown with the reason and "Nada foi gravado.".
    // `esquema` is the schema of the tables (LerEsquema).
    TResultadoPreenchimento PreencherBanco(const TEsquema& esquema, const TProjetoPreenchimento& projeto,
                                           const TOpcoesPreenchimento& opcoes,
                                           const TProgressoPreenchimento& progresso = {});
    // Plans the fill as PreencherBanco would, on a connection of its own in a transaction
    // that is rolled back, and writes nothing: the tables in writing order with their
    // row counts (Linhas) and the seed, or the EErroCarga the fill would end with before
    // writing (a NOT NULL cycle, a too small unique space, ...).
    TResultadoPreenchimento PlanejarPreenchimento(const TEsquema& esquema, const TProjetoPreenchimento& projeto,
                                                  const TOpcoesPreenchimento& opcoes);
    // The same fill written as one SQL script for the connected server (through `saida`,
    // in chunks) instead of executed; the rows already there are read on a connection
    // of its own, in a transaction that is rolled back. Nothing is written to the
    // database. Throws EErroCarga.
    TResultadoPreenchimento ScriptPreenchimento(const TEsquema& esquema, const TProjetoPreenchimento& projeto,
                                                const TOpcoesPreenchimento& opcoes,
                                                const std::function<void(std::string_view)>& saida,
                                                const TProgressoPreenchimento& progresso = {});

    // The same fill handed to `escritor` (a script, a sample: TEscritorAmostra) instead of
    // executed, the rows already there read as ScriptPreenchimento reads them. Nothing is
    // written to the database. Throws EErroCarga.
    TResultadoPreenchimento EscreverPreenchimento(const TEsquema& esquema, const TProjetoPreenchimento& projeto,
                                                  const TOpcoesPreenchimento& opcoes, IEscritorPreenchimento& escritor,
                                                  const TProgressoPreenchimento& progresso = {});

    // The identifier quoted for the connected server when it needs quoting.
    std::string CitarIdentificador(const std::string& ANome) const;

private:
    // Runs a script through `ARodar` on this connection, with the time limit and the
    // lost-connection check of every script run.
    TResultadoScript RodarScript(const std::function<TResultadoScript(QSqlDatabase&, const TProgressoScript&)>& ARodar,
                                 const TProgressoScript& AProgresso);
    class Operacao;  // marks a call that waits for the server (the watchdog's span)

    // After a failed statement: when the server no longer answers, closes the
    // connection and throws EConexaoPerdida carrying `contexto` and the cause.
    void VerificarConexao(const std::string& prefixo, const std::string& mensagem);
    template <class F>
    auto ComVerificacao(const std::string& prefixo, F&& f) -> decltype(f());
    // Runs `f` on a connection of its own (see PreencherBanco) inside a transaction,
    // committed when `gravar`, else rolled back. `antesDoCommit` runs after `f`, right
    // before the commit; what it throws rolls back as a failure of `f` does.
    TResultadoPreenchimento NumaTransacaoPropria(const std::string& oQue, bool gravar,
                                                 const std::function<TResultadoPreenchimento(QSqlDatabase&)>& f,
                                                 const std::function<void()>& antesDoCommit = {});
    // Checks and runs a reference query read-only; `ler` reads its rows.
    void ConsultarReferencia(const std::string& ASQL, const std::function<void(QSqlQuery&)>& ler);

    TParametrosConexao FParametros;
    QString FNomeConexao;
    TDialetoSQL FDialeto = TDialetoSQL::Generico;
    std::unique_ptr<TVigiaConexao> FVigia;
    int FSocket = -1;            // the connection's socket, watched while a call waits
    int FOperacoes = 0;          // nesting depth of Operacao
    std::chrono::steady_clock::time_point FUltimaAtividade{};
};

// The program's instance, created at start-up after the terms-of-use gate.
extern TData_Module* Data_Module;

}  // namespace tessarine
