// People generators: name, phone and e-mail shapes, birth-date bounds, weighted picks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <set>

#include "core/catalog/Catalogo.h"
#include "core/generators/FakeDataPessoas.h"
#include "core/generators/dados/DadosDDD.h"
#include "support/Formas.h"

using namespace tessarine;
using namespace tessarine::teste;

namespace {

int Palavras(const std::string& s) { return static_cast<int>(std::count(s.begin(), s.end(), ' ')) + 1; }

}  // namespace

TEST(Pessoas, ListsInOrder) {
    TFakeDataPessoas::GetInstance();
    const auto& m = TFakeDataPessoas::FNomesMasculinos;
    const auto& f = TFakeDataPessoas::FNomesFemininos;
    const auto& s = TFakeDataPessoas::FSobrenomes;
    ASSERT_EQ(m.size(), 20u);
    ASSERT_EQ(f.size(), 20u);
    ASSERT_EQ(s.size(), 20u);
    EXPECT_EQ(m.front(), "João");
    EXPECT_EQ(m.back(), "Sebastião");
    EXPECT_EQ(f[7], "Patricia");
    EXPECT_EQ(s[12], "Araújo");
}

TEST(Pessoas, PhoneForms) {
    SetRandomSeed(11);
    for (int i = 0; i < 500; ++i) {
        const std::string t = TFakeDataPessoas::Telefone(false);
        ASSERT_EQ(t.size(), 10u);
        ASSERT_TRUE(SoDigitos(t));
        ASSERT_GE(t[2], '2');
        ASSERT_LE(t[2], '5');
        ASSERT_GE(t[0], '1');

        const std::string c = TFakeDataPessoas::Celular(false);
        ASSERT_EQ(c.size(), 11u);
        ASSERT_TRUE(SoDigitos(c));
        ASSERT_EQ(c[2], '9');

        const std::string tf = TFakeDataPessoas::Telefone(true);  // (NN) NNNN-NNNN
        ASSERT_EQ(tf.size(), 14u) << tf;
        ASSERT_TRUE(tf[0] == '(' && tf[3] == ')' && tf[4] == ' ' && tf[9] == '-') << tf;
        ASSERT_TRUE(SoDigitos(tf.substr(1, 2) + tf.substr(5, 4) + tf.substr(10)));

        const std::string cf = TFakeDataPessoas::Celular(true);  // (NN) 9NNNN-NNNN
        ASSERT_EQ(cf.size(), 15u) << cf;
        ASSERT_TRUE(cf[0] == '(' && cf[3] == ')' && cf[4] == ' ' && cf[5] == '9' && cf[10] == '-') << cf;
        ASSERT_TRUE(SoDigitos(cf.substr(1, 2) + cf.substr(5, 5) + cf.substr(11)));
    }
}

TEST(Pessoas, AreaCodesAreTheOnesInUse) {
    // The 67 codes of the numbering plan; (23), (29), (90) and the like do not exist.
    std::set<std::string> emUso;
    for (const auto& d : dados::kDDDs) emUso.insert(std::string(d.Codigo));
    ASSERT_EQ(emUso.size(), 67u);
    for (const char* inexistente : {"10", "20", "23", "25", "26", "29", "30", "36", "39", "40", "50", "52", "56",
                                    "57", "58", "59", "60", "70", "72", "76", "78", "80", "90"})
        EXPECT_EQ(emUso.count(inexistente), 0u) << inexistente;

    SetRandomSeed(12);
    std::set<std::string> vistos;
    for (int i = 0; i < 3000; ++i) {
        for (const std::string& numero : {TFakeDataPessoas::Telefone(false), TFakeDataPessoas::Celular(false),
                                          TFakeDataPessoas::Telefone(true).substr(1), TFakeDataPessoas::Celular(true).substr(1)}) {
            const std::string ddd = numero.substr(0, 2);
            ASSERT_EQ(emUso.count(ddd), 1u) << numero;
            vistos.insert(ddd);
        }
    }
    EXPECT_EQ(vistos, emUso);  // every code in use is drawn
}

TEST(Pessoas, NamesHaveTwoOrThreeWords) {
    std::set<int> contagens;
    for (int i = 0; i < 300; ++i) {
        const int n = Palavras(TFakeDataPessoas::NomeCompleto(i % 2 == 0));
        ASSERT_TRUE(n == 2 || n == 3);
        contagens.insert(n);
    }
    EXPECT_EQ(contagens.size(), 2u);
}

