#include "core/generators/FakeDataEmpresa.h"

#include "core/generators/FakeDataPessoas.h"
#include "core/generators/dados/DadosEmpresa.h"

namespace tessarine {

using namespace dados::empresa;

namespace {

// Check character of a bank branch or account: remainder 0 -> '0', 1 -> 'X', r -> 11 - r.
char CaractereVerificador(int resto) {
    if (resto == 0) return '0';
    if (resto == 1) return 'X';
    return static_cast<char>('0' + (11 - resto));
}

// Sum of digit x weight with weights len, len-1, ..., 1 from the first digit, mod 11.
int RestoPesosDecrescentes(std::string_view digitos) {
    int soma = 0;
    int peso = static_cast<int>(digitos.size());
    for (char c : digitos) soma += (c - '0') * peso--;
    return soma % 11;
}

bool IgualSemCaixa(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 32);
        if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 32);
        if (x != y) return false;
    }
    return true;
}

}  // namespace

TFakeDataEmpresa::TFakeDataEmpresa() { Preencher(FSobrenomes, kSobrenomes); }

TFakeDataEmpresa::~TFakeDataEmpresa() { Liberar(FSobrenomes); }

std::string TFakeDataEmpresa::RazaoSocial() {
    GetInstance();
    const std::string_view prefixo = kPrefixos[Random(10)];
    const std::string& sobrenome = RandomItem(FSobrenomes);
    const std::string_view sufixo = kSufixos[Random(10)];
    std::string r;
    r.reserve(prefixo.size() + sobrenome.size() + sufixo.size() + 8);
    r.append(prefixo).append(" ").append(sobrenome).append(" ").append(sufixo).append(" LTDA");
    return r;
}

std::string TFakeDataEmpresa::NomeFantasia(std::string_view RazaoSocial) {
    static constexpr std::string_view kLtda = " LTDA";
    std::string r;
    r.reserve(RazaoSocial.size());
    size_t i = 0;
    while (i < RazaoSocial.size()) {
        if (RazaoSocial[i] == ' ' && i + kLtda.size() <= RazaoSocial.size() &&
            IgualSemCaixa(RazaoSocial.substr(i, kLtda.size()), kLtda)) {
            i += kLtda.size();
            continue;
        }
        r.push_back(RazaoSocial[i++]);
    }
    return r;
}

std::string TFakeDataEmpresa::Nome() { return NomeFantasia(RazaoSocial()); }

std::string TFakeDataEmpresa::NomeEmpresa() { return Nome(); }

std::string TFakeDataEmpresa::Documento() {
    const int numero = Random(100000);
    std::string r(kTiposDocumento[Random(5)]);
    r += IntToStr(numero);
    return r;
}

std::string TFakeDataEmpresa::CartaoCredito(std::string_view Bandeira) {
    char bandeira = Bandeira.empty() ? "VMAD"[Random(4)] : Bandeira[0];
    if (bandeira >= 'a' && bandeira <= 'z') bandeira = static_cast<char>(bandeira - 32);

    std::string numero;
    numero.reserve(16);
    size_t total = 16;
    switch (bandeira) {
        case 'A':
            numero = Random(2) == 0 ? "34" : "37";
            total = 15;
            break;
        case 'D': numero = "6011"; break;
        case 'M':
            numero = "5";
            numero.push_back(static_cast<char>('0' + Random(5) + 1));
            break;
        default: numero = "4"; break;
    }
    AcrescentarDigitos(numero, static_cast<int>(total - 1 - numero.size()));

    // Luhn: from the last payload digit backwards, every other digit (starting with the
    // last) is doubled, 9 subtracted when above 9.
    int soma = 0;
    bool dobrar = true;
    for (size_t i = numero.size(); i-- > 0;) {
        int d = numero[i] - '0';
        if (dobrar) {
            d *= 2;
            if (d > 9) d -= 9;
        }
        soma += d;
        dobrar = !dobrar;
    }
    numero.push_back(static_cast<char>('0' + (10 - soma % 10) % 10));
    return numero;
}

std::string TFakeDataEmpresa::ContaBancaria(std::string_view Banco, bool Formatado) {
    const std::string_view banco = Banco.empty() ? kBancosComuns[Random(5)] : Banco;

    char agencia[4];
    for (char& c : agencia) c = static_cast<char>('0' + Random(10));
    const char dvAgencia = CaractereVerificador(RestoPesosDecrescentes(std::string_view(agencia, 4)));

    const int tamanho = Random(3) + 6;
    char conta[8];
    for (int i = 0; i < tamanho; ++i) conta[i] = static_cast<char>('0' + Random(10));
    const std::string_view contaTxt(conta, static_cast<size_t>(tamanho));
    const char dvConta = CaractereVerificador(RestoPesosDecrescentes(contaTxt));

    std::string r;
    if (Formatado) {
        r.reserve(banco.size() + 48);
        r.append("Banco: ").append(banco).append(" - Agência: ").append(agencia, 4);
        r.push_back('-');
        r.push_back(dvAgencia);
        r.append(" - Conta: ").append(contaTxt);
        r.push_back('-');
        r.push_back(dvConta);
    } else {
        r.reserve(banco.size() + 14);
        r.append(banco).append(agencia, 4);
        r.push_back(dvAgencia);
        r.append(contaTxt);
        r.push_back(dvConta);
    }
    return r;
}

