// Event generators: word lists, value shapes, ranges, draw rules and the catalog rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalog/Catalogo.h"
#include "core/generators/FakeDataGenerator.h"
#include "core/generators/dados/DadosEventos.h"
#include "support/Formas.h"
#include "support/LocalePtBR.h"

using namespace tessarine;
using namespace tessarine::teste;
using namespace tessarine::dados::eventos;

namespace {

using Ev = TFakeDataEventos;

struct Eventos : teste::PtBRComSemente<20240608> {
    void SetUp() override {
        PtBRComSemente::SetUp();
        Ev::GetInstance();
    }
};

// Splits s as "<entry of lista><rest>", trying the longest entry first.
bool SepararPrefixo(const TStringList& lista, std::string_view s, std::string_view& resto) {
    size_t melhor = std::string_view::npos;
    for (const auto& e : lista)
        if (StartsWith(s, e) && (melhor == std::string_view::npos || e.size() > melhor)) melhor = e.size();
    if (melhor == std::string_view::npos) return false;
    resto = s.substr(melhor);
    return true;
}

bool TituloValido(std::string_view s) {
    std::string_view resto;
    if (!SepararPrefixo(Ev::FTitulosEventos, s, resto)) return false;
    if (resto.empty() || resto == " Especial") return true;
    if (resto.size() == 5 && resto[0] == ' ' && resto.substr(1) == IntToStr(YearOf(Date()))) return true;
    if (StartsWith(resto, " - Edição ")) return InteiroEntre(resto.substr(std::string_view(" - Edição ").size()), 1, 10);
    if (StartsWith(resto, " - Fase ")) return InteiroEntre(resto.substr(8), 1, 3);
    if (StartsWith(resto, " (Módulo ") && EndsWith(resto, ")")) {
        const size_t ini = std::string_view(" (Módulo ").size();
        return InteiroEntre(resto.substr(ini, resto.size() - ini - 1), 1, 5);
    }
    return false;
}

bool LocalValido(std::string_view s) {
    std::string_view resto;
    return SepararPrefixo(Ev::FLocaisEventos, s, resto) && (resto.empty() || Contem(kComplementos, resto));
}

bool TipoValido(std::string_view s) {
    if (StartsWith(s, "Mini ") || StartsWith(s, "Mega ")) return Contem(Ev::FTiposEventos, s.substr(5));
    for (std::string_view suf : {" Internacional", " Corporativo", " Educacional"})
        if (EndsWith(s, suf) && Contem(Ev::FTiposEventos, s.substr(0, s.size() - suf.size()))) return true;
    return Contem(Ev::FTiposEventos, s);
}

bool SalaValida(std::string_view s) {
    for (std::string_view tipo : kTiposSala)
        if (EndsWith(s, tipo)) {
            s = s.substr(0, s.size() - tipo.size());
            break;
        }
    if (s.size() == 5) {
        if (s[0] < 'A' || s[0] > 'Z' || s[1] != '-') return false;
        s = s.substr(2);
    }
    return s.size() == 3 && SoDigitos(s) && s != "000";
}

bool CodReservaValido(std::string_view s) {
    auto letras = [](std::string_view p) {
        return std::all_of(p.begin(), p.end(), [](char c) { return c >= 'A' && c <= 'Z' && c != 'I' && c != 'O'; });
    };
    if (s.size() == 11 && s[3] == '-' && s[7] == '-')
        return letras(s.substr(0, 3)) && SoDigitos(s.substr(4, 3)) && letras(s.substr(8, 3));
    if (s.size() == 10 && s[2] == '-' && s[7] == '-')
        return letras(s.substr(0, 2)) && SoDigitos(s.substr(3, 4)) && letras(s.substr(8, 2));
    if (s.size() == 8 && s[4] == '-') return letras(s.substr(0, 4)) && SoDigitos(s.substr(5, 3));
    return false;
}

bool PeriodicidadeValida(std::string_view s) {
    for (auto p : kPeriodicidades) {
        if (!StartsWith(s, p)) continue;
        const std::string_view resto = s.substr(p.size());
        if (resto.empty()) return true;
        if (p == "Semanal") return Contem(kDiasSemana, resto);
        return StartsWith(resto, " (Dia ") && EndsWith(resto, ")") &&
               InteiroEntre(resto.substr(6, resto.size() - 7), 1, 28);
    }
    return false;
}

// "<tipo> <descrição><objetivo><fim>", or the same trimmed plus " Contamos com a presença de todos!".
bool DescricaoValida(std::string_view s, const std::function<bool(std::string_view)>& tipoValido) {
    constexpr std::string_view kFecho = " Contamos com a presença de todos!";
    if (EndsWith(s, kFecho)) s = s.substr(0, s.size() - kFecho.size());
    for (auto d : kDescricoes) {
        std::string chave(1, ' ');
        chave += d;
        const size_t pos = s.find(chave);
        if (pos == std::string_view::npos) continue;
        if (!tipoValido(s.substr(0, pos))) continue;
        std::string_view resto = s.substr(pos + 1 + d.size());
        for (auto o : kObjetivos)
            if (StartsWith(resto, o) && Contem(kObjetivosFim, resto.substr(o.size()))) return true;
    }
    return false;
}

bool RecursosValidos(std::string_view s) {
    std::set<std::string> vistos;
    size_t pos = 0;
    while (true) {
        const size_t sep = s.find(", ", pos);
        const std::string item(s.substr(pos, sep == std::string_view::npos ? std::string_view::npos : sep - pos));
        if (!Contem(kRecursos, item) || !vistos.insert(item).second) return false;
        if (sep == std::string_view::npos) break;
        pos = sep + 2;
    }
    return vistos.size() >= 1 && vistos.size() <= 5;
}

// "dd/mm/yyyy" between today + 1 and today + 90.
bool DataEventoValida(std::string_view s) {
    if (s.size() != 10 || s[2] != '/' || s[5] != '/') return false;
    const int d = std::stoi(std::string(s.substr(0, 2))), m = std::stoi(std::string(s.substr(3, 2))),
              y = std::stoi(std::string(s.substr(6, 4)));
    if (!IsValidDate(y, m, d)) return false;
    const double dias = EncodeDate(y, m, d) - Date();
    return dias >= 1 && dias <= 90;
}

bool HoraMeiaValida(std::string_view s, int horaMax) {
    if (s.size() != 5 || s[2] != ':') return false;
    const std::string_view h = s.substr(0, 2), m = s.substr(3, 2);
    if (!SoDigitos(h) || !SoDigitos(m) || (m != "00" && m != "30")) return false;
    const int hora = std::stoi(std::string(h));
    return hora >= 8 && hora <= horaMax;
}

bool PrecoValido(std::string_view s) {
    if (!StartsWith(s, "R$ ") || s.size() < 7) return false;
    const std::string_view inteiro = s.substr(3, s.size() - 6), centavos = s.substr(s.size() - 2);
    return s[s.size() - 3] == ',' && SoDigitos(centavos) && InteiroEntre(inteiro, 10, 499);
}

}  // namespace

