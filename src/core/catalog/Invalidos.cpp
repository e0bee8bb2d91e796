#include "core/catalog/Invalidos.h"

#include <exception>

#include "core/base/Random.h"
#include "core/catalog/Catalogo.h"
#include "core/generators/FakeDataDocumentos.h"
#include "core/generators/FakeDataFinancas.h"
#include "core/generators/InscricaoEstadual.h"

namespace tessarine {
namespace {

enum class TDocumento {
    Nenhum, CPF, CNPJ, CNH, PIS, Titulo, RENAVAM, CodigoBarras, LinhaDigitavel, InscricaoEstadual, Cartao, CartaoPrePago
};

struct TMetodoComDigito {
    std::string_view Categoria, Metodo;
    TDocumento Documento;
};

constexpr TMetodoComDigito kMetodos[] = {
    {"Documentos", "GerarCPF", TDocumento::CPF},
    {"Documentos", "GerarCNPJ", TDocumento::CNPJ},
    {"Documentos", "GerarCNPJAlfanumerico", TDocumento::CNPJ},
    {"Documentos", "GerarCNH", TDocumento::CNH},
    {"Documentos", "GerarPIS", TDocumento::PIS},
    {"Documentos", "GerarTituloEleitor", TDocumento::Titulo},
    {"Documentos", "GerarRENAVAM", TDocumento::RENAVAM},
    {"Documentos", "GerarCodigoBarrasBoleto", TDocumento::CodigoBarras},
    {"Documentos", "GerarLinhaDigitavelBoleto", TDocumento::LinhaDigitavel},
    {"Empresa", "GerarInscricaoEstadualUF", TDocumento::InscricaoEstadual},
    {"Empresa", "GerarCartaoCredito", TDocumento::Cartao},
    {"Financas", "GerarCartaoCredito", TDocumento::CartaoPrePago},
};

TDocumento DocumentoPorNome(std::string_view categoria, std::string_view metodo) {
    for (const auto& m : kMetodos)
        if (m.Categoria == categoria && m.Metodo == metodo) return m.Documento;
    return TDocumento::Nenhum;
}

TDocumento DocumentoPorNumero(int CategoriaID, int MetodoID) {
    const auto categorias = CategoriasCatalogo();
    if (CategoriaID < 1 || CategoriaID > static_cast<int>(categorias.size())) return TDocumento::Nenhum;
    const auto& c = categorias[static_cast<size_t>(CategoriaID - 1)];
    if (MetodoID < 1 || MetodoID > static_cast<int>(c.Metodos.size())) return TDocumento::Nenhum;
    return DocumentoPorNome(c.Nome, c.Metodos[static_cast<size_t>(MetodoID - 1)].Nome);
}

bool EhDigito(char c) { return c >= '0' && c <= '9'; }

std::string SoDigitos(std::string_view s) {
    std::string d;
    for (const char c : s)
        if (EhDigito(c)) d.push_back(c);
    return d;
}

// Only digits and the given separators.
bool SoDigitosE(std::string_view s, std::string_view separadores) {
    for (const char c : s)
        if (!EhDigito(c) && separadores.find(c) == std::string_view::npos) return false;
    return true;
}

bool LuhnValido(std::string_view d) {
    if (d.size() < 2) return false;
    int soma = 0;
    bool dobrar = false;
    for (size_t i = d.size(); i-- > 0;) {
        int x = d[i] - '0';
        if (dobrar) {
            x *= 2;
            if (x > 9) x -= 9;
        }
        soma += x;
        dobrar = !dobrar;
    }
    return soma % 10 == 0;
}

bool CodigoBarrasValido(std::string_view d) {
    if (d.size() != 44 || d[3] != '9') return false;
    const std::string_view banco = d.substr(0, 3);
    const int fator = std::stoi(std::string(d.substr(5, 4)));
    const int64_t centavos = std::stoll(std::string(d.substr(9, 10)));
    return TFakeDataDocumentos::MontarCodigoBarrasBoleto(banco, fator, centavos, d.substr(19)) == d;
}

bool Valido(TDocumento doc, std::string_view v, std::string_view uf) {
    switch (doc) {
        case TDocumento::CPF: {
            const std::string d = SoDigitos(v);
            return SoDigitosE(v, ".-") && d.size() == 11 && TFakeDataDocumentos::DigitosCPF(d.substr(0, 9)) == d.substr(9);
        }
        case TDocumento::CNPJ: {
            std::string s;
            for (const char c : v)
                if (c != '.' && c != '/' && c != '-') s.push_back(c);
            if (s.size() != 14 || !EhDigito(s[12]) || !EhDigito(s[13])) return false;
            return TFakeDataDocumentos::DigitosCNPJAlfanumerico(s.substr(0, 12)) == s.substr(12);
        }
        case TDocumento::CNH: {
            const std::string d = SoDigitos(v);
            return SoDigitosE(v, "") && d.size() == 11 && TFakeDataDocumentos::DigitosCNH(d.substr(0, 9)) == d.substr(9);
        }
        case TDocumento::PIS:
        case TDocumento::RENAVAM: {
            const std::string d = SoDigitos(v);
            return SoDigitosE(v, ".-") && d.size() == 11 && TFakeDataDocumentos::DigitoPIS(d.substr(0, 10)) == d[10];
        }
        case TDocumento::Titulo: {
            const std::string d = SoDigitos(v);
            return SoDigitosE(v, " ") && d.size() == 19 &&
                   TFakeDataDocumentos::DigitosTituloEleitor(d.substr(0, 8), d.substr(8, 2)) == d.substr(10, 2);
        }
        case TDocumento::CodigoBarras: return SoDigitosE(v, "") && CodigoBarrasValido(v);
        case TDocumento::LinhaDigitavel: {
            const std::string d = SoDigitos(v);
            if (!SoDigitosE(v, ". ") || d.size() != 47) return false;
            // Back to the bar code: bank and currency, general digit, factor and amount, free field.
            std::string barras = d.substr(0, 4);
            barras += d[32];
            barras.append(d, 33, 14).append(d, 4, 5).append(d, 10, 10).append(d, 21, 10);
            return CodigoBarrasValido(barras) && TFakeDataDocumentos::LinhaDigitavel(barras) == v;
        }
        case TDocumento::InscricaoEstadual: return InscricaoEstadualValida(uf, v);
        case TDocumento::Cartao: return SoDigitosE(v, "") && LuhnValido(v);
        case TDocumento::CartaoPrePago: {
            const std::string_view numero = v.substr(0, 19);
            return v.size() > 19 && SoDigitosE(numero, " ") && LuhnValido(SoDigitos(numero));
        }
        case TDocumento::Nenhum: break;
    }
    return false;
}

// The position (counting digits only, from 0) of the check digit that is replaced; -1 for
// the last digit.
int DigitoAlvo(TDocumento doc) {
    switch (doc) {
        case TDocumento::Titulo: return 11;          // the second check digit, before zone and section
        case TDocumento::CodigoBarras: return 4;     // the general check digit
        case TDocumento::LinhaDigitavel: return 9;   // the check digit of the first field
        case TDocumento::CartaoPrePago: return 15;   // the card's last digit, before the issuer
        default: return -1;
    }
}

}  // namespace

bool AceitaPercentualInvalidos(int CategoriaID, int MetodoID) {
    return DocumentoPorNumero(CategoriaID, MetodoID) != TDocumento::Nenhum;
}

bool AceitaPercentualInvalidos(std::string_view Categoria, std::string_view Metodo) {
    return DocumentoPorNome(Categoria, Metodo) != TDocumento::Nenhum;
}

void InvalidarDigitoVerificador(int CategoriaID, int MetodoID, std::string& valor) {
    const TDocumento doc = DocumentoPorNumero(CategoriaID, MetodoID);
    if (doc == TDocumento::Nenhum) return;
    const int alvo = DigitoAlvo(doc);
    size_t posicao = std::string::npos;
    if (alvo < 0) {
        for (size_t i = valor.size(); i-- > 0;)
            if (EhDigito(valor[i])) {
                posicao = i;
                break;
            }
    } else {
        int n = 0;
        for (size_t i = 0; i < valor.size(); ++i)
            if (EhDigito(valor[i]) && n++ == alvo) {
                posicao = i;
                break;
            }
    }
    if (posicao == std::string::npos) return;
    const int antigo = valor[posicao] - '0';
    valor[posicao] = static_cast<char>('0' + (antigo + 1 + Random(9)) % 10);
}

bool DigitosVerificadoresValidos(int CategoriaID, int MetodoID, std::string_view valor, std::string_view UF) {
    try {
        return Valido(DocumentoPorNumero(CategoriaID, MetodoID), valor, UF);
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace tessarine
