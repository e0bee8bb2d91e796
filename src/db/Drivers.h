#pragma once
// The driver identifiers offered to the user and the Qt SQL drivers behind them.
#include <span>
#include <string>
#include <string_view>

#include "core/sql/Dialeto.h"

namespace tessarine {

struct TInfoDriver {
    std::string_view ID;          // as the connection dialog lists and stores it
    std::string_view DriverQt;    // Qt SQL driver, empty when none exists on this platform
    TDialetoSQL Dialeto;
    std::string_view Nome;        // the database's own name, as the user knows it ("PostgreSQL")
};

// Every identifier, in the order of the dialog's driver list.
std::span<const TInfoDriver> DriversConhecidos();

// nullptr when `id` is not one of the identifiers (compared exactly).
const TInfoDriver* InfoDriver(std::string_view id);

// ODBC connection string for SQL Server through the FreeTDS driver. Values with
// characters that have a meaning in connection strings are enclosed in braces.
std::string StringConexaoMSSQL(const std::string& servidor, const std::string& porta, const std::string& banco,
                               const std::string& usuario, const std::string& senha);

// The identifier quoted for the dialect when it needs quoting: when it is not a plain
// identifier (letters, digits, underscore, not starting with a digit), when it is a
// reserved word, or when the server would fold its letter case (PostgreSQL folds
// unquoted names to lower case, Firebird to upper case).
std::string CitarIdentificador(const std::string& nome, TDialetoSQL dialeto);

}  // namespace tessarine
