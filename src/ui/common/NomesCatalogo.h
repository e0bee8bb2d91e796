#pragma once
// How the catalog's categories and methods read on screen: "Endereço" for the category
// Endereco, "Profissão" for the method GerarProfissao, "Nome completo" for
// GerarNomeCompleto. Templates, projects and settings keep the identifiers; only what the
// user sees is translated here.
#include <QString>

#include <string_view>

namespace tessarine {

// The readable name of a category identifier; an identifier not in the catalog reads as itself.
QString NomeCategoriaLegivel(std::string_view categoria);
// The readable name of a method identifier ("GerarCPF" -> "CPF"); empty for an empty one.
QString NomeMetodoLegivel(std::string_view metodo);

}  // namespace tessarine
