#include "core/generators/FakeDataProdutosEcomerce.h"

#include <algorithm>
#include <climits>

#include "core/generators/dados/DadosProdutosEcomerce.h"

namespace tessarine {

using namespace dados::produtos;

namespace {

constexpr std::string_view kAlfabetoCupom = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";

constexpr std::string_view kHex = "0123456789abcdef";

constexpr std::string_view kCRLF = "\r\n";

char Digito() { return static_cast<char>('0' + Random(10)); }

char Letra() { return static_cast<char>('A' + Random(26)); }

// lo + a draw of 0..hi − lo (hi ≥ lo). One Random(n) call whenever the span fits an
// int, as the callers' ranges always do; wider spans are scaled from Random().
int64_t SortearEntre(int64_t lo, int64_t hi) {
    const int64_t n = hi - lo + 1;
    if (n <= INT_MAX) return lo + Random(static_cast<int>(n));
    return lo + static_cast<int64_t>(Random() * static_cast<double>(n));
}

}  // namespace

// ---------------------------------------------------------------- TFakeDataProdutos

TFakeDataProdutos::TFakeDataProdutos() {
    Preencher(FCategoriasProdutos, kCategoriasProdutos);
    Preencher(FMarcasProdutos, kMarcasProdutos);
    Preencher(FAdjetivosProdutos, kAdjetivosProdutos);
    Preencher(FComentariosProdutos, kComentariosProdutos);
}

TFakeDataProdutos::~TFakeDataProdutos() {
    Liberar(FCategoriasProdutos, FMarcasProdutos, FAdjetivosProdutos, FComentariosProdutos);
}

std::string TFakeDataProdutos::NomeProduto(std::string_view Categoria) {
    GetInstance();
    const std::string& marca = RandomItem(FMarcasProdutos);
    const std::string& adjetivo = RandomItem(FAdjetivosProdutos);
    // The suffix table holds a fresh number and a fresh letter on every call.
    const int numero = Random(9000) + 1000;
    const char letra = Letra();
    if (Categoria.empty()) Categoria = RandomItem(FCategoriasProdutos);
    const int posicao = Random(10);

    std::string r;
    r.reserve(48);
    r.append(marca).push_back(' ');
    if (Categoria == "Celulares") r.append("Smartphone ");
    r.append(adjetivo);
    // The empty suffix leaves the name at the adjective, without a blank after it.
    if (posicao < 8 && kSufixos[posicao].empty()) return r;
    r.push_back(' ');
    if (posicao < 8) r.append(kSufixos[posicao]);
    else if (posicao == 8) r.append(IntToStr(numero));
    else r.push_back(letra);
    return r;
}

std::string TFakeDataProdutos::DescricaoProduto(std::string_view NomeProduto, int TamanhoDescricao) {
    // All lines are drawn, then the text is cut after the lines that are kept.
    std::string r;
    r.reserve(1024 + 2 * NomeProduto.size());
    size_t fimLinha[21];
    int linhas = 0;
    auto fechar = [&] {
        r.append(kCRLF);
        fimLinha[++linhas] = r.size();
    };
    fimLinha[0] = 0;

    const std::string_view c1 = RandomItem(kCaracteristicas);
    const std::string_view c2 = RandomItem(kCaracteristicas);
    r.append("O ").append(NomeProduto).append(" é a escolha perfeita para quem busca qualidade e inovação. ");
    r.append(c1).append(" e ").append(c2).append(".");
    fechar();
    fechar();
    r.append("CARACTERÍSTICAS PRINCIPAIS:");
    fechar();
    const int qtdCaracteristicas = Random(3) + 3;
    for (int i = 0; i < qtdCaracteristicas; ++i) {
        r.append("- ").append(RandomItem(kCaracteristicas));
        fechar();
    }
    fechar();
    r.append("BENEFÍCIOS:");
    fechar();
    const int qtdBeneficios = Random(3) + 2;
    for (int i = 0; i < qtdBeneficios; ++i) {
        r.append("- ").append(RandomItem(kBeneficios));
        fechar();
    }
    fechar();
    r.append("INFORMAÇÕES ADICIONAIS:");
    fechar();
    r.append("- ").append(RandomItem(kGarantias));
    fechar();
    r.append("- Produto original com nota fiscal");
    fechar();
    fechar();
    r.append("Não perca a oportunidade de adquirir o ").append(NomeProduto);
    r.append(" e elevar sua experiência ao próximo nível!");
    fechar();

    if (TamanhoDescricao < 5) {
        const int64_t limite = std::max<int64_t>(0, static_cast<int64_t>(TamanhoDescricao) * 3);
        if (linhas > limite) r.resize(fimLinha[limite]);
    }
    return r;
}

std::string TFakeDataProdutos::CategoriaProduto() {
    GetInstance();
    return RandomItem(FCategoriasProdutos);
}

double TFakeDataProdutos::PrecoProduto(double ValorMinimo, double ValorMaximo) {
    if (Random(100) < 40 && kPrecosComuns[0] >= ValorMinimo && kPrecosComuns[9] <= ValorMaximo)
        return RandomItem(kPrecosComuns);
    double x = ValorMinimo + Random() * (ValorMaximo - ValorMinimo);
    if (Random(100) < 70) x = static_cast<double>(Trunc(x)) - 0.1 + 0.99;
    return RoundTo(x, -2);
}

int TFakeDataProdutos::DescontoProduto(int DescontoMaximo) {
    const int maximo = std::max(DescontoMaximo, 0);
    if (Random(100) < 60) {
        for (int i = static_cast<int>(std::size(kDescontosComuns)) - 1; i >= 0; --i)
            if (kDescontosComuns[i] <= maximo) return kDescontosComuns[i];
    }
    const int desconto = (Random(maximo / 5) + 1) * 5;
    return desconto > maximo ? maximo : desconto;
}

std::string TFakeDataProdutos::CodigoProduto() {
    std::string r;
    r.reserve(12);
    const int letras = Random(2) + 2;
    for (int i = 0; i < letras; ++i) r.push_back(Letra());
    r.push_back('-');
    r.append(IntToStr(Random(9000000) + 10000));
    return r;
}

int TFakeDataProdutos::PesoProduto(int PesoMinimo, int PesoMaximo) {
    if (PesoMinimo > PesoMaximo) std::swap(PesoMinimo, PesoMaximo);
    const int64_t w = SortearEntre(PesoMinimo, PesoMaximo);
    return static_cast<int>(w > 1000 ? w / 50 * 50 : w / 10 * 10);
}

std::string TFakeDataProdutos::DimensoesProduto() {
    const int comprimento = Random(96) + 5;
    const int largura = Random(46) + 5;
    const int altura = Random(49) + 2;
    std::string r;
    r.reserve(20);
    r.append(IntToStr(comprimento)).append(" x ").append(IntToStr(largura)).append(" x ");
    r.append(IntToStr(altura)).append(" cm");
    return r;
}

int TFakeDataProdutos::AvaliacaoProduto() {
    const int sorteio = Random(100) + 1;
    int soma = 0;
    for (int nota = 1; nota <= 5; ++nota) {
        soma += kProbabilidades[nota - 1];
        if (soma >= sorteio) return nota;
    }
    return 5;
}

std::string TFakeDataProdutos::ComentarioProduto(bool Positivo) {
    GetInstance();
    const int total = static_cast<int>(FComentariosProdutos.size());
    const int inicio = Positivo ? 0 : std::min(QtdComentariosPositivos, total);
    const int fim = Positivo ? std::min(QtdComentariosPositivos, total) : total;
    if (fim <= inicio) return "Produto atendeu às expectativas.";
    return FComentariosProdutos[static_cast<size_t>(inicio + Random(fim - inicio))];
}

int TFakeDataProdutos::EstoqueProduto(int EstoqueMinimo, int EstoqueMaximo) {
    if (EstoqueMinimo > EstoqueMaximo) std::swap(EstoqueMinimo, EstoqueMaximo);
    const int64_t minimo = EstoqueMinimo, maximo = EstoqueMaximo;
    const int64_t media = (minimo + maximo) / 4;
    const int64_t variacao = Round(static_cast<double>(maximo - minimo) * 0.5);
    const int64_t valor = media + SortearEntre(0, 2 * variacao) - variacao;
    return static_cast<int>(std::clamp(valor, minimo, maximo));
}

const TStringList& TFakeDataProdutos::GetComentarioList() {
    GetInstance();
    return FComentariosProdutos;
}

std::string TFakeDataProdutos::SKU(std::string_view Categoria) {
    std::string r;
    r.reserve(16);
    if (!Categoria.empty()) r = Utf8Copy(UpperCase(Categoria), 0, 5);
    else r.append(RandomItem(kCategorias));
    r.push_back('-');
    const int digitosProduto = Random(3) + 4;
    for (int i = 0; i < digitosProduto; ++i) r.push_back(Digito());
    r.push_back('-');
    const int digitosVariacao = Random(2) + 1;
    for (int i = 0; i < digitosVariacao; ++i) r.push_back(Digito());
    return r;
}

char TFakeDataProdutos::DigitoEAN13(std::string_view Doze) {
    int soma = 0;
    for (size_t i = 0; i < Doze.size(); ++i) soma += (Doze[i] - '0') * (i % 2 == 0 ? 1 : 3);
    return static_cast<char>('0' + (10 - soma % 10) % 10);
}

std::string TFakeDataProdutos::EAN13() {
    std::string r(Random(2) == 0 ? "789" : "790");
    r.reserve(13);
    while (r.size() < 12) r.push_back(Digito());
    r.push_back(DigitoEAN13(r));
    return r;
}

std::string TFakeDataProdutos::Marca() {
    GetInstance();
    return RandomItem(FMarcasProdutos);
}

std::string TFakeDataProdutos::Tamanho() { return std::string(RandomItem(kTamanhosProdutos)); }

std::string TFakeDataProdutos::UnidadeMedida() { return std::string(RandomItem(kUnidades)); }

TDateTime TFakeDataProdutos::DataFabricacao() { return Date() - 365 + Random(358); }

TDateTime TFakeDataProdutos::DataValidade() { return Date() + 30 + Random(730); }

// --------------------------------------------------------------- TFakeDataEcommerce

TFakeDataEcommerce::TFakeDataEcommerce() {
    Preencher(FStatusPedido, kStatusPedido);
    Preencher(FMetodosPagamento, kMetodosPagamento);
    Preencher(FStatusPagamento, kStatusPagamento);
}

TFakeDataEcommerce::~TFakeDataEcommerce() { Liberar(FStatusPedido, FMetodosPagamento, FStatusPagamento); }

std::string TFakeDataEcommerce::StatusPedido() {
    GetInstance();
    return RandomItem(FStatusPedido);
}

std::string TFakeDataEcommerce::StatusPagamento() {
    GetInstance();
    return RandomItem(FStatusPagamento);
}

std::string TFakeDataEcommerce::MetodoPagamento() {
    GetInstance();
    return RandomItem(FMetodosPagamento);
}

std::string TFakeDataEcommerce::CupomDesconto(std::string_view Prefixo) {
    std::string r = Prefixo.empty() ? std::string(RandomItem(kPrefixosCupom)) : UpperCase(Prefixo);
    r.reserve(r.size() + 8);
    for (int i = 0; i < 8; ++i) r.push_back(RandomItem(kAlfabetoCupom));
    return r;
}

std::string TFakeDataEcommerce::NumeroPedido() {
    std::string r = "#";
    r.reserve(11);
    r.append(Utf8Copy(IntToStr(YearOf(Date())), 2, 2));
    for (int i = 0; i < 8; ++i) r.push_back(Digito());
    return r;
}

std::string TFakeDataEcommerce::IDTransacao() {
    std::string r;
    r.reserve(36);
    for (int i = 0; i < 32; ++i) {
        if (i == 8 || i == 12 || i == 16 || i == 20) r.push_back('-');
        r.push_back(RandomItem(kHex));
    }
    return r;
}

}  // namespace tessarine
