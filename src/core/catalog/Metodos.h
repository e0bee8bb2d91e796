#pragma once
// The method table of each category; each lives in its own source beside this header.
#include <span>

#include "core/catalog/Catalogo.h"

namespace tessarine {

std::span<const TMetodoCatalogo> MetodosAcademicos();
std::span<const TMetodoCatalogo> MetodosDocumentos();
std::span<const TMetodoCatalogo> MetodosEcommerce();
std::span<const TMetodoCatalogo> MetodosEmpresa();
std::span<const TMetodoCatalogo> MetodosEndereco();
std::span<const TMetodoCatalogo> MetodosEventos();
std::span<const TMetodoCatalogo> MetodosFinancas();
std::span<const TMetodoCatalogo> MetodosGeografico();
std::span<const TMetodoCatalogo> MetodosMetadados();
std::span<const TMetodoCatalogo> MetodosOutros();
std::span<const TMetodoCatalogo> MetodosPessoas();
std::span<const TMetodoCatalogo> MetodosProdutos();
std::span<const TMetodoCatalogo> MetodosRedesSociais();
std::span<const TMetodoCatalogo> MetodosSaude();
std::span<const TMetodoCatalogo> MetodosVeiculos();

}  // namespace tessarine
