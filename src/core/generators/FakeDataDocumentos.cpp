#include "core/generators/FakeDataDocumentos.h"

#include <stdexcept>

#include "core/generators/FakeDataOutros.h"
#include "core/generators/FakeDataPessoas.h"
#include "core/generators/dados/DadosDocumentos.h"

namespace tessarine {

using namespace dados::documentos;

namespace {

constexpr std::string_view kLetras = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

constexpr char kMensagemBoleto[] = "Código de barras de boleto deve ter 44 dígitos";

// The value of a decimal digit; anything else is a conversion error.
int Digito(char c) {
    if (c < '0' || c > '9') throw std::invalid_argument("'" + std::string(1, c) + "' não é um dígito válido");
    return c - '0';
}

char ParaCaractere(int d) { return static_cast<char>('0' + d); }

// Sum of digit x weight, the weights given left to right.
template <size_t N>
int SomaPonderada(std::string_view digits, const int (&pesos)[N]) {
    int soma = 0;
    for (size_t i = 0; i < N && i < digits.size(); ++i) soma += Digito(digits[i]) * pesos[i];
    return soma;
}

// Remainder below 2 gives 0, otherwise 11 - remainder.
int Modulo11(int soma) {
    const int r = soma % 11;
    return r < 2 ? 0 : 11 - r;
}

// A capital letter: the character at 1-based position Random(26) + 1 of the alphabet.
char LetraAleatoria() { return kLetras[static_cast<size_t>(Random(26))]; }

}  // namespace

TFakeDataDocumentos::TFakeDataDocumentos() {}
TFakeDataDocumentos::~TFakeDataDocumentos() = default;

// --- check digits -----------------------------------------------------------------

std::string TFakeDataDocumentos::DigitosModulo11(std::string_view Digits, int Peso) {
    int soma = 0;
    for (size_t i = 0; i < Digits.size(); ++i) soma += Digito(Digits[i]) * (Peso - static_cast<int>(i));
    return std::string(1, ParaCaractere(Modulo11(soma)));
}

std::string TFakeDataDocumentos::DigitosCPF(std::string_view Digits) {
    const std::string d1 = DigitosModulo11(Digits, 10);
    std::string comD1(Digits);
    comD1 += d1;
    return d1 + DigitosModulo11(comD1, 11);
}

std::string TFakeDataDocumentos::DigitosCNPJ(std::string_view Digits) {
    static constexpr int kPesos1[] = {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    static constexpr int kPesos2[] = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3};
    const int d1 = Modulo11(SomaPonderada(Digits, kPesos1));
    const int d2 = Modulo11(SomaPonderada(Digits, kPesos2) + d1 * 2);
    return {ParaCaractere(d1), ParaCaractere(d2)};
}

std::string TFakeDataDocumentos::DigitosCNPJAlfanumerico(std::string_view Base) {
    static constexpr int kPesos1[] = {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    static constexpr int kPesos2[] = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3};
    if (Base.size() != 12) throw std::invalid_argument("A base do CNPJ alfanumérico deve ter 12 caracteres");
    int soma1 = 0, soma2 = 0;
    for (size_t i = 0; i < 12; ++i) {
        const char c = Base[i];
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z')))
            throw std::invalid_argument("'" + std::string(1, c) + "' não é um caractere válido de CNPJ");
        const int valor = c - 48;
        soma1 += valor * kPesos1[i];
        soma2 += valor * kPesos2[i];
    }
    const int d1 = Modulo11(soma1);
    const int d2 = Modulo11(soma2 + d1 * 2);
    return {ParaCaractere(d1), ParaCaractere(d2)};
}

char TFakeDataDocumentos::DigitoRG(std::string_view Digits) {
    static constexpr int kPesos[] = {9, 8, 7, 6, 5, 4, 3, 2};
    const int r = SomaPonderada(Digits, kPesos) % 11;
    return r == 10 ? 'X' : ParaCaractere(r);
}

char TFakeDataDocumentos::DigitoPIS(std::string_view Digits) {
    static constexpr int kPesos[] = {3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    return ParaCaractere(Modulo11(SomaPonderada(Digits, kPesos)));
}

std::string TFakeDataDocumentos::DigitosCNH(std::string_view Digits) {
    static constexpr int kPesos1[] = {2, 3, 4, 5, 6, 7, 8, 9, 10};
    static constexpr int kPesos2[] = {3, 4, 5, 6, 7, 8, 9, 10, 11};
    const int d1 = Modulo11(SomaPonderada(Digits, kPesos1));
    const int d2 = Modulo11(SomaPonderada(Digits, kPesos2) + d1 * 2);
    return {ParaCaractere(d1), ParaCaractere(d2)};
}

std::string TFakeDataDocumentos::DigitosTituloEleitor(std::string_view Base, std::string_view UF) {
    static constexpr int kPesos[] = {2, 3, 4, 5, 6, 7, 8, 9};
    // São Paulo (01) and Minas Gerais (02) write 1 where the remainder is 0.
    const bool spOuMg = UF == "01" || UF == "02";
    auto digito = [spOuMg](int soma) {
        const int r = soma % 11;
        if (r == 10) return 0;
        if (r == 0 && spOuMg) return 1;
        return r;
    };
    const int d1 = digito(SomaPonderada(Base, kPesos));
    const int d2 = digito(Digito(UF.size() > 0 ? UF[0] : '0') * 7 + Digito(UF.size() > 1 ? UF[1] : '0') * 8 + d1 * 9);
    return {ParaCaractere(d1), ParaCaractere(d2)};
}

char TFakeDataDocumentos::DigitoRastreio(std::string_view Digits) {
    static constexpr int kPesos[] = {8, 6, 4, 2, 3, 5, 9, 7};
    const int r = SomaPonderada(Digits, kPesos) % 11;
    if (r == 0) return '5';
    if (r == 1) return '0';
    return ParaCaractere(11 - r);
}

char TFakeDataDocumentos::DigitoModulo10(std::string_view Digits) {
    int soma = 0;
    int peso = 2;
    for (size_t i = Digits.size(); i-- > 0;) {
        const int produto = Digito(Digits[i]) * peso;
        soma += produto > 9 ? produto / 10 + produto % 10 : produto;
        peso = 3 - peso;
    }
    const int r = soma % 10;
    return ParaCaractere(r == 0 ? 0 : 10 - r);
}

// --- documents --------------------------------------------------------------------

std::string TFakeDataDocumentos::CPF(bool Formatado) {
    std::string base;
    base.reserve(14);
    AcrescentarDigitos(base, 9);
    const std::string dv = DigitosCPF(base);
    if (!Formatado) return base + dv;
    std::string r;
    r.reserve(14);
    r.append(base, 0, 3).append(".").append(base, 3, 3).append(".").append(base, 6, 3).append("-").append(dv);
    return r;
}

std::string TFakeDataDocumentos::CNPJ(bool Formatado) {
    std::string base;
    base.reserve(14);
    AcrescentarDigitos(base, 8);
    base += "0001";
    const std::string dv = DigitosCNPJ(base);
    if (!Formatado) return base + dv;
    std::string r;
    r.reserve(18);
    r.append(base, 0, 2).append(".").append(base, 2, 3).append(".").append(base, 5, 3).append("/");
    r.append(base, 8, 4).append("-").append(dv);
    return r;
}

std::string TFakeDataDocumentos::CNPJAlfanumerico(bool Formatado) {
    static constexpr std::string_view kSimbolos = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    char base[12];
    bool letra = false;
    for (char& c : base) {
        c = kSimbolos[static_cast<size_t>(Random(36))];
        letra |= c >= 'A';
    }
    if (!letra) base[Random(12)] = LetraAleatoria();
    const std::string_view b(base, 12);
    const std::string dv = DigitosCNPJAlfanumerico(b);
    std::string r;
    r.reserve(18);
    if (!Formatado) return r.append(b).append(dv);
    r.append(b.substr(0, 2)).append(".").append(b.substr(2, 3)).append(".").append(b.substr(5, 3)).append("/");
    r.append(b.substr(8, 4)).append("-").append(dv);
    return r;
}

std::string TFakeDataDocumentos::RG(bool Formatado) {
    std::string base;
    base.reserve(12);
    AcrescentarDigitos(base, 8);
    const char dv = DigitoRG(base);
    if (!Formatado) return base + dv;
    std::string r;
    r.reserve(12);
    r.append(base, 0, 2).append(".").append(base, 2, 3).append(".").append(base, 5, 3).append("-");
    r.push_back(dv);
    return r;
}

std::string TFakeDataDocumentos::CNH() {
    std::string r;
    r.reserve(11);
    AcrescentarDigitos(r, 9);
    r += DigitosCNH(r);
    return r;
}

std::string TFakeDataDocumentos::PIS(bool Formatado) {
    std::string base;
    base.reserve(14);
    AcrescentarDigitos(base, 10);
    const char dv = DigitoPIS(base);
    if (!Formatado) return base + dv;
    std::string r;
    r.reserve(14);
    r.append(base, 0, 3).append(".").append(base, 3, 5).append(".").append(base, 8, 2).append("-");
    r.push_back(dv);
    return r;
}

std::string TFakeDataDocumentos::TituloEleitor(bool Formatado) {
    // Eight base digits, the state code and two check digits, then zone and section.
    std::string uf;
    AcrescentarComZeros(uf, Random(27) + 1, 2);
    std::string r;
    r.reserve(21);
    AcrescentarDigitos(r, 8);
    const std::string dv = DigitosTituloEleitor(r, uf);
    r.append(uf).append(dv);
    const int zona = Random(999) + 1;
    const int secao = Random(9999) + 1;
    if (Formatado) r.push_back(' ');
    AcrescentarComZeros(r, zona, 3);
    if (Formatado) r.push_back(' ');
    AcrescentarComZeros(r, secao, 4);
    return r;
}

std::string TFakeDataDocumentos::RENAVAM() {
    std::string r;
    r.reserve(11);
    r.push_back(ParaCaractere(Random(9) + 1));
    AcrescentarDigitos(r, 9);
    r.push_back(DigitoPIS(r));
    return r;
}

std::string TFakeDataDocumentos::Passaporte() {
    std::string r;
    r.reserve(8);
    r.push_back(LetraAleatoria());
    r.push_back(LetraAleatoria());
    AcrescentarDigitos(r, 6);
    return r;
}

std::string TFakeDataDocumentos::NotaFiscal(std::string_view UF) {
    std::string serie;
    AcrescentarComZeros(serie, Random(999) + 1, 3);
    std::string numero;
    numero.push_back(ParaCaractere(Random(9) + 1));
    AcrescentarDigitos(numero, 8);
    const int modelo = Random(4);
    const std::string ano = IntToStr(YearOf(Date()));
    const std::string_view anoCurto = std::string_view(ano).substr(2, 2);
    const std::string_view estado = UF.empty() ? kUFsNotaFiscal[Random(20)] : UF;

    std::string r;
    r.reserve(64);
    if (modelo == 3) {
        r.append("CF-e-SAT nº ").append(numero);
    } else {
        r.append(kTiposNotaFiscal[modelo]).append(" nº ").append(numero).append(", Série ").append(serie);
    }
    r.append(", Emissão: ").append(anoCurto).append("/").append(estado);
    return r;
}

int TFakeDataDocumentos::FatorVencimento(TDateTime Vencimento) {
    // Days since 7 October 1997; the four-digit factor restarts at 1000 after 9999
    // (22 February 2025 is factor 1000 again).
    const int64_t dias = Trunc(Vencimento) - static_cast<int64_t>(EncodeDate(1997, 10, 7));
    int64_t ciclo = (dias - 1000) % 9000;
    if (ciclo < 0) ciclo += 9000;
    return static_cast<int>(ciclo + 1000);
}

std::string TFakeDataDocumentos::MontarCodigoBarrasBoleto(std::string_view Banco, int Fator, int64_t Centavos,
                                                         std::string_view CampoLivre) {
    std::string corpo;
    corpo.reserve(48);
    for (char c : Banco) corpo.push_back(ParaCaractere(Digito(c)));
    corpo.push_back('9');
    AcrescentarComZeros(corpo, Fator, 4);
    AcrescentarComZeros(corpo, Centavos, 10);
    corpo.append(CampoLivre);
    corpo.resize(43, '0');

    // General check digit: weights 2..9 from the right, cycling.
    int soma = 0;
    int peso = 2;
    for (size_t i = corpo.size(); i-- > 0;) {
        soma += Digito(corpo[i]) * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    int dv = 11 - soma % 11;
    if (dv == 0 || dv == 10 || dv == 11) dv = 1;

    std::string r;
    r.reserve(44);
    r.append(corpo, 0, 4).push_back(ParaCaractere(dv));
    r.append(corpo, 4, std::string::npos);
    if (r.size() != 44) throw std::logic_error(kMensagemBoleto);
    return r;
}

std::string TFakeDataDocumentos::CodigoBarrasBoleto(std::string_view Banco) {
    const std::string_view banco = Banco.empty() ? kBancosBoleto[Random(5)] : Banco;
    const TDateTime hoje = Date();
    const TDateTime vencimento = TFakeDataOutros::Data(hoje, hoje + 60);
    const double valor = Random() * 9990 + 10;
    const int64_t centavos = Round(valor * 100);
    char campoLivre[25];
    for (char& c : campoLivre) c = ParaCaractere(Random(10));
    return MontarCodigoBarrasBoleto(banco, FatorVencimento(vencimento), centavos,
                                    std::string_view(campoLivre, sizeof campoLivre));
}

std::string TFakeDataDocumentos::LinhaDigitavel(std::string_view B) {
    if (B.size() != 44) throw std::invalid_argument(kMensagemBoleto);
    char campo1[9];
    B.copy(campo1, 4, 0);
    B.copy(campo1 + 4, 5, 19);
    const std::string_view c1(campo1, 9);
    const std::string_view c2 = B.substr(24, 10);
    const std::string_view c3 = B.substr(34, 10);

    std::string r;
    r.reserve(54);
    r.append(c1.substr(0, 5)).append(".").append(c1.substr(5)).push_back(DigitoModulo10(c1));
    r.append(" ").append(c2.substr(0, 5)).append(".").append(c2.substr(5)).push_back(DigitoModulo10(c2));
    r.append(" ").append(c3.substr(0, 5)).append(".").append(c3.substr(5)).push_back(DigitoModulo10(c3));
    r.append(" ").append(B.substr(4, 1)).append(" ").append(B.substr(5, 14));
    return r;
}

std::string TFakeDataDocumentos::LinhaDigitavelBoleto(std::string_view Banco) {
    return LinhaDigitavel(CodigoBarrasBoleto(Banco));
}

std::string TFakeDataDocumentos::CodigoRastreio() {
    std::string r;
    r.reserve(13);
    r.push_back(LetraAleatoria());
    r.push_back(LetraAleatoria());
    AcrescentarDigitos(r, 8);
    r.push_back(DigitoRastreio(std::string_view(r).substr(2, 8)));
    r += "BR";
    return r;
}

std::string TFakeDataDocumentos::CertidaoNascimento() {
    const int ano = YearOf(TFakeDataPessoas::DataNascimento(0, 30));
    const std::string_view local = kLocaisCertidao[Random(5)];
    const std::string_view cartorio = kCartorios[Random(5)];

    std::string r;
    r.reserve(140);
    r.append("Certidão de Nascimento nº ");
    AcrescentarDigitos(r, 6);
    r.push_back('.');
    AcrescentarComZeros(r, Random(100), 2);
    r.push_back('.');
    r.append(IntToStr(ano));
    r.push_back('.');
    r.push_back(static_cast<char>(65 + Random(26)));
    r.push_back('.');
    AcrescentarDigitos(r, 5);
    r.push_back('.');
    AcrescentarDigitos(r, 3);
    r.append(", ").append(cartorio).append(" de ").append(local);
    return r;
}

}  // namespace tessarine
