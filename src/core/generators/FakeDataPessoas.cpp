#include "core/generators/FakeDataPessoas.h"

#include "core/base/Acentos.h"
#include "core/generators/dados/DadosDDD.h"
#include "core/generators/dados/DadosPessoas.h"

namespace tessarine {

using namespace dados::pessoas;

namespace {

// Draws 1..sum of the weights; the first entry whose running sum reaches the draw wins.
template <size_t N>
std::string EscolhaPonderada(const Ponderado (&tabela)[N]) {
    int soma = 0;
    for (const auto& e : tabela) soma += e.peso;
    const int sorteio = Random(soma) + 1;
    int acumulado = 0;
    for (const auto& e : tabela) {
        acumulado += e.peso;
        if (acumulado >= sorteio) return std::string(e.texto);
    }
    return std::string(tabela[N - 1].texto);
}

}  // namespace

TFakeDataPessoas::TFakeDataPessoas() {
    Preencher(FNomesMasculinos, kNomesMasculinos);
    Preencher(FNomesFemininos, kNomesFemininos);
    Preencher(FSobrenomes, kSobrenomes);
}

TFakeDataPessoas::~TFakeDataPessoas() { Liberar(FNomesMasculinos, FSobrenomes, FNomesFemininos); }

std::string TFakeDataPessoas::Nome(bool Feminino) {
    GetInstance();
    return RandomItem(Feminino ? FNomesFemininos : FNomesMasculinos);
}

std::string TFakeDataPessoas::NomeCompleto(bool Feminino) {
    std::string nome = Nome(Feminino);
    const int sobrenomes = Random(2) + 1;
    for (int i = 0; i < sobrenomes; ++i) {
        nome.push_back(' ');
        nome += RandomItem(FSobrenomes);
    }
    return nome;
}

std::string TFakeDataPessoas::Telefone(bool Formatado) {
    return TelefoneComDDD(RandomItem(dados::kDDDs).Codigo, Formatado);
}

std::string TFakeDataPessoas::TelefoneComDDD(std::string_view ddd, bool Formatado) {
    std::string numero(1, static_cast<char>('0' + Random(4) + 2));
    AcrescentarDigitos(numero, 7);
    if (!Formatado) return std::string(ddd) + numero;
    std::string r;
    r.reserve(15);
    r.append("(").append(ddd).append(") ").append(numero, 0, 4).append("-").append(numero, 4, 4);
    return r;
}

std::string TFakeDataPessoas::Celular(bool Formatado) {
    return CelularComDDD(RandomItem(dados::kDDDs).Codigo, Formatado);
}

std::string TFakeDataPessoas::CelularComDDD(std::string_view ddd, bool Formatado) {
    std::string numero = "9";
    AcrescentarDigitos(numero, 8);
    if (!Formatado) return std::string(ddd) + numero;
    std::string r;
    r.reserve(16);
    r.append("(").append(ddd).append(") ").append(numero, 0, 5).append("-").append(numero, 5, 4);
    return r;
}

std::string TFakeDataPessoas::DobrarAcentos(std::string_view s) { return DobrarLetrasPortugues(s); }

std::string TFakeDataPessoas::Email(std::string_view Nome) {
    std::string local = DobrarAcentos(ReplaceAll(AnsiLowerCase(Nome), " ", "."));
    if (Random(2) == 1) local += IntToStr(Random(1000));
    local.push_back('@');
    local += RandomItem(kDominiosEmail);
    return local;
}

std::string TFakeDataPessoas::EmailComNumero(std::string_view Nome, int64_t Numero) {
    std::string local = DobrarAcentos(ReplaceAll(AnsiLowerCase(Nome), " ", "."));
    local += std::to_string(Numero);
    local.push_back('@');
    local += RandomItem(kDominiosEmail);
    return local;
}

TDateTime TFakeDataPessoas::DataNascimento(int IdadeMinima, int IdadeMaxima) {
    const TDateTime hoje = Date();
    const int idade = IdadeMinima + Random(IdadeMaxima - IdadeMinima + 1);
    const int dias = Random(365);
    const int64_t total = static_cast<int64_t>(idade) * 365 + dias;
    return IncHour(hoje, -total * 24);
}

std::string TFakeDataPessoas::PerfilRedeSocial(std::string_view Nome, std::string_view RedeSocial) {
    std::string usuario = DobrarAcentos(ReplaceAll(AnsiLowerCase(Nome), " ", ""));
    if (Random(3) != 0) {
        const int sufixo = Random(5);
        usuario += RandomItem(kSeparadores);
        switch (sufixo) {
            case 0: usuario += IntToStr(Random(100)); break;
            case 1: usuario += IntToStr(YearOf(Date()) - Random(30)); break;
            case 2: usuario += "real"; break;
            case 3: usuario += "br"; break;
            default: usuario += "oficial"; break;
        }
    }
    const std::string rede = AnsiLowerCase(RedeSocial);
    if (rede == "linkedin") return "linkedin.com/in/" + usuario;
    if (rede == "facebook") return "facebook.com/" + usuario;
    return "@" + usuario;
}

std::string TFakeDataPessoas::EstadoCivil() { return EscolhaPonderada(kEstadosCivis); }

std::string TFakeDataPessoas::Profissao() { return std::string(RandomItem(kProfissoes)); }

std::string TFakeDataPessoas::Escolaridade() { return EscolhaPonderada(kEscolaridades); }

}  // namespace tessarine
