#pragma once
// Word tables of TFakeDataDocumentos, readable by the tests.
#include <string_view>

namespace tessarine::dados::documentos {

inline constexpr std::string_view kBancosBoleto[] = {"001", "341", "033", "104", "237"};
inline constexpr std::string_view kUFsNotaFiscal[] = {"SP", "RJ", "MG", "BA", "CE", "DF", "PR", "AM", "PE", "RS",
                                                      "PA", "GO", "MA", "AL", "SC", "MT", "MS", "PB", "PI", "RN"};
inline constexpr std::string_view kLocaisCertidao[] = {"São Paulo", "Rio de Janeiro", "Belo Horizonte", "Brasília",
                                                       "Salvador"};
inline constexpr std::string_view kCartorios[] = {"1º Cartório de Registro Civil", "2º Cartório de Registro Civil",
                                                  "Cartório de Notas e Registros",
                                                  "Cartório de Registro Civil das Pessoas Naturais",
                                                  "Cartório Central de Registro Civil"};

// Drawn by NotaFiscal.
inline constexpr std::string_view kTiposNotaFiscal[] = {"NF-e", "NFC-e", "CT-e"};

}  // namespace tessarine::dados::documentos
