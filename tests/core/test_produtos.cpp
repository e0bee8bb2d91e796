// Product and e-commerce generators and their catalog rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <map>
#include <set>

#include "core/catalog/Catalogo.h"
#include "core/generators/FakeDataGenerator.h"
#include "core/generators/dados/DadosProdutosEcomerce.h"
#include "support/Formas.h"
#include "support/LocalePtBR.h"

using namespace tessarine;
using namespace tessarine::teste;

namespace {

struct Produtos : teste::PtBRComSemente<20240612> {};

bool SoMaiusculas(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

int64_t Inteiro(std::string_view s) {
    int64_t n = INT64_MIN;
    if (!TryStrToInt(s, n)) ADD_FAILURE() << "não é inteiro: " << s;
    return n;
}

// "dd/mm/yyyy" back to a date value.
TDateTime LerData(const std::string& s) {
    EXPECT_EQ(s.size(), 10u) << s;
    if (s.size() != 10 || s[2] != '/' || s[5] != '/') return -1e9;
    return EncodeDate(std::stoi(s.substr(6)), std::stoi(s.substr(3, 2)), std::stoi(s.substr(0, 2)));
}

// Brand, blank, optional "Smartphone ", adjective, then a blank and a suffix or nothing:
// never a blank at the end.
bool NomeProdutoValido(std::string_view s, bool* smartphone = nullptr) {
    if (s.empty() || s.back() == ' ') return false;
    const size_t b1 = s.find(' ');
    if (b1 == std::string_view::npos || !Contem(TFakeDataProdutos::FMarcasProdutos, s.substr(0, b1))) return false;
    std::string_view resto = s.substr(b1 + 1);
    const bool temSmartphone = StartsWith(resto, "Smartphone ");
    if (temSmartphone) resto.remove_prefix(11);
    if (smartphone) *smartphone = temSmartphone;
    const size_t b2 = resto.find(' ');
    if (b2 == std::string_view::npos) return Contem(TFakeDataProdutos::FAdjetivosProdutos, resto);
    if (!Contem(TFakeDataProdutos::FAdjetivosProdutos, resto.substr(0, b2))) return false;
    const std::string_view sufixo = resto.substr(b2 + 1);
    static const std::set<std::string_view> kSufixos{"Pro", "Plus", "Max", "Ultra", "Lite", "Smart", "Premium"};
    if (kSufixos.count(sufixo)) return true;
    if (sufixo.size() == 1) return SoMaiusculas(sufixo);
    return sufixo.size() == 4 && SoDigitos(sufixo) && sufixo[0] != '0';
}

bool EAN13Valido(std::string_view s) {
    if (s.size() != 13 || !SoDigitos(s)) return false;
    if (s.substr(0, 3) != "789" && s.substr(0, 3) != "790") return false;
    int soma = 0;
    for (int i = 0; i < 13; ++i) soma += (s[static_cast<size_t>(i)] - '0') * (i % 2 == 0 ? 1 : 3);
    return soma % 10 == 0;
}

bool PrecoComum(double v) {
    const auto& k = dados::produtos::kPrecosComuns;
    return std::any_of(std::begin(k), std::end(k), [v](double c) { return c == v; });
}

// At most two decimals: the value times 100 is (within the double's precision) whole.
bool DuasCasas(double v) { return std::fabs(v * 100 - std::round(v * 100)) < 1e-6; }

bool SKUValido(std::string_view s) {
    static const std::set<std::string_view> kPrefixos(std::begin(dados::produtos::kCategorias),
                                                      std::end(dados::produtos::kCategorias));
    const size_t h1 = s.find('-'), h2 = s.rfind('-');
    if (h1 == std::string_view::npos || h1 == h2) return false;
    const auto produto = s.substr(h1 + 1, h2 - h1 - 1), variacao = s.substr(h2 + 1);
    return kPrefixos.count(s.substr(0, h1)) && SoDigitos(produto) && produto.size() >= 4 && produto.size() <= 6 &&
           SoDigitos(variacao) && variacao.size() <= 2;
}

using Verificador = std::function<void(const std::string&)>;

void VerificarCatalogo(std::string_view categoria, const std::vector<std::pair<std::string, Verificador>>& esperado) {
    const int numero = NumeroCategoria(categoria);
    ASSERT_GT(numero, 0);
    ASSERT_EQ(ItensMetodos(categoria).size(), esperado.size() + 1);
    for (size_t m = 0; m < esperado.size(); ++m) {
        SCOPED_TRACE(esperado[m].first);
        ASSERT_EQ(NumeroMetodo(numero, esperado[m].first), static_cast<int>(m + 1));
        for (int i = 0; i < 300; ++i) {
            const std::string v = GerarValorMetodo(numero, static_cast<int>(m + 1));
            ASSERT_FALSE(StartsWith(v, "Erro: ")) << v;
            esperado[m].second(v);
            if (::testing::Test::HasFailure()) FAIL() << "valor: " << v;
        }
    }
}

}  // namespace

TEST_F(Produtos, ListasNaOrdemDeclarada) {
    TFakeDataProdutos::ReleaseInstance();
    TFakeDataEcommerce::ReleaseInstance();
    // The first operation creates the instance and fills every list.
    TFakeDataProdutos::CategoriaProduto();
    TFakeDataEcommerce::NumeroPedido();
    TFakeDataEcommerce::StatusPedido();
    const auto& p = TFakeDataProdutos::FCategoriasProdutos;
    ASSERT_EQ(p.size(), 25u);
    EXPECT_EQ(p.front(), "Eletrônicos");
    EXPECT_EQ(p[6], "Cama, Mesa e Banho");
    EXPECT_EQ(p.back(), "Pet Shop");
    ASSERT_EQ(TFakeDataProdutos::FMarcasProdutos.size(), 20u);
    EXPECT_EQ(TFakeDataProdutos::FMarcasProdutos.back(), "PurePet");
    ASSERT_EQ(TFakeDataProdutos::FAdjetivosProdutos.size(), 20u);
    EXPECT_EQ(TFakeDataProdutos::FAdjetivosProdutos[1], "Avançado");
    const auto& c = TFakeDataProdutos::GetComentarioList();
    EXPECT_EQ(&c, &TFakeDataProdutos::FComentariosProdutos);
    ASSERT_EQ(c.size(), 27u);
    EXPECT_EQ(c[13], "Gostei demais. Perfeito!");
    EXPECT_EQ(c[14], "Já é minha terceira compra deste produto. Perfeito!");
    EXPECT_EQ(c[15], "Não atendeu minhas expectativas, qualidade inferior.");
    EXPECT_EQ(TFakeDataEcommerce::FStatusPedido.size(), 10u);
    EXPECT_EQ(TFakeDataEcommerce::FMetodosPagamento.size(), 12u);
    EXPECT_EQ(TFakeDataEcommerce::FMetodosPagamento[0], "Cartão de Crédito");
    EXPECT_EQ(TFakeDataEcommerce::FStatusPagamento.size(), 10u);
    EXPECT_EQ(TFakeDataEcommerce::FStatusPagamento.back(), "Falha no Processamento");
}

TEST_F(Produtos, CatalogoProdutos) {
    ASSERT_EQ(NumeroCategoria("Produtos"), 12);
    const TDateTime hoje = Date();
    std::map<std::string, int> unidades;
    VerificarCatalogo(
        "Produtos",
        {
            {"GerarNomeProduto", [](const std::string& v) { EXPECT_TRUE(NomeProdutoValido(v)); }},
            {"GerarDescricaoProduto",
             [](const std::string& v) {
                 const auto l = LinhasCRLF(v);
                 ASSERT_EQ(l.size(), 6u);
                 const std::string inicio = "O ", meio = " é a escolha perfeita para quem busca qualidade e inovação. ";
                 const size_t p = l[0].find(meio);
                 ASSERT_NE(p, std::string::npos);
                 EXPECT_TRUE(StartsWith(l[0], inicio) && NomeProdutoValido(l[0].substr(2, p - 2))) << l[0];
                 EXPECT_EQ(l[1], "");
                 EXPECT_EQ(l[2], "CARACTERÍSTICAS PRINCIPAIS:");
                 for (int i = 3; i < 6; ++i) EXPECT_TRUE(StartsWith(l[static_cast<size_t>(i)], "- "));
             }},
            {"GerarCategoriaProduto",
             [](const std::string& v) { EXPECT_TRUE(Contem(TFakeDataProdutos::FCategoriasProdutos, v)); }},
            {"GerarPrecoProduto",
             [](const std::string& v) {
                 double x = 0;
                 ASSERT_TRUE(TryStrToFloat(v, x));
                 EXPECT_TRUE(PrecoComum(x) || (x >= 10 && x <= 2000));
                 EXPECT_TRUE(DuasCasas(x));
                 EXPECT_EQ(v.find('.'), std::string::npos);
             }},
            {"GerarDescontoProduto",
             [](const std::string& v) {
                 ASSERT_TRUE(EndsWith(v, "%"));
                 const auto n = Inteiro(std::string_view(v).substr(0, v.size() - 1));
                 EXPECT_TRUE(n >= 5 && n <= 50 && n % 5 == 0);
             }},
            {"GerarCodigoProduto",
             [](const std::string& v) {
                 const size_t h = v.find('-');
                 ASSERT_TRUE(h == 2 || h == 3) << v;
                 EXPECT_TRUE(SoMaiusculas(v.substr(0, h)));
                 const std::string numero = v.substr(h + 1);
                 EXPECT_TRUE(SoDigitos(numero) && numero[0] != '0');
                 const auto n = Inteiro(numero);
                 EXPECT_TRUE(n >= 10000 && n <= 9009999);
             }},
            {"GerarPesoProduto",
             [](const std::string& v) {
                 ASSERT_TRUE(EndsWith(v, "g") && !EndsWith(v, " g"));
                 const auto n = Inteiro(std::string_view(v).substr(0, v.size() - 1));
                 EXPECT_TRUE(n >= 100 && n <= 10000);
                 EXPECT_EQ(n % (n > 1000 ? 50 : 10), 0);
             }},
            {"GerarDimensoesProduto",
             [](const std::string& v) {
                 int c = 0, l = 0, a = 0;
                 char resto[8] = {};
                 ASSERT_EQ(std::sscanf(v.c_str(), "%d x %d x %d %7s", &c, &l, &a, resto), 4);
                 EXPECT_STREQ(resto, "cm");
                 EXPECT_TRUE(c >= 5 && c <= 100 && l >= 5 && l <= 50 && a >= 2 && a <= 50);
                 EXPECT_EQ(v, IntToStr(c) + " x " + IntToStr(l) + " x " + IntToStr(a) + " cm");
             }},
            {"GerarAvaliacaoProduto",
             [](const std::string& v) {
                 ASSERT_EQ(v.size(), 10u);
                 EXPECT_TRUE(v[0] >= '1' && v[0] <= '5');
                 EXPECT_EQ(v.substr(1), " estrelas");
             }},
            {"GerarComentarioProduto",
             [](const std::string& v) {
                 const auto& l = TFakeDataProdutos::FComentariosProdutos;
                 EXPECT_NE(std::find(l.begin(), l.begin() + 14, v), l.begin() + 14);
             }},
            {"GerarEstoqueProduto",
             [](const std::string& v) {
                 const auto n = Inteiro(v);
                 EXPECT_TRUE(n >= 0 && n <= 375);
             }},
            {"GerarSKU", [](const std::string& v) { EXPECT_TRUE(SKUValido(v)); }},
            {"GerarEAN13", [](const std::string& v) { EXPECT_TRUE(EAN13Valido(v)); }},
            {"GerarMarca",
             [](const std::string& v) { EXPECT_TRUE(Contem(TFakeDataProdutos::FMarcasProdutos, v)); }},
            {"GerarTamanho",
             [](const std::string& v) {
                 static const std::set<std::string> k{"PP", "P", "M", "G", "GG", "XG", "XXG", "XXXG", "Único"};
                 EXPECT_TRUE(k.count(v));
             }},
            {"GerarUnidadeMedida",
             [&unidades](const std::string& v) {
                 static const std::set<std::string> k{"un", "kg", "g", "mg", "ml", "l", "cm", "m", "m\xC2\xB2", "m\xC2\xB3"};
                 EXPECT_TRUE(k.count(v));
                 ++unidades[v];
             }},
            {"GerarDataFabricacao",
             [hoje](const std::string& v) {
                 const TDateTime d = LerData(v);
                 EXPECT_TRUE(d >= hoje - 364 && d <= hoje);
             }},
            {"GerarDataValidade",
             [hoje](const std::string& v) {
                 const TDateTime d = LerData(v);
                 EXPECT_TRUE(d >= hoje + 30 && d <= hoje + 759);
             }},
        });
    EXPECT_EQ(unidades.size(), 10u);  // "m²" and "m³" come out as UTF-8 too
}

TEST_F(Produtos, CatalogoEcommerce) {
    ASSERT_EQ(NumeroCategoria("Ecommerce"), 3);
    VerificarCatalogo(
        "Ecommerce",
        {
            {"GerarProduto", [](const std::string& v) { EXPECT_TRUE(NomeProdutoValido(v)); }},
            {"GerarCategoriaProduto",
             [](const std::string& v) { EXPECT_TRUE(Contem(TFakeDataProdutos::FCategoriasProdutos, v)); }},
            {"GerarPreco",
             [](const std::string& v) {
                 double x = 0;
                 ASSERT_TRUE(TryStrToFloat(v, x));
                 EXPECT_TRUE(PrecoComum(x) || (x >= 10 && x <= 2000));
             }},
            {"GerarSKU", [](const std::string& v) { EXPECT_TRUE(SKUValido(v)); }},
            {"GerarDescricao",
             [](const std::string& v) {
                 const auto l = LinhasCRLF(v);
                 ASSERT_EQ(l.size(), 6u);
                 EXPECT_TRUE(StartsWith(l[0], "O Produto é a escolha perfeita para quem busca qualidade e inovação. "));
                 EXPECT_EQ(l[2], "CARACTERÍSTICAS PRINCIPAIS:");
             }},
            {"GerarAvaliacao",
             [](const std::string& v) { EXPECT_TRUE(v.size() == 1 && v[0] >= '1' && v[0] <= '5'); }},
            {"GerarFormaPagamento",
             [](const std::string& v) { EXPECT_TRUE(Contem(TFakeDataEcommerce::FMetodosPagamento, v)); }},
            {"GerarStatusPedido",
             [](const std::string& v) { EXPECT_TRUE(Contem(TFakeDataEcommerce::FStatusPedido, v)); }},
        });
}

TEST_F(Produtos, DigitoEAN13) {
    struct Caso {
        std::string_view doze;
        char digito;
    };
    for (const Caso& c : {Caso{"789123456789", '5'}, Caso{"400638133393", '1'}, Caso{"590123412345", '7'},
                          Caso{"789000000000", '0'}, Caso{"000000000000", '0'}})
        EXPECT_EQ(TFakeDataProdutos::DigitoEAN13(c.doze), c.digito) << c.doze;
    std::set<std::string> prefixos;
    for (int i = 0; i < 500; ++i) {
        const std::string e = TFakeDataProdutos::EAN13();
        ASSERT_TRUE(EAN13Valido(e)) << e;
        EXPECT_EQ(e.back(), TFakeDataProdutos::DigitoEAN13(std::string_view(e).substr(0, 12)));
        prefixos.insert(e.substr(0, 3));
    }
    EXPECT_EQ(prefixos.size(), 2u);
}

TEST_F(Produtos, NomeProdutoPorCategoria) {
    int semSufixo = 0;
    for (int i = 0; i < 400; ++i) {
        bool smartphone = false;
        const std::string celular = TFakeDataProdutos::NomeProduto("Celulares");
        EXPECT_TRUE(NomeProdutoValido(celular, &smartphone) && smartphone) << celular;
        for (std::string_view outra : {"Livros", "Categoria inexistente", "celulares", ""}) {
            const std::string nome = TFakeDataProdutos::NomeProduto(outra);
            EXPECT_TRUE(NomeProdutoValido(nome, &smartphone)) << nome;
            if (!outra.empty()) {
                EXPECT_FALSE(smartphone) << nome;
            }
            EXPECT_FALSE(EndsWith(nome, " ")) << nome;
            EXPECT_EQ(nome.find("  "), std::string::npos) << nome;
            const auto palavras = std::count(nome.begin(), nome.end(), ' ') + 1;
            if (palavras == (smartphone ? 3 : 2)) ++semSufixo;
        }
    }
    EXPECT_GT(semSufixo, 0);  // the empty suffix ends the name at the adjective
}

TEST_F(Produtos, DescricaoEstruturaCompletaECorte) {
    const std::string nome = "TechPro Slim Max";
    for (int i = 0; i < 200; ++i) {
        const auto l = LinhasCRLF(TFakeDataProdutos::DescricaoProduto(nome, 5));
        ASSERT_GE(l.size(), 16u);
        ASSERT_LE(l.size(), 20u);
        EXPECT_TRUE(StartsWith(l[0], "O TechPro Slim Max é a escolha perfeita")) << l[0];
        EXPECT_TRUE(EndsWith(l[0], "."));
        EXPECT_EQ(l[1], "");
        EXPECT_EQ(l[2], "CARACTERÍSTICAS PRINCIPAIS:");
        size_t k = 3;
        while (k < l.size() && StartsWith(l[k], "- ")) ++k;
        EXPECT_TRUE(k - 3 >= 3 && k - 3 <= 5);
        ASSERT_EQ(l[k], "");
        EXPECT_EQ(l[k + 1], "BENEFÍCIOS:");
        const size_t b = k + 2;
        k = b;
        while (k < l.size() && StartsWith(l[k], "- ")) ++k;
        EXPECT_TRUE(k - b >= 2 && k - b <= 4);
        ASSERT_EQ(l.size(), k + 6);
        EXPECT_EQ(l[k], "");
        EXPECT_EQ(l[k + 1], "INFORMAÇÕES ADICIONAIS:");
        EXPECT_TRUE(StartsWith(l[k + 2], "- Garantia") || StartsWith(l[k + 2], "- Produto com") ||
                    StartsWith(l[k + 2], "- Atendimento"));
        EXPECT_EQ(l[k + 3], "- Produto original com nota fiscal");
        EXPECT_EQ(l[k + 4], "");
        EXPECT_EQ(l[k + 5],
                  "Não perca a oportunidade de adquirir o TechPro Slim Max e elevar sua experiência ao próximo nível!");
    }
    for (int tamanho : {0, -1, INT_MIN}) EXPECT_EQ(TFakeDataProdutos::DescricaoProduto(nome, tamanho), "");
    EXPECT_EQ(LinhasCRLF(TFakeDataProdutos::DescricaoProduto(nome, 1)).size(), 3u);
    EXPECT_EQ(LinhasCRLF(TFakeDataProdutos::DescricaoProduto(nome, 2)).size(), 6u);
    for (int i = 0; i < 50; ++i) {
        const auto l = LinhasCRLF(TFakeDataProdutos::DescricaoProduto(nome, 4));
        EXPECT_EQ(l.size(), 12u);  // 16 to 20 lines cut to 12
        EXPECT_GE(LinhasCRLF(TFakeDataProdutos::DescricaoProduto(nome, INT_MAX)).size(), 16u);
    }
}

TEST_F(Produtos, PrecoComunsECentavos) {
    int comuns = 0, oitentaENove = 0, outros = 0;
    for (int i = 0; i < 4000; ++i) {
        const double p = TFakeDataProdutos::PrecoProduto(10.0, 2000.0);
        ASSERT_TRUE(DuasCasas(p)) << p;
        if (PrecoComum(p)) {
            ++comuns;
            continue;
        }
        ASSERT_TRUE(p >= 10 && p <= 2000) << p;
        ++outros;
        if (std::lround(p * 100) % 100 == 89) ++oitentaENove;
    }
    EXPECT_NEAR(comuns / 4000.0, 0.40, 0.04);
    EXPECT_NEAR(static_cast<double>(oitentaENove) / outros, 0.70, 0.05);

    int comunsForaDaTabela = 0;
    for (int i = 0; i < 4000; ++i) {
        const double p = TFakeDataProdutos::PrecoProduto(50.0, 500.0);
        ASSERT_TRUE(p >= 50 && p <= 500.89) << p;
        comunsForaDaTabela += PrecoComum(p);
    }
    // 19.9 lies below 50, so the table is never used; a random value may still hit one.
    EXPECT_LT(comunsForaDaTabela, 10);
}

TEST_F(Produtos, DescontoMaximoAplicado) {
    std::map<int, int> de50, de25;
    for (int i = 0; i < 3000; ++i) {
        ++de50[TFakeDataProdutos::DescontoProduto(50)];
        ++de25[TFakeDataProdutos::DescontoProduto(25)];
        EXPECT_EQ(TFakeDataProdutos::DescontoProduto(3), 3);
        EXPECT_EQ(TFakeDataProdutos::DescontoProduto(0), 0);
        EXPECT_EQ(TFakeDataProdutos::DescontoProduto(-10), 0);
    }
    EXPECT_GE(de50[50], 3000 * 0.6);
    EXPECT_GE(de25[20], 3000 * 0.6);
    for (const auto& [d, n] : de25) EXPECT_TRUE(d % 5 == 0 && d >= 5 && d <= 25) << d;
    EXPECT_EQ(de25.size(), 5u);
}

TEST_F(Produtos, PesoEstoqueEFaixas) {
    std::set<int> pesos;
    for (int i = 0; i < 2000; ++i) {
        const int w = TFakeDataProdutos::PesoProduto(100, 10000);
        ASSERT_TRUE(w >= 100 && w <= 10000 && w % (w > 1000 ? 50 : 10) == 0) << w;
        pesos.insert(w);
        const int invertido = TFakeDataProdutos::PesoProduto(500, 100);
        ASSERT_TRUE(invertido >= 100 && invertido <= 500 && invertido % 10 == 0) << invertido;
        const int extremo = TFakeDataProdutos::PesoProduto(INT_MIN, INT_MAX);
        ASSERT_EQ(extremo % (extremo > 1000 ? 50 : 10), 0);
    }
    EXPECT_EQ(TFakeDataProdutos::PesoProduto(105, 105), 100);  // rounded down below the minimum
    EXPECT_EQ(TFakeDataProdutos::PesoProduto(1049, 1049), 1000);

    int zeros = 0;
    for (int i = 0; i < 4000; ++i) {
        const int e = TFakeDataProdutos::EstoqueProduto(0, 500);
        ASSERT_TRUE(e >= 0 && e <= 375) << e;
        zeros += e == 0;
        const int inv = TFakeDataProdutos::EstoqueProduto(500, 0);
        ASSERT_TRUE(inv >= 0 && inv <= 375) << inv;
        const int ext = TFakeDataProdutos::EstoqueProduto(INT_MIN, INT_MAX);
        (void)ext;  // any int is inside this range; it must simply not overflow
        const int fixo = TFakeDataProdutos::EstoqueProduto(40, 40);
        ASSERT_EQ(fixo, 40);  // a quarter of the sum is 20, raised to the minimum
    }
    EXPECT_NEAR(zeros / 4000.0, 0.25, 0.03);
}

TEST_F(Produtos, AvaliacaoPonderada) {
    int contagem[6] = {};
    for (int i = 0; i < 20000; ++i) {
        const int a = TFakeDataProdutos::AvaliacaoProduto();
        ASSERT_TRUE(a >= 1 && a <= 5);
        ++contagem[a];
    }
    const double esperado[6] = {0, 0.05, 0.05, 0.10, 0.30, 0.50};
    for (int a = 1; a <= 5; ++a) EXPECT_NEAR(contagem[a] / 20000.0, esperado[a], 0.015) << a;
}

TEST_F(Produtos, ComentariosPorSinal) {
    const auto& l = TFakeDataProdutos::GetComentarioList();
    std::set<std::string> negativos;
    for (int i = 0; i < 1000; ++i) {
        const std::string n = TFakeDataProdutos::ComentarioProduto(false);
        ASSERT_NE(std::find(l.begin() + 14, l.end(), n), l.end()) << n;
        negativos.insert(n);
    }
    EXPECT_EQ(negativos.size(), 13u);
}

TEST_F(Produtos, SKUComCategoriaInformada) {
    struct Caso {
        std::string_view categoria, prefixo;
    };
    for (const Caso& c : {Caso{"Eletrônicos", "ELETR"}, Caso{"Móveis", "MóVEI"}, Caso{"tv", "TV"},
                          Caso{"Calçados", "CALçA"}}) {
        const std::string s = TFakeDataProdutos::SKU(c.categoria);
        EXPECT_TRUE(StartsWith(s, std::string(c.prefixo) + "-")) << s;
        const std::string resto = s.substr(c.prefixo.size() + 1);
        const size_t h = resto.find('-');
        ASSERT_NE(h, std::string::npos) << s;
        EXPECT_TRUE(h >= 4 && h <= 6 && SoDigitos(resto.substr(0, h)));
        EXPECT_TRUE(resto.size() - h - 1 >= 1 && resto.size() - h - 1 <= 2 && SoDigitos(resto.substr(h + 1)));
    }
}

TEST_F(Produtos, OperacoesForaDoCatalogo) {
    const TDateTime hoje = Date();
    std::set<double> fabricacao;
    for (int i = 0; i < 3000; ++i) {
        const TDateTime f = TFakeDataProdutos::DataFabricacao();
        ASSERT_TRUE(f >= hoje - 365 && f <= hoje - 8 && f == std::trunc(f)) << f - hoje;
        fabricacao.insert(f);
        const TDateTime v = TFakeDataProdutos::DataValidade();
        ASSERT_TRUE(v >= hoje + 30 && v <= hoje + 759 && v == std::trunc(v)) << v - hoje;
        ASSERT_TRUE(Contem(TFakeDataProdutos::FMarcasProdutos, TFakeDataProdutos::Marca()));
    }
    EXPECT_EQ(*fabricacao.begin(), hoje - 365);
    EXPECT_EQ(*fabricacao.rbegin(), hoje - 8);
}

TEST_F(Produtos, EcommerceCodigos) {
    const std::string alfabeto = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    const std::string ano = IntToStr(YearOf(Date())).substr(2, 2);
    std::set<std::string> prefixos;
    for (int i = 0; i < 500; ++i) {
        const std::string c = TFakeDataEcommerce::CupomDesconto("promo");
        ASSERT_EQ(c.size(), 13u);
        EXPECT_EQ(c.substr(0, 5), "PROMO");
        for (char ch : c.substr(5)) ASSERT_NE(alfabeto.find(ch), std::string::npos) << c;

        const std::string s = TFakeDataEcommerce::CupomDesconto("");
        ASSERT_GE(s.size(), 11u);
        prefixos.insert(s.substr(0, s.size() - 8));

        const std::string p = TFakeDataEcommerce::NumeroPedido();
        ASSERT_EQ(p.size(), 11u);
        EXPECT_EQ(p.substr(0, 3), "#" + ano);
        EXPECT_TRUE(SoDigitos(p.substr(1)));

        const std::string t = TFakeDataEcommerce::IDTransacao();
        ASSERT_EQ(t.size(), 36u);
        for (size_t k = 0; k < t.size(); ++k) {
            if (k == 8 || k == 13 || k == 18 || k == 23) ASSERT_EQ(t[k], '-') << t;
            else ASSERT_TRUE(std::isdigit(static_cast<unsigned char>(t[k])) || (t[k] >= 'a' && t[k] <= 'f')) << t;
        }
        ASSERT_TRUE(Contem(TFakeDataEcommerce::FStatusPagamento, TFakeDataEcommerce::StatusPagamento()));
    }
    EXPECT_EQ(prefixos, (std::set<std::string>{"PROMO", "DESC", "SAVE", "SALE", "OFF"}));
    const std::string acentuado = TFakeDataEcommerce::CupomDesconto("ação");
    EXPECT_EQ(acentuado.substr(0, acentuado.size() - 8), "AçãO");  // ASCII letters only
}