TEST_F(Eventos, ListsHoldTheirEntriesInOrder) {
    struct Caso {
        const TStringList& lista;
        size_t tamanho;
        std::string_view primeiro, ultimo;
    };
    const Caso casos[] = {
        {Ev::FTitulosEventos, 20, "Reunião de Planejamento", "Happy Hour"},
        {Ev::FLocaisEventos, 21, "Auditório Principal", "Resort"},
        {Ev::FTiposEventos, 20, "Reunião", "Exposição"},
        {Ev::FStatusConfirmacao, 10, "Confirmado", "Em Progresso"},
        {Ev::FOrganizadores, 16, "Departamento de RH", "Relações Públicas"},
    };
    for (const auto& c : casos) {
        ASSERT_EQ(c.lista.size(), c.tamanho) << c.primeiro;
        EXPECT_EQ(c.lista.front(), c.primeiro);
        EXPECT_EQ(c.lista.back(), c.ultimo);
    }
    // A release and a new construction refill the same entries.
    const TStringList antes = Ev::FLocaisEventos;
    Ev::ReleaseInstance();
    EXPECT_TRUE(Ev::FLocaisEventos.empty());
    EXPECT_TRUE(LocalValido(Ev::LocalEvento()));  // the operation creates the instance itself
    EXPECT_EQ(Ev::FLocaisEventos, antes);
}

