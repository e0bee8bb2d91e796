#include "core/generators/FakeDataFinancas.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "core/base/Acentos.h"
#include "core/generators/Brasil.h"
#include "core/generators/FakeDataDocumentos.h"
#include "core/generators/FakeDataPessoas.h"
#include "core/generators/dados/DadosDDD.h"
#include "core/generators/dados/DadosFinancas.h"

namespace tessarine {

using namespace dados::financas;

namespace {

constexpr std::string_view kLetras = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::string_view kHexa = "0123456789ABCDEF";

// Generic example mail domain of the PIX e-mail keys.
constexpr std::string_view kDominioPIX = "example.com";

// A value in [base, base + largura).
struct Faixa {
    double base;
    double largura;
};

double Sortear(Faixa f) { return Random() * f.largura + f.base; }

}  // namespace

TFakeDataFinancas::TFakeDataFinancas() {
    Preencher(FMoedas, kMoedas);
    Preencher(FBancos, kBancos);
    Preencher(FEmpresasAcoes, kEmpresasAcoes);
    Preencher(FTiposInvestimentos, kTiposInvestimentos);
}

TFakeDataFinancas::~TFakeDataFinancas() { Liberar(FMoedas, FBancos, FEmpresasAcoes, FTiposInvestimentos); }

double TFakeDataFinancas::CotacaoMoeda(std::string_view Moeda) {
    struct Cotacao {
        std::string_view moeda;
        Faixa faixa;
    };
    static constexpr Cotacao kCotacoes[] = {
        {"USD", {5, 1}},        {"EUR", {5.5, 1.2}},      {"GBP", {6.5, 1}},   {"JPY", {0.035, 0.01}},
        {"CHF", {5.4, 0.8}},    {"CAD", {3.7, 0.6}},      {"AUD", {3.4, 0.5}}, {"CNY", {0.7, 0.1}},
        {"ARS", {0.01, 0.005}}, {"BTC", {250000, 50000}}, {"ETH", {15000, 3000}}};
    Faixa faixa{1, 5};
    for (const auto& c : kCotacoes) {
        if (c.moeda == Moeda) {
            faixa = c.faixa;
            break;
        }
    }
    const double valor = Sortear(faixa);
    return RoundTo(valor, Moeda == "BTC" || Moeda == "ETH" ? -2 : -4);
}

std::string TFakeDataFinancas::CodigoInvestimento() {
    std::string r(kTiposCodigoInvestimento[Random(5)]);
    r.push_back('-');
    for (int i = 0; i < 3; ++i) r.push_back(kLetras[static_cast<size_t>(Random(26))]);
    r.push_back('-');
    r += IntToStr(Random(90000) + 10000);
    return r;
}

double TFakeDataFinancas::RendimentoInvestimento(std::string_view TipoInvestimento) {
    std::string tipo;
    if (TipoInvestimento.empty()) {
        GetInstance();
        tipo = UpperCase(RandomItem(FTiposInvestimentos));
    } else {
        tipo = UpperCase(TipoInvestimento);
    }
    struct Regra {
        std::string_view texto1, texto2;
        Faixa faixa;
    };
    static constexpr Regra kRegras[] = {
        {"CDB", "RENDA FIXA", {8, 4}},  {"LCI", "LCA", {7.5, 3.5}},   {"TESOURO", {}, {7, 5}},
        {"FUNDO", {}, {6, 6}},          {"IMOBILIÁRIO", {}, {5, 7}},  {"MULTIMERCADO", {}, {8, 7}},
        {"AÇÃO", "ACOES", {-10, 35}},   {"CRIPTO", {}, {-30, 130}},   {"POUPANÇA", {}, {4, 1.5}}};
    Faixa faixa{5, 10};
    for (const auto& r : kRegras) {
        if (tipo.find(r.texto1) != std::string::npos || (!r.texto2.empty() && tipo.find(r.texto2) != std::string::npos)) {
            faixa = r.faixa;
            break;
        }
    }
    return RoundTo(Sortear(faixa), -2);
}

std::string TFakeDataFinancas::NomeAcao() {
    GetInstance();
    std::string r = RandomItem(FEmpresasAcoes);
    r += kClassesAcao[Random(5)];
    return r;
}

std::string TFakeDataFinancas::TickerAcao() {
    std::string r;
    r.reserve(6);
    for (int i = 0; i < 4; ++i) r.push_back(kLetras[static_cast<size_t>(Random(26))]);
    r += kSufixosTicker[Random(5)];
    return r;
}

char TFakeDataFinancas::DigitoLuhn(std::string_view Digits) {
    // Every second digit from the right of the completed number is doubled, starting
    // with the last of these digits (the check digit itself is not doubled).
    int soma = 0;
    bool dobra = true;
    for (size_t i = Digits.size(); i-- > 0;) {
        int d = Digits[i] - '0';
        if (dobra) {
            d *= 2;
            if (d > 9) d -= 9;
        }
        soma += d;
        dobra = !dobra;
    }
    return static_cast<char>('0' + (10 - soma % 10) % 10);
}

std::string TFakeDataFinancas::NumeroCartaoPrePago() {
    const std::string_view prefixo = kPrefixosPrePago[Random(5)];
    const std::string_view emissor = kBancosPrePago[Random(5)];
    std::string numero(prefixo);
    numero.reserve(16);
    AcrescentarDigitos(numero, 15 - static_cast<int>(numero.size()));
    numero.push_back(DigitoLuhn(numero));

    std::string r;
    r.reserve(19 + 3 + emissor.size());
    for (size_t g = 0; g < 4; ++g) {
        if (g > 0) r.push_back(' ');
        r.append(numero, g * 4, 4);
    }
    r.append(" - ").append(emissor);
    return r;
}

double TFakeDataFinancas::TaxaJuros(std::string_view TipoCredito) {
    struct Taxa {
        std::string_view tipo;
        Faixa faixa;
    };
    static constexpr Taxa kTaxas[] = {{"pessoal", {2.5, 3.5}},     {"consignado", {1.2, 1.8}},
                                      {"imobiliario", {0.5, 0.7}}, {"veiculo", {0.9, 1.1}},
                                      {"rotativo", {10, 5}},       {"cheque_especial", {7, 3}},
                                      {"empresarial", {1, 2}}};
    const std::string tipo = LowerCase(TipoCredito);
    Faixa faixa{1.5, 5};
    for (const auto& t : kTaxas) {
        if (t.tipo == tipo) {
            faixa = t.faixa;
            break;
        }
    }
    return RoundTo(Sortear(faixa), -2);
}

double TFakeDataFinancas::AliquotaImposto(std::string_view TipoImposto) {
    const std::string tipo = UpperCase(TipoImposto);
    double valor;
    if (tipo == "ICMS") {
        static constexpr double kICMS[] = {4, 7, 12, 17, 18, 25};
        valor = kICMS[Random(6)];
    } else if (tipo == "IPI") {
        const int inteiro = Random(20);
        valor = inteiro + Random();
    } else if (tipo == "ISS") {
        const int inteiro = Random(3) + 2;
        valor = inteiro + Random();
    } else if (tipo == "PIS") {
        valor = Random(2) == 0 ? 0.65 : 1.65;
    } else if (tipo == "COFINS") {
        valor = Random(2) == 0 ? 3 : 7.6;
    } else {
        const int inteiro = Random(29) + 1;
        valor = inteiro + Random();
    }
    return RoundTo(valor, -2);
}

double TFakeDataFinancas::ValorInvestimento(double Min, double Max) { return RoundTo(Min + Random() * (Max - Min), -2); }

std::string TFakeDataFinancas::IndiceFinanceiro() {
    return std::string(kIndices[Random(8)]);
}

std::string TFakeDataFinancas::Banco() {
    GetInstance();
    return RandomItem(FBancos);
}

std::string TFakeDataFinancas::Agencia() {
    const int numero = Random(8999) + 1000;
    const int digito = Random(10);
    std::string r = IntToStr(numero);
    r.push_back('-');
    r.push_back(static_cast<char>('0' + digito));
    return r;
}

std::string TFakeDataFinancas::TipoInvestimento() {
    GetInstance();
    return RandomItem(FTiposInvestimentos);
}

TDateTime TFakeDataFinancas::DataOperacao(int DiasMinimo, int DiasMaximo) {
    // An inverted range is taken as the range between the two ends.
    if (DiasMaximo < DiasMinimo) std::swap(DiasMinimo, DiasMaximo);
    const int64_t tamanho = static_cast<int64_t>(DiasMaximo) - DiasMinimo + 1;
    int64_t sorteio;
    if (tamanho <= INT32_MAX)
        sorteio = Random(static_cast<int>(tamanho));
    else
        sorteio = static_cast<int64_t>((static_cast<uint64_t>(RandomNext32()) * static_cast<uint64_t>(tamanho)) >> 32);
    const int64_t diasAtras = DiasMinimo + sorteio;
    return Date() - static_cast<double>(diasAtras);
}

std::string TFakeDataFinancas::SimboloMoeda(std::string_view Moeda) {
    if (Moeda.empty()) {
        GetInstance();
        Moeda = RandomItem(FMoedas);
    }
    if (Moeda == "USD") return "US$";
    if (Moeda == "EUR") return "€";
    if (Moeda == "GBP") return "£";
    if (Moeda == "JPY") return "¥";
    if (Moeda == "BTC") return "₿";
    if (Moeda == "BRL") return "R$";
    return std::string(Moeda);
}

double TFakeDataFinancas::PercentualVariacao(double Min, double Max) { return RoundTo(Min + Random() * (Max - Min), -2); }

std::string TFakeDataFinancas::NumeroConta() {
    std::string r = IntToStr(Random(89999999) + 10000000);
    r.push_back('-');
    r.push_back(static_cast<char>('0' + Random(10)));
    return r;
}

std::string TFakeDataFinancas::TipoConta() {
    return std::string(kTiposConta[Random(5)]);
}

std::string TFakeDataFinancas::CodigoBanco() {
    return std::string(kCodigosBanco[Random(10)]);
}

namespace {

// An EMV field: ID, two-digit length, value.
void CampoEMV(std::string& out, std::string_view id, std::string_view valor) {
    out.append(id);
    out.push_back(static_cast<char>('0' + valor.size() / 10));
    out.push_back(static_cast<char>('0' + valor.size() % 10));
    out.append(valor);
}

// Upper-case ASCII letters, digits and blanks, at most `maximo` characters.
std::string TextoBRCode(std::string_view texto, size_t maximo) {
    std::string r;
    for (const char c : RemoveAcento(texto)) {
        if (r.size() == maximo) break;
        if (c >= 'a' && c <= 'z') r.push_back(static_cast<char>(c - 32));
        else if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ') r.push_back(c);
    }
    while (!r.empty() && r.back() == ' ') r.pop_back();
    return r;
}

}  // namespace

uint16_t TFakeDataFinancas::CRC16(std::string_view Dados) {
    uint16_t crc = 0xFFFF;
    for (const char c : Dados) {
        crc ^= static_cast<uint16_t>(static_cast<unsigned char>(c) << 8);
        for (int i = 0; i < 8; ++i) crc = (crc & 0x8000) ? static_cast<uint16_t>((crc << 1) ^ 0x1021) : static_cast<uint16_t>(crc << 1);
    }
    return crc;
}

std::string TFakeDataFinancas::PixCopiaECola(std::string_view Chave, std::string_view Nome, std::string_view Cidade,
                                             std::string_view Valor) {
    if (Chave.empty() || Chave.size() > 77) throw std::invalid_argument("Chave Pix deve ter de 1 a 77 caracteres");
    std::string conta;
    CampoEMV(conta, "00", "br.gov.bcb.pix");
    CampoEMV(conta, "01", Chave);
    std::string p;
    p.reserve(160);
    CampoEMV(p, "00", "01");
    CampoEMV(p, "01", "11");
    CampoEMV(p, "26", conta);
    CampoEMV(p, "52", "0000");
    CampoEMV(p, "53", "986");
    if (!Valor.empty()) CampoEMV(p, "54", Valor);
    CampoEMV(p, "58", "BR");
    CampoEMV(p, "59", TextoBRCode(Nome, 25));
    CampoEMV(p, "60", TextoBRCode(Cidade, 15));
    CampoEMV(p, "62", "0503***");
    p.append("6304");
    char crc[5];
    std::snprintf(crc, sizeof crc, "%04X", CRC16(p));
    p.append(crc, 4);
    return p;
}

std::string TFakeDataFinancas::ValorPixOpcional() {
    if (Random(2) != 0) return {};
    const int centavos = Random(99999) + 100;
    std::string r = IntToStr(centavos / 100);
    r.push_back('.');
    r.push_back(static_cast<char>('0' + centavos / 10 % 10));
    r.push_back(static_cast<char>('0' + centavos % 10));
    return r;
}

std::string TFakeDataFinancas::PixCopiaEColaAleatorio() {
    const int uf = SortearUF();
    const bool feminino = Random(2) == 0;
    std::string nome(SortearPrimeiroNome(feminino));
    nome.append(" ").append(SortearSobrenome());
    std::string chave;
    switch (Random(4)) {
        case 0: chave = CPFDaRegiao(UFPorIndice(uf).RegiaoFiscal, false); break;
        case 1: chave = TFakeDataPessoas::Email(nome); break;
        case 2:
            chave = "+55";
            chave.append(SortearDDD(uf)).push_back('9');
            AcrescentarDigitos(chave, 8);
            break;
        default: chave = LowerCase(NovoUUIDv4()); break;
    }
    return PixCopiaECola(chave, nome, SortearMunicipio(uf).Nome, ValorPixOpcional());
}

std::string TFakeDataFinancas::PIX() {
    switch (Random(4)) {
        case 0: return "CPF: " + TFakeDataDocumentos::CPF(true);
        case 1: {
            std::string r = "Email: " + LowerCase(SimboloMoeda(""));
            r += IntToStr(Random(999));
            r.push_back('@');
            r += kDominioPIX;
            return r;
        }
        case 2: {
            std::string r = "Telefone: +55";
            r += RandomItem(dados::kDDDs).Codigo;
            r.push_back('9');
            r += IntToStr(Random(8999) + 1000);
            r += IntToStr(Random(8999) + 1000);
            return r;
        }
        default: {
            std::string r = "Chave aleatória: ";
            for (int i = 0; i < 32; ++i) r.push_back(kHexa[static_cast<size_t>(Random(16))]);
            return r;
        }
    }
}

std::string TFakeDataFinancas::Valor() { return FormatFloat("R$ #,##0.00", ValorInvestimento(10, 10000)); }

std::string TFakeDataFinancas::Moeda() {
    return std::string(kMoedasValor[Random(10)]);
}

}  // namespace tessarine
