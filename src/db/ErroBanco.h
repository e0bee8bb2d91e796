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

// The connection was found dead (server stopped, network gone). The module has
// closed it, so a later "Conectar" opens it again.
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

}  // namespace tessarine