TEST_F(Eventos, CatalogRowsAndTheShapeOfEveryValue) {
    const int cat = NumeroCategoria("Eventos");
    ASSERT_EQ(cat, 6);
    using Forma = std::function<bool(std::string_view)>;
    const std::pair<std::string_view, Forma> linhas[] = {
        {"GerarTipoEvento", TipoValido},
        {"GerarNomeEvento", TituloValido},
        {"GerarLocalEvento", LocalValido},
        {"GerarDataEvento", DataEventoValida},
        {"GerarHorarioEvento", [](std::string_view s) { return HoraMeiaValida(s, 19); }},
        {"GerarDuracaoEvento",
         [](std::string_view s) { return EndsWith(s, " horas") && InteiroEntre(s.substr(0, s.size() - 6), 1, 6); }},
        {"GerarNumeroSala", SalaValida},
        {"GerarStatusConfirmacao", [](std::string_view s) { return Contem(Ev::FStatusConfirmacao, s); }},
        {"GerarCapacidadeParticipantes", [](std::string_view s) { return InteiroEntre(s, 5, 1000); }},
        {"GerarOrganizador", [](std::string_view s) { return Contem(Ev::FOrganizadores, s); }},
        {"GerarCodReserva", CodReservaValido},
        {"GerarPeriodicidade", PeriodicidadeValida},
        {"GerarNivelPrioridade", [](std::string_view s) { return InteiroEntre(s, 1, 4); }},
        {"GerarQtdeParticipantes", [](std::string_view s) { return InteiroEntre(s, 61, 90); }},
        {"GerarDescricaoEvento", [](std::string_view s) { return DescricaoValida(s, TipoValido); }},
        {"GerarRecursos", RecursosValidos},
        {"GerarRestricoesEvento", [](std::string_view s) { return s == "Sem restrições" || Contem(kRestricoes, s); }},
    };
    const auto metodos = CategoriasCatalogo()[static_cast<size_t>(cat - 1)].Metodos;
    ASSERT_EQ(metodos.size(), std::size(linhas));
    for (size_t m = 0; m < std::size(linhas); ++m) {
        EXPECT_EQ(metodos[m].Nome, linhas[m].first);
        EXPECT_EQ(NumeroMetodo(cat, linhas[m].first), static_cast<int>(m + 1));
        for (int i = 0; i < 400; ++i) {
            const std::string v = GerarValorMetodo(cat, static_cast<int>(m + 1));
            ASSERT_FALSE(StartsWith(v, "Erro: ")) << linhas[m].first << ": " << v;
            ASSERT_TRUE(linhas[m].second(v)) << linhas[m].first << ": [" << v << "]";
        }
    }
}

TEST_F(Eventos, DataHoraEventoDaysAndHalfHourSlots) {
    const double hoje = Date();
    struct Caso {
        int minimo, maximo, de, ate;
    };
    // Inverted bounds are taken in the other order.
    for (const Caso c : {Caso{0, 0, 0, 0}, Caso{1, 90, 1, 90}, Caso{90, 1, 1, 90}, Caso{-3, -1, -3, -1}}) {
        std::set<int> dias;
        for (int i = 0; i < 2000; ++i) {
            const TDateTime d = Ev::DataHoraEvento(c.minimo, c.maximo);
            const int dia = static_cast<int>(DateOf(d) - hoje);
            ASSERT_GE(dia, c.de);
            ASSERT_LE(dia, c.ate);
            dias.insert(dia);
            int h, m, s, ms;
            DecodeTime(d, h, m, s, ms);
            ASSERT_GE(h, 8);
            ASSERT_LE(h, 19);
            ASSERT_TRUE(m == 0 || m == 30);
            ASSERT_EQ(s + ms, 0);
        }
        EXPECT_EQ(dias.size(), static_cast<size_t>(c.ate - c.de + 1)) << c.minimo << ".." << c.maximo;
    }
    // Extreme bounds neither overflow nor crash.
    const TDateTime extremo = Ev::DataHoraEvento(INT_MIN, INT_MAX);
    EXPECT_TRUE(std::isfinite(extremo));
}

TEST_F(Eventos, DuracaoEventoByUnit) {
    struct Caso {
        std::string_view unidade;
        int de, ate, passo;
    };
    const Caso casos[] = {{"horas", 1, 6, 1},   {"Horas", 1, 6, 1},     {"MINUTOS", 15, 165, 15},
                          {"dias", 1, 5, 1},    {"Semanas", 1, 3, 1},   {"", 1, 4, 1},
                          {"meses", 1, 4, 1},   {"hóras", 1, 4, 1}};
    for (const auto& c : casos) {
        std::set<int> vistos;
        for (int i = 0; i < 1500; ++i) {
            const int v = Ev::DuracaoEvento(c.unidade);
            ASSERT_GE(v, c.de) << c.unidade;
            ASSERT_LE(v, c.ate) << c.unidade;
            ASSERT_EQ(v % c.passo, 0) << c.unidade;
            vistos.insert(v);
        }
        EXPECT_EQ(vistos.size(), static_cast<size_t>((c.ate - c.de) / c.passo + 1)) << c.unidade;
    }
}

TEST_F(Eventos, QtdeParticipantesRanges) {
    struct Caso {
        int maximo, de, ate;
    };
    // A negative maximum counts as 0.
    for (const Caso c : {Caso{100, 61, 90}, Caso{10, 7, 9}, Caso{1, 1, 1}, Caso{0, 1, 1}, Caso{-50, 1, 1},
                         Caso{INT_MAX, 1288490188, 1932735282}}) {
        std::set<int> vistos;
        for (int i = 0; i < 3000; ++i) {
            const int v = Ev::QtdeParticipantes(c.maximo);
            ASSERT_GE(v, c.de) << c.maximo;
            ASSERT_LE(v, c.ate) << c.maximo;
            vistos.insert(v);
        }
        if (c.ate - c.de < 100) {
            EXPECT_EQ(vistos.size(), static_cast<size_t>(c.ate - c.de + 1)) << c.maximo;
        }
    }
}

