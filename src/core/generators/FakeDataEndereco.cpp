#include "core/generators/FakeDataEndereco.h"

#include "core/generators/dados/DadosEndereco.h"

namespace tessarine {

using namespace dados::endereco;

TFakeDataEndereco::TFakeDataEndereco() {
    // The lists are filled in this order (streets, neighbourhoods, cities, states, surnames).
    Preencher(FLogradouros, kLogradouros);
    Preencher(FBairros, kBairros);
    Preencher(FCidades, kCidades);
    Preencher(FUFs, kUFs);
    Preencher(FSobrenomes, kSobrenomes);
}

TFakeDataEndereco::~TFakeDataEndereco() { Liberar(FLogradouros, FCidades, FBairros, FUFs, FSobrenomes); }

std::string TFakeDataEndereco::Logradouro() {
    GetInstance();
    const std::string& tipo = RandomItem(FLogradouros);
    const std::string_view nome = kNomesRuas[Random(10)];
    std::string r;
    r.reserve(tipo.size() + 1 + nome.size());
    r.append(tipo).push_back(' ');
    r.append(nome);
    return r;
}

std::string TFakeDataEndereco::Numero() {
    std::string r;
    AcrescentarInteiro(r, Random(9999) + 1);
    return r;
}

std::string TFakeDataEndereco::Complemento() {
    // Every candidate's draw is made on every call, in this order; only the chosen one
    // is turned into text.
    const int apto = Random(999);
    const int sala = Random(999);
    const char bloco = static_cast<char>(65 + Random(26));
    const int casa = Random(99);
    const int loja = Random(99);
    std::string r;
    switch (Random(6)) {
        case 0: r = "Apto "; AcrescentarInteiro(r, apto); break;
        case 1: r = "Sala "; AcrescentarInteiro(r, sala); break;
        case 2: r = "Bloco "; r.push_back(bloco); break;
        case 3: r = "Casa "; AcrescentarInteiro(r, casa); break;
        case 4: r = "Loja "; AcrescentarInteiro(r, loja); break;
        default: break;
    }
    return r;
}

std::string TFakeDataEndereco::ComplementoDeRegistro() {
    // Floor 1..25 and unit 1..8: "304", "1102".
    const auto apartamento = [] { return (Random(25) + 1) * 100 + Random(8) + 1; };
    std::string r;
    const int forma = Random(100);
    if (forma < 35) {
        r = "Apto ";
        AcrescentarInteiro(r, apartamento());
    } else if (forma < 55) {
        r = "Bloco ";
        r.push_back(static_cast<char>('A' + Random(8)));
        r += ", apto ";
        AcrescentarInteiro(r, apartamento());
    } else if (forma < 70) {
        r = "Casa ";
        AcrescentarInteiro(r, Random(12) + 1);
    } else if (forma < 82) {
        r = "Sala ";
        AcrescentarInteiro(r, Random(40) + 1);
    } else if (forma < 92) {
        r = "Loja ";
        AcrescentarInteiro(r, Random(30) + 1);
    } else {
        r = "Fundos";
    }
    return r;
}

std::string TFakeDataEndereco::Bairro() {
    GetInstance();
    const std::string& bairro = RandomItem(FBairros);
    const std::string& sobrenome = RandomItem(FSobrenomes);
    std::string r;
    r.reserve(bairro.size() + 1 + sobrenome.size());
    r.append(bairro).push_back(' ');
    r.append(sobrenome);
    return r;
}

std::string TFakeDataEndereco::Cidade() {
    GetInstance();
    return RandomItem(FCidades);
}

std::string TFakeDataEndereco::UF() {
    GetInstance();
    return RandomItem(FUFs);
}

std::string TFakeDataEndereco::CEP(bool Formatado) {
    char d[9];
    for (int i = 0; i < 8; ++i) d[i] = static_cast<char>('0' + Random(10));
    if (!Formatado) return std::string(d, 8);
    d[8] = 0;
    std::string r;
    r.reserve(9);
    r.append(d, 5).push_back('-');
    r.append(d + 5, 3);
    return r;
}

std::string TFakeDataEndereco::EnderecoCompleto() {
    const std::string logradouro = Logradouro();
    const std::string numero = Numero();
    const std::string complemento = Complemento();
    const std::string bairro = Bairro();
    const std::string cidade = Cidade();
    const std::string uf = UF();
    const std::string cep = CEP(true);
    std::string r;
    r.reserve(logradouro.size() + numero.size() + complemento.size() + bairro.size() + cidade.size() +
              uf.size() + cep.size() + 24);
    r.append(logradouro).append(", ").append(numero);
    if (!complemento.empty()) r.append(", ").append(complemento);
    r.append(" - ").append(bairro).append(", ").append(cidade).append(" - ").append(uf).append(", CEP ").append(cep);
    return r;
}

std::string TFakeDataEndereco::Pais() {
    if (Random(100) < 70) return "Brasil";
    return std::string(kPaises[Random(10)]);
}

}  // namespace tessarine
