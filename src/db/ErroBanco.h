#pragma once
// Errors of the database layer: exceptions carrying one Portuguese message.
#include <stdexcept>
#include <string>

namespace tessarine {

// Any failure talking to the database (connection, metadata, queries, scripts).
struct EErroBanco : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Opening the connection failed; nothing was connected.
struct EErroConexao : EErroBanco {
    using EErroBanco::EErroBanco;
};

// The SQLite database file does not exist, and nothing was created: opening it again
// with CriarBancoSeNaoExistir creates an empty database there.
struct EBancoInexistente : EErroConexao {
    using EErroConexao::EErroConexao;
};

// The server refused the user name or the password.
struct EErroAutenticacao : EErroConexao {
    using EErroConexao::EErroConexao;
};

// The connection was found dead (server stopped, network gone, or no answer within
// the time limit). The module has closed it, so opening it again starts afresh.
struct EConexaoPerdida : EErroBanco {
    using EErroBanco::EErroBanco;
};

// A reference query that does not only read was refused before anything ran.
struct EConsultaRecusada : EErroBanco {
    using EErroBanco::EErroBanco;
};

// A script failed before or while running. Everything it did was rolled back
// where the driver supports transactions.
struct EErroScript : EErroBanco {
    using EErroBanco::EErroBanco;
};

// A direct load of generated rows failed or was cancelled; everything it did was
// rolled back.
struct EErroCarga : EErroScript {
    using EErroScript::EErroScript;
};

}  // namespace tessarine