TEST_F(Eventos, PeriodicidadeDetails) {
    bool diarioComDia = false, semanalComDiaSemana = false;
    for (int i = 0; i < 5000; ++i) {
        const std::string p = Ev::Periodicidade();
        ASSERT_TRUE(PeriodicidadeValida(p)) << p;
        ASSERT_FALSE(StartsWith(p, "Semanal (Dia")) << p;
        diarioComDia |= StartsWith(p, "Diário (Dia ");
        semanalComDiaSemana |= p == "Semanal (Sábado)";
    }
    EXPECT_TRUE(diarioComDia);
    EXPECT_TRUE(semanalComDiaSemana);
}

TEST_F(Eventos, DescricaoEventoStructure) {
    bool comFecho = false, semFecho = false;
    for (int i = 0; i < 600; ++i) {
        const std::string d = Ev::DescricaoEvento("Palestra");
        ASSERT_TRUE(DescricaoValida(d, [](std::string_view t) { return t == "Palestra"; })) << d;
        (EndsWith(d, " Contamos com a presença de todos!") ? comFecho : semFecho) = true;
        const std::string livre = Ev::DescricaoEvento("");
        ASSERT_NE(livre.front(), ' ');
        ASSERT_TRUE(DescricaoValida(livre, TipoValido)) << livre;
    }
    EXPECT_TRUE(comFecho && semFecho);
    // The closing sentence trims the text first; without it the type's blanks stay.
    for (int i = 0; i < 200; ++i) {
        const std::string d = Ev::DescricaoEvento("  Festa");
        if (EndsWith(d, "todos!")) ASSERT_TRUE(StartsWith(d, "Festa ")) << d;
        else ASSERT_TRUE(StartsWith(d, "  Festa ")) << d;
    }
}

TEST_F(Eventos, HorarioDisponivelStaysOnTheSameDay) {
    const TDateTime quaseMeiaNoite = EncodeDate(2024, 3, 15) + EncodeTime(23, 59, 0);
    // Before day 0 the time of day is carried as a negative fraction.
    const TDateTime antigo = EncodeDate(1899, 12, 20) - EncodeTime(23, 59, 0);
    for (const TDateTime base : {quaseMeiaNoite, antigo}) {
        int y0, m0, d0;
        DecodeDate(base, y0, m0, d0);
        for (int i = 0; i < 500; ++i) {
            const TDateTime r = Ev::HorarioDisponivel(base);
            int y, mo, d, h, mi, s, ms;
            DecodeDate(r, y, mo, d);
            DecodeTime(r, h, mi, s, ms);
            ASSERT_EQ(y * 10000 + mo * 100 + d, y0 * 10000 + m0 * 100 + d0);
            ASSERT_TRUE(h >= 8 && h <= 18 && (mi == 0 || mi == 30) && s == 0 && ms == 0);
        }
    }
}

TEST_F(Eventos, PrecoIngressoAlwaysTwoDecimals) {
    bool inteiro = false, comCentavos = false;
    for (int i = 0; i < 2000; ++i) {
        const std::string p = Ev::PrecoIngresso();
        ASSERT_TRUE(PrecoValido(p)) << p;
        (EndsWith(p, ",00") ? inteiro : comCentavos) = true;
    }
    EXPECT_TRUE(inteiro && comCentavos);
}

TEST_F(Eventos, CodesRoomsAndResourcesCoverTheirVariants) {
    std::set<size_t> layouts;
    std::set<char> letras;
    bool salaComLetra = false, salaSemLetra = false;
    std::set<size_t> qtdRecursos;
    for (int i = 0; i < 3000; ++i) {
        const std::string c = Ev::CodReserva();
        ASSERT_TRUE(CodReservaValido(c)) << c;
        layouts.insert(c.size());
        for (char ch : c)
            if (ch >= 'A' && ch <= 'Z') letras.insert(ch);
        const std::string s = Ev::NumeroSala();
        ASSERT_TRUE(SalaValida(s)) << s;
        (s[1] == '-' ? salaComLetra : salaSemLetra) = true;
        const std::string r = Ev::Recursos();
        ASSERT_TRUE(RecursosValidos(r)) << r;
        qtdRecursos.insert(static_cast<size_t>(std::count(r.begin(), r.end(), ',')) + 1);
    }
    EXPECT_EQ(layouts, (std::set<size_t>{8, 10, 11}));
    EXPECT_EQ(letras.size(), 24u);  // every letter but I and O
    EXPECT_TRUE(salaComLetra && salaSemLetra);
    EXPECT_EQ(qtdRecursos, (std::set<size_t>{1, 2, 3, 4, 5}));
}