TEST(Pessoas, EmailFolding) {
    struct Caso {
        const char* nome;
        const char* inicio;
    };
    for (const Caso c : {Caso{"Sebastião", "sebastiao"}, Caso{"Maria Júlia", "maria.julia"},
                         Caso{"ANTÔNIO Conceição", "antonio.conceicao"}, Caso{"Zoë", "zoë"}}) {
        for (int i = 0; i < 50; ++i) {
            const std::string e = TFakeDataPessoas::Email(c.nome);
            ASSERT_EQ(e.rfind(c.inicio, 0), 0u) << e;
            const size_t arroba = e.find('@');
            ASSERT_NE(arroba, std::string::npos);
            const std::string resto = e.substr(std::string(c.inicio).size(), arroba - std::string(c.inicio).size());
            ASSERT_TRUE(resto.empty() || (SoDigitos(resto) && resto.size() <= 3)) << e;
            const std::string dominio = e.substr(arroba + 1);
            ASSERT_TRUE(dominio.size() > 4 && (dominio.ends_with(".com") || dominio.ends_with(".com.br"))) << e;
        }
    }
    for (int i = 0; i < 50; ++i) {
        const std::string e = TFakeDataPessoas::Email("");
        const std::string local = e.substr(0, e.find('@'));
        ASSERT_TRUE(local.empty() || SoDigitos(local)) << e;
    }
}

TEST(Pessoas, ProfileForms) {
    for (int i = 0; i < 200; ++i) {
        const std::string l = TFakeDataPessoas::PerfilRedeSocial("Júlia", "LinkedIn");
        ASSERT_NE(l.find("/in/julia"), std::string::npos) << l;
        const std::string x = TFakeDataPessoas::PerfilRedeSocial("Ana Lima", "X");
        ASSERT_EQ(x.rfind("@analima", 0), 0u) << x;
        const std::string o = TFakeDataPessoas::PerfilRedeSocial("Ana", "");
        ASSERT_EQ(o.rfind("@ana", 0), 0u) << o;
        const std::string fb = TFakeDataPessoas::PerfilRedeSocial("Ana", "facebook");
        ASSERT_NE(fb.find("/ana"), std::string::npos) << fb;
        ASSERT_EQ(fb.find('@'), std::string::npos);
    }
}

TEST(Pessoas, BirthDateBounds) {
    const TDateTime hoje = Date();
    struct Caso {
        int minima, maxima;
        double maisAntiga, maisRecente;
    };
    for (const Caso c : {Caso{18, 80, 29564, 6570}, Caso{30, 30, 11314, 10950}, Caso{0, 30, 11314, 0},
                         Caso{31, 30, 11679, 11315}}) {
        for (int i = 0; i < 500; ++i) {
            const TDateTime d = TFakeDataPessoas::DataNascimento(c.minima, c.maxima);
            ASSERT_EQ(d, std::trunc(d));
            ASSERT_GE(d, hoje - c.maisAntiga);
            ASSERT_LE(d, hoje - c.maisRecente);
        }
    }
}

TEST(Pessoas, WeightedPicksFollowTheirWeights) {
    SetRandomSeed(5);
    std::map<std::string, int> civil, escola;
    const int n = 20000;
    for (int i = 0; i < n; ++i) {
        ++civil[TFakeDataPessoas::EstadoCivil()];
        ++escola[TFakeDataPessoas::Escolaridade()];
    }
    EXPECT_EQ(civil.size(), 5u);
    EXPECT_NEAR(civil["Solteiro(a)"] / double(n), 0.40, 0.02);
    EXPECT_NEAR(civil["Viúvo(a)"] / double(n), 0.05, 0.01);
    EXPECT_NEAR(civil["União Estável"] / double(n), 0.10, 0.015);
    EXPECT_EQ(escola.size(), 7u);
    EXPECT_NEAR(escola["Ensino Médio Completo"] / double(n), 0.30, 0.02);
    EXPECT_NEAR(escola["Pós-graduação"] / double(n), 0.10, 0.015);
}

TEST(Pessoas, CatalogRows) {
    SetFormatSettings(TFormatSettings::PtBR());
    for (int i = 0; i < 100; ++i) {
        const std::string nasc = GerarValorMetodo(11, 5);
        ASSERT_EQ(nasc.size(), 10u);
        ASSERT_TRUE(nasc[2] == '/' && nasc[5] == '/') << nasc;
        ASSERT_EQ(Palavras(GerarValorMetodo(11, 1)), 1);
        ASSERT_NE(GerarValorMetodo(11, 8).find('@'), std::string::npos);
        ASSERT_EQ(GerarValorMetodo(11, 10)[0], '@');
        ASSERT_EQ(GerarValorMetodo(11, 3).size(), 15u);
        ASSERT_EQ(GerarValorMetodo(11, 4).size(), 14u);
    }
}
