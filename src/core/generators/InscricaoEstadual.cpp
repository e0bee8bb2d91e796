#include "core/generators/InscricaoEstadual.h"

#include <initializer_list>
#include <stdexcept>

#include "core/base/Random.h"

namespace tessarine {
namespace {

int D(char c) { return c - '0'; }
char C(int d) { return static_cast<char>('0' + d); }

// Sum of digit x weight, weights left to right.
int Soma(std::string_view digitos, std::initializer_list<int> pesos) {
    int s = 0;
    size_t i = 0;
    for (const int p : pesos) s += D(digitos[i++]) * p;
    return s;
}

// Sum with the weights 2, 3, ... from the rightmost digit (restarting after `maximo`, when
// given), the usual "módulo 11" weighting.
int SomaDaDireita(std::string_view digitos, int maximo = 1000) {
    int s = 0, peso = 2;
    for (size_t i = digitos.size(); i-- > 0;) {
        s += D(digitos[i]) * peso;
        peso = peso == maximo ? 2 : peso + 1;
    }
    return s;
}

// Remainder 0 or 1 gives 0, otherwise 11 - remainder.
int Modulo11(int soma) {
    const int r = soma % 11;
    return r < 2 ? 0 : 11 - r;
}

// Remainder 0 gives 0, otherwise 10 - remainder.
int Modulo10(int soma) {
    const int r = soma % 10;
    return r == 0 ? 0 : 10 - r;
}

std::string Digitos(std::string_view s) {
    std::string d;
    d.reserve(s.size());
    for (const char c : s)
        if (c >= '0' && c <= '9') d.push_back(c);
    return d;
}

bool Comeca(std::string_view d, std::string_view prefixo) { return d.substr(0, prefixo.size()) == prefixo; }

// --- the body (digits without the check digits) completed by each rule ----------------

std::string Bahia(std::string corpo) {
    // The second check digit is computed first and enters the first; the module depends on
    // the first digit (8 digits) or the second digit (9 digits).
    const char chave = corpo.size() == 6 ? corpo[0] : corpo[1];
    const bool m10 = chave != '6' && chave != '7' && chave != '9';
    const int d2 = m10 ? Modulo10(SomaDaDireita(corpo)) : Modulo11(SomaDaDireita(corpo));
    const int d1 = m10 ? Modulo10(SomaDaDireita(corpo + C(d2))) : Modulo11(SomaDaDireita(corpo + C(d2)));
    corpo.push_back(C(d1));
    corpo.push_back(C(d2));
    return corpo;
}

std::string MinasGerais(std::string corpo) {
    // D1: a 0 after the 3-digit municipality code, weights 1, 2, ... from the left, the digits
    // of the products added, the distance to the next multiple of ten.
    const std::string igualado = corpo.substr(0, 3) + "0" + corpo.substr(3);
    int s = 0;
    for (size_t i = 0; i < igualado.size(); ++i) {
        const int p = D(igualado[i]) * (i % 2 == 0 ? 1 : 2);
        s += p / 10 + p % 10;
    }
    corpo.push_back(C((10 - s % 10) % 10));
    corpo.push_back(C(Modulo11(SomaDaDireita(corpo, 11))));
    return corpo;
}

std::string SaoPaulo(std::string corpo) {
    // 8 digits, D1, 2 digits, D2; each check digit is the last digit of the remainder.
    std::string r = corpo.substr(0, 8);
    r.push_back(C(Soma(r, {1, 3, 4, 5, 6, 7, 8, 10}) % 11 % 10));
    r.append(corpo, 8, 2);
    r.push_back(C(Soma(r, {3, 2, 10, 9, 8, 7, 6, 5, 4, 3, 2}) % 11 % 10));
    return r;
}

std::string Amapa(std::string corpo) {
    const long n = std::stol(corpo);
    int p = 0, d = 0;
    if (n >= 3000001 && n <= 3017000) p = 5, d = 0;
    else if (n >= 3017001 && n <= 3019022) p = 9, d = 1;
    int dv = 11 - (p + SomaDaDireita(corpo)) % 11;
    if (dv == 10) dv = 0;
    else if (dv == 11) dv = d;
    corpo.push_back(C(dv));
    return corpo;
}

std::string Goias(std::string corpo) {
    const int r = SomaDaDireita(corpo) % 11;
    int dv = 11 - r;
    if (r == 0) dv = 0;
    else if (r == 1) {
        const long n = std::stol(corpo);
        dv = n >= 10103105 && n <= 10119997 ? 1 : 0;
    }
    corpo.push_back(C(dv));
    return corpo;
}

std::string Rondonia(std::string corpo) {
    int dv = 11 - SomaDaDireita(corpo, 9) % 11;
    if (dv >= 10) dv -= 10;
    corpo.push_back(C(dv));
    return corpo;
}

std::string Roraima(std::string corpo) {
    corpo.push_back(C(Soma(corpo, {1, 2, 3, 4, 5, 6, 7, 8}) % 9));
    return corpo;
}

// One modulo-11 digit over the whole body, weights 2..9 from the right (restarting).
std::string UmDigito(std::string corpo, int maximo = 1000) {
    corpo.push_back(C(Modulo11(SomaDaDireita(corpo, maximo))));
    return corpo;
}

// Two modulo-11 digits, the first entering the second, weights 2..9 from the right.
std::string DoisDigitos(std::string corpo) {
    corpo.push_back(C(Modulo11(SomaDaDireita(corpo, 9))));
    corpo.push_back(C(Modulo11(SomaDaDireita(corpo, 9))));
    return corpo;
}

// Tocantins: the 3rd and 4th digits (the kind of company) stay out of the computation.
std::string Tocantins(std::string corpo) {
    const std::string conta = corpo.size() == 10 ? corpo.substr(0, 2) + corpo.substr(4) : corpo;
    corpo.push_back(C(Modulo11(SomaDaDireita(conta))));
    return corpo;
}

struct TRegraUF {
    std::string_view Sigla;
    size_t Tamanho;      // digits, check digits included
    size_t QtdDV;        // check digits (at the end, except São Paulo)
    std::string_view Mascara;
    std::string (*Completar)(std::string corpo);
};

std::string MT(std::string c) { return UmDigito(std::move(c), 9); }
std::string Geral(std::string c) { return UmDigito(std::move(c), 9); }
std::string PR(std::string c) {
    // Weights 3,2,7,...,2 and 4,3,2,7,...,2: the 2..7 cycle from the right.
    c.push_back(C(Modulo11(SomaDaDireita(c, 7))));
    c.push_back(C(Modulo11(SomaDaDireita(c, 7))));
    return c;
}
std::string RJ(std::string c) { return UmDigito(std::move(c), 7); }
std::string AmazonasRegra(std::string c) { return UmDigito(std::move(c), 9); }

// Masks: X is a digit, anything else is written as it is.
constexpr TRegraUF kRegras[] = {
    {"AC", 13, 2, "XX.XXX.XXX/XXX-XX", DoisDigitos},
    {"AL", 9, 1, "XXXXXXXXX", Geral},
    {"AM", 9, 1, "XX.XXX.XXX-X", AmazonasRegra},
    {"AP", 9, 1, "XX.XXX.XXX-X", Amapa},
    {"BA", 9, 2, "XXXXXXX-XX", Bahia},
    {"CE", 9, 1, "XXXXXXXX-X", Geral},
    {"DF", 13, 2, "XX.XXX.XXX/XXX-XX", DoisDigitos},
    {"ES", 9, 1, "XXXXXXXX-X", Geral},
    {"GO", 9, 1, "XX.XXX.XXX-X", Goias},
    {"MA", 9, 1, "XX.XXX.XXX-X", Geral},
    {"MG", 13, 2, "XXX.XXX.XXX/XXXX", MinasGerais},
    {"MS", 9, 1, "XX.XXX.XXX-X", Geral},
    {"MT", 11, 1, "XXXXXXXXXX-X", MT},
    {"PA", 9, 1, "XX.XXX.XXX-X", Geral},
    {"PB", 9, 1, "XXXXXXXX-X", Geral},
    {"PE", 9, 2, "XXXXXXX-XX", DoisDigitos},
    {"PI", 9, 1, "XXXXXXXX-X", Geral},
    {"PR", 10, 2, "XXX.XXXXX-XX", PR},
    {"RJ", 8, 1, "XX.XXX.XX-X", RJ},
    {"RN", 9, 1, "XX.XXX.XXX-X", Geral},
    {"RO", 14, 1, "XXXXXXXXXXXXX-X", Rondonia},
    {"RR", 9, 1, "XXXXXXXX-X", Roraima},
    {"RS", 10, 1, "XXX/XXXXXXX", Geral},
    {"SC", 9, 1, "XXX.XXX.XXX", Geral},
    {"SE", 9, 1, "XXXXXXXX-X", Geral},
    {"SP", 12, 2, "XXX.XXX.XXX.XXX", SaoPaulo},
    {"TO", 11, 1, "XXXXXXXXXX-X", Tocantins},
};

const TRegraUF* Regra(std::string_view uf) {
    for (const auto& r : kRegras)
        if (r.Sigla == uf) return &r;
    return nullptr;
}

// The fixed digits each UF publishes for the start of its registrations.
bool InicioValido(std::string_view uf, std::string_view d) {
    if (uf == "AC") return Comeca(d, "01");
    if (uf == "AL") return Comeca(d, "24") && std::string_view("03578").find(d[2]) != std::string_view::npos;
    if (uf == "AP") return Comeca(d, "03");
    if (uf == "DF") return Comeca(d, "07");
    if (uf == "GO") return Comeca(d, "10") || Comeca(d, "11") || d[0] == '2';
    if (uf == "MA") return Comeca(d, "12");
    if (uf == "MS") return Comeca(d, "28");
    if (uf == "PA") return Comeca(d, "15");
    if (uf == "RN") return Comeca(d, "20");
    if (uf == "RR") return Comeca(d, "24");
    if (uf == "TO" && d.size() == 11) {
        const std::string_view tipo = d.substr(2, 2);
        return tipo == "01" || tipo == "02" || tipo == "03" || tipo == "99";
    }
    return true;
}

// The body of a new registration: fixed digits where the UF has them, random digits
// elsewhere.
std::string NovoCorpo(const TRegraUF& r) {
    const std::string_view uf = r.Sigla;
    std::string c;
    if (uf == "AC") c = "01";
    else if (uf == "AL") c = std::string("24") + "03578"[Random(5)];
    else if (uf == "AP") c = "03";
    else if (uf == "DF") c = "07";
    else if (uf == "GO") c = Random(2) ? "10" : "11";
    else if (uf == "MA") c = "12";
    else if (uf == "MS") c = "28";
    else if (uf == "PA") c = "15";
    else if (uf == "RN") c = "20";
    else if (uf == "RR") c = "24";
    else if (uf == "PB") c = "16";
    else if (uf == "SE") c = "27";
    else if (uf == "PI") c = "19";
    else if (uf == "TO") {
        static constexpr std::string_view kTipos[] = {"01", "02", "03"};
        c = std::string("29").append(kTipos[Random(3)]);
    } else if (uf == "RS") {
        // The municipality code 001..467.
        const int m = Random(467) + 1;
        c.push_back(C(m / 100));
        c.push_back(C(m / 10 % 10));
        c.push_back(C(m % 10));
    } else if (uf == "MG") {
        // Municipality code, number, establishment order 01.
        AcrescentarDigitos(c, 9);
        c += "01";
    }
    AcrescentarDigitos(c, static_cast<int>(r.Tamanho - r.QtdDV - c.size()));
    return c;
}

}  // namespace

std::string InscricaoEstadualDaUF(std::string_view UF, bool Formatado) {
    const TRegraUF* r = Regra(UF);
    if (r == nullptr) throw std::invalid_argument("UF desconhecida: \"" + std::string(UF) + "\"");
    const std::string d = r->Completar(NovoCorpo(*r));
    if (!Formatado) return d;
    std::string f;
    f.reserve(r->Mascara.size());
    size_t i = 0;
    for (const char m : r->Mascara) f.push_back(m == 'X' ? d[i++] : m);
    return f;
}

bool InscricaoEstadualValida(std::string_view UF, std::string_view Inscricao) {
    for (const char c : Inscricao)
        if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '/' || c == ' ')) return false;
    const std::string d = Digitos(Inscricao);
    const TRegraUF* r = Regra(UF);
    if (r == nullptr || d.empty()) return false;

    // Older formats still in use.
    if (UF == "BA" && d.size() == 8) return Bahia(d.substr(0, 6)) == d;
    if (UF == "RN" && d.size() == 10)
        return Comeca(d, "20") && d.substr(0, 9) + C(Modulo11(SomaDaDireita(d.substr(0, 9)))) == d;
    if (UF == "TO" && d.size() == 9) return Tocantins(d.substr(0, 8)) == d;

    if (d.size() != r->Tamanho || !InicioValido(UF, d)) return false;
    if (UF == "SP") return SaoPaulo(d.substr(0, 8) + d.substr(9, 2)) == d;
    return r->Completar(d.substr(0, r->Tamanho - r->QtdDV)) == d;
}

}  // namespace tessarine
