#include "core/generators/FakeDataOutros.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "core/generators/FakeDataPessoas.h"
#include "core/generators/dados/DadosOutros.h"

namespace tessarine {

using namespace dados::outros;

namespace {

// Documentation host of the first QR content (a domain reserved for examples).
constexpr std::string_view kHostDocumentacao = "https://www.example.com/id/";

// 0 <= r < n for n up to 2^32 (every range of two int ends), one output either way:
// a range that fits an int is drawn with Random(n) itself, a wider one the same way
// (upper half of output x n) without the int limit.
int64_t SortearAte(int64_t n) {
    if (n <= 0) return 0;
    if (n <= INT_MAX) return Random(static_cast<int>(n));
    n = std::min<int64_t>(n, int64_t{1} << 32);
    return static_cast<int64_t>((static_cast<uint64_t>(RandomNext32()) * static_cast<uint64_t>(n)) >> 32);
}

}  // namespace

TFakeDataOutros::TFakeDataOutros() {}
TFakeDataOutros::~TFakeDataOutros() = default;

std::string TFakeDataOutros::Protocolo() {
    const int anoAtual = YearOf(Date());
    const int ano = Random(2) == 0 ? anoAtual : anoAtual - Random(3);
    std::string sequencia;
    AcrescentarDigitos(sequencia, Random(4) + 6);
    const std::string anoTexto = IntToStr(ano);
    switch (Random(3)) {
        case 0: return anoTexto + "/" + sequencia;
        case 1: return anoTexto + "-" + sequencia;
        default: return sequencia + "/" + anoTexto;
    }
}

double TFakeDataOutros::Valor(double ValorMinimo, double ValorMaximo) {
    return RoundTo(ValorMinimo + Random() * (ValorMaximo - ValorMinimo), -2);
}

TDateTime TFakeDataOutros::Data(TDateTime DataInicial, TDateTime DataFinal) {
    // Whole days between the two, counted on the millisecond so that representation
    // noise does not cut a day; bounded to the span of representable dates.
    const double distancia = std::min(std::fabs(DataFinal - DataInicial), 1.0e7);
    const int64_t dias = std::llround(distancia * MSecsPerDay) / static_cast<int64_t>(MSecsPerDay);
    const int64_t passo = SortearAte(dias + 1);
    // An inverted range moves back from DataInicial, so the result stays between the two.
    return DataFinal < DataInicial ? DataInicial - static_cast<double>(passo) : DataInicial + static_cast<double>(passo);
}

std::string TFakeDataOutros::DigitosProcessoJudicial(std::string_view Digits) {
    int resto = 0;
    for (char c : Digits) resto = (resto * 10 + (c - '0')) % 97;
    resto = (resto * 100) % 97;
    std::string dd;
    AcrescentarComZeros(dd, 98 - resto, 2);
    return dd;
}

std::string TFakeDataOutros::ProcessoJudicial() {
    // NNNNNNN AAAA J TR OOOO, then the check digits are inserted after NNNNNNN.
    std::string base;
    base.reserve(18);
    AcrescentarDigitos(base, 7);
    const int anoAtual = YearOf(Date());
    AcrescentarComZeros(base, 2010 + Random(std::max(anoAtual - 2010 + 1, 1)), 4);
    base.push_back(static_cast<char>('1' + Random(5)));
    AcrescentarComZeros(base, Random(27) + 1, 2);
    AcrescentarComZeros(base, Random(9999) + 1, 4);
    const std::string dd = DigitosProcessoJudicial(base);

    std::string r;
    r.reserve(25);
    r.append(base, 0, 7).append("-").append(dd).append(".");
    r.append(base, 7, 4).append(".").append(base, 11, 1).append(".");
    r.append(base, 12, 2).append(".").append(base, 14, 4);
    return r;
}

bool TFakeDataOutros::Booleano() { return Random(2) == 1; }

std::string TFakeDataOutros::Frase() { return std::string(kFrases[Random(10)]); }

std::string TFakeDataOutros::Paragrafo() {
    std::string r;
    r.reserve(200);
    for (int i = 0; i < 4; ++i) {
        if (i > 0) r.push_back(' ');
        r += kFrases[Random(10)];
    }
    return r;
}

std::string TFakeDataOutros::Palavra() { return std::string(kPalavras[Random(20)]); }

int TFakeDataOutros::NumeroAleatorio(int Min, int Max) {
    // An inverted range is taken as the range between the two ends.
    if (Max < Min) std::swap(Min, Max);
    const int64_t tamanho = static_cast<int64_t>(Max) - Min + 1;
    return static_cast<int>(Min + SortearAte(tamanho));
}

TDateTime TFakeDataOutros::DataAleatoria(int AnosMinimo, int AnosMaximo) {
    if (AnosMaximo < AnosMinimo) std::swap(AnosMinimo, AnosMaximo);
    const int64_t anoAtual = YearOf(Date());
    int64_t ano = anoAtual - AnosMaximo + SortearAte(static_cast<int64_t>(AnosMaximo) - AnosMinimo + 1);
    // Years outside the calendar the date type covers are brought to its ends.
    ano = std::clamp<int64_t>(ano, 1, 9999);
    const int mes = Random(12) + 1;
    const int dia = Random(DaysInMonth(static_cast<int>(ano), mes)) + 1;
    return EncodeDate(static_cast<int>(ano), mes, dia);
}

std::string TFakeDataOutros::UUID() { return NovoUUIDv4(); }

std::string TFakeDataOutros::Cor() { return std::string(kCores[Random(16)]); }

std::string TFakeDataOutros::NumerosLoteria() {
    int numeros[6];
    bool sorteado[61] = {};
    for (int i = 0; i < 6; ++i) {
        int n;
        do n = Random(60) + 1;
        while (sorteado[n]);
        sorteado[n] = true;
        numeros[i] = n;
    }
    std::sort(std::begin(numeros), std::end(numeros));
    std::string r;
    r.reserve(17);
    for (int i = 0; i < 6; ++i) {
        if (i > 0) r.push_back('-');
        AcrescentarComZeros(r, numeros[i], 2);
    }
    return r;
}

std::string TFakeDataOutros::CodigoBarras() {
    std::string r;
    r.reserve(13);
    AcrescentarDigitos(r, 13);
    return r;
}

std::string TFakeDataOutros::CodigoQR() {
    // All five contents draw their values on every call, in this order; only the
    // chosen one is assembled.
    const int id = Random(90000) + 10000;
    const std::string nome = TFakeDataPessoas::Nome(false);
    const std::string telefone = TFakeDataPessoas::Telefone(true);
    // The e-mail goes to the contact's name: an empty name would leave the address
    // without a local part.
    const std::string email = TFakeDataPessoas::Email(nome);
    const std::string frase = Frase();
    const std::string produto = CodigoBarras();

    std::string r = "QR Code: ";
    switch (Random(5)) {
        case 0: r.append("URL: ").append(kHostDocumentacao).append(IntToStr(id)); break;
        case 1: r.append("Contato: Nome: ").append(nome).append(", Tel: ").append(telefone); break;
        case 2: r.append("Email: ").append(email); break;
        case 3: r.append("Texto: ").append(frase); break;
        default: r.append("Produto: ").append(produto); break;
    }
    return r;
}

}  // namespace tessarine