std::string TFakeDataEmpresa::CNAE(bool Formatado) {
    const std::string_view c = kCNAEPrincipais[Random(10)];
    if (!Formatado) return std::string(c);
    std::string r;
    r.reserve(9);
    r.append(c.substr(0, 4)).append("-").append(c.substr(4, 1)).append("/").append(c.substr(5, 2));
    return r;
}

std::string TFakeDataEmpresa::InscricaoEstadual(std::string_view /*UF*/) {
    std::string r;
    r.reserve(9);
    AcrescentarDigitos(r, 9);
    return r;
}

std::string TFakeDataEmpresa::InscricaoMunicipal(std::string_view /*Municipio*/) {
    std::string r;
    r.reserve(9);
    AcrescentarDigitos(r, 8);
    int soma = 0;
    for (int i = 0; i < 8; ++i) soma += (r[static_cast<size_t>(i)] - '0') * (8 - i);
    const int dv = soma % 11;
    r.push_back(static_cast<char>('0' + (dv == 10 ? 0 : dv)));
    return r;
}

std::string TFakeDataEmpresa::Departamento() { return std::string(kDepartamentos[Random(15)]); }

std::string TFakeDataEmpresa::Cargo() {
    // Both branches draw the area first, then the prefix.
    const bool chefia = Random(10) >= 7;
    const std::string_view area = kAreasCargos[Random(9)];
    const std::string_view prefixo = chefia ? kPrefixosCargos[Random(4)] : kNiveisCargos[Random(4)];
    if (Random(10) == 0) return std::string(kCargosFixos[Random(5)]);
    std::string r;
    r.reserve(prefixo.size() + area.size());
    r.append(prefixo).append(area);
    return r;
}

std::string TFakeDataEmpresa::ChavePIX(std::string_view TipoChave) {
    std::string tipo;
    if (TipoChave.empty() || TipoChave == "aleatoria")
        tipo = kTiposChave[Random(4)];  // already lower case
    else
        tipo = AnsiLowerCase(TipoChave);

    // The fixed document keys carry valid check digits.
    if (tipo == "cpf") return "123.456.789-09";
    if (tipo == "cnpj") return "12.345.678/0001-95";
    if (tipo == "email") return "contato@empresa.com.br";
    if (tipo == "telefone") return "+5511999999999";
    if (tipo != "aleatoria") return {};

    char hex[32];
    for (char& c : hex) {
        if (Random(3) == 1)
            c = static_cast<char>(97 + Random(6));
        else
            c = static_cast<char>(48 + Random(10));
    }
    std::string r;
    r.reserve(36);
    r.append(hex, 8).append("-").append(hex + 8, 4).append("-").append(hex + 12, 4).append("-");
    r.append(hex + 16, 4).append("-").append(hex + 20, 12);
    return r;
}

std::string TFakeDataEmpresa::Matricula() {
    std::string r;
    r.reserve(9);
    AcrescentarDigitos(r, 9);
    return r;
}

std::string TFakeDataEmpresa::Setor() { return std::string(kSetores[Random(10)]); }

std::string TFakeDataEmpresa::Host(std::string_view nome) {
    bool ascii = true;
    for (char c : nome)
        if (static_cast<unsigned char>(c) >= 0x80) {
            ascii = false;
            break;
        }
    std::string host = ascii ? LowerCase(nome) : TFakeDataPessoas::DobrarAcentos(AnsiLowerCase(nome));
    size_t n = 0;
    for (char c : host)
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-') host[n++] = c;
    host.resize(n);
    return host;
}

std::string TFakeDataEmpresa::Website() {
    // Host name: the trade name lower-cased, accents folded, and every character outside
    // a-z, 0-9 and "-" dropped (blanks and dots included), so the address is plain ASCII.
    const std::string host = Host(NomeFantasia(RazaoSocial()));
    const std::string_view dominio = kDominios[Random(5)];
    std::string r;
    r.reserve(4 + host.size() + dominio.size());
    r.append("www.").append(host).append(dominio);
    return r;
}

std::string_view TFakeDataEmpresa::FinalDominio() { return kDominios[Random(5)]; }

}  // namespace tessarine
