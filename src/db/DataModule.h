#pragma once
// TData_Module: the program's single database connection and every question the rest
// of the program puts to the database (tables, columns, primary keys, the next value
// of a counter column, a random existing value of a column). Non-visual: the
// connection dialog and the main window's ribbon are reached through callbacks that
// the user interface sets.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QSqlDatabase>

#include "db/ErroBanco.h"
#include "core/fill/Esquema.h"
#include "db/ScriptSQL.h"
#include "core/sql/Dialeto.h"
#include "core/base/ListaTexto.h"

namespace tessarine {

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
    void AbrirConexao(const TParametrosConexao& alteracoes);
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
    std::string ObterValorReferencia(const std::string& ASQL);
    // The whole first column of ASQL's result, in the same text form, for callers that
    // pick many values from one query.
    TStringList ObterValoresReferencia(const std::string& ASQL);

    // --- scripts ------------------------------------------------------------------
    // Runs a script through the script runner on this connection. Throws EErroScript
    // (or EConexaoPerdida when the server went away; the connection is then closed).
    TResultadoScript ExecutarScript(const std::string& AScript, const TProgressoScript& AProgresso = {});

    // The identifier quoted for the connected server when it needs quoting.
    std::string CitarIdentificador(const std::string& ANome) const;

private:
    // After a failed statement: when the server no longer answers, closes the
    // connection and throws EConexaoPerdida carrying `contexto` and the cause.
    void VerificarConexao(const std::string& prefixo, const std::string& mensagem);
    template <class F>
    auto ComVerificacao(const std::string& prefixo, F&& f) -> decltype(f());

    TParametrosConexao FParametros;
    QString FNomeConexao;
    TDialetoSQL FDialeto = TDialetoSQL::Generico;
};

// The program's instance, created at start-up after the terms-of-use gate.
extern TData_Module* Data_Module;

}  // namespace tessarine
