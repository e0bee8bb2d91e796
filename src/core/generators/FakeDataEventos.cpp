#include "core/generators/FakeDataEventos.h"

#include <climits>
#include <utility>

#include "core/generators/dados/DadosEventos.h"

namespace tessarine {

using namespace dados::eventos;

namespace {

constexpr std::string_view kLetrasReserva = "ABCDEFGHJKLMNPQRSTUVWXYZ";  // no I, no O

// The day `dia` at hour:minute. A date-time before 30/12/1899 carries its time of day
// as a negative fraction, so the time is subtracted there to stay on the same day.
TDateTime ComHorario(TDateTime dia, int hora, int minuto) {
    const TDateTime hora_do_dia = EncodeTime(hora, minuto, 0, 0);
    return dia < 0 ? dia - hora_do_dia : dia + hora_do_dia;
}

void AcrescentarLetras(std::string& s, int quantidade) {
    for (int i = 0; i < quantidade; ++i) s.push_back(kLetrasReserva[static_cast<size_t>(Random(24))]);
}

}  // namespace

TFakeDataEventos::TFakeDataEventos() {
    Preencher(FTitulosEventos, kTitulosEventos);
    Preencher(FLocaisEventos, kLocaisEventos);
    Preencher(FTiposEventos, kTiposEventos);
    Preencher(FStatusConfirmacao, kStatusConfirmacao);
    Preencher(FOrganizadores, kOrganizadores);
}

TFakeDataEventos::~TFakeDataEventos() {
    Liberar(FTitulosEventos, FLocaisEventos, FTiposEventos, FStatusConfirmacao, FOrganizadores);
}

std::string TFakeDataEventos::TituloEvento() {
    GetInstance();
    std::string titulo = RandomItem(FTitulosEventos);
    if (Random(5) == 0) {
        switch (Random(5)) {
            case 0:
                titulo.push_back(' ');
                AcrescentarInteiro(titulo, YearOf(Date()));
                break;
            case 1:
                titulo += " - Edição ";
                AcrescentarInteiro(titulo, Random(10) + 1);
                break;
            case 2:
                titulo += " Especial";
                break;
            case 3:
                titulo += " (Módulo ";
                AcrescentarInteiro(titulo, Random(5) + 1);
                titulo.push_back(')');
                break;
            default:
                titulo += " - Fase ";
                AcrescentarInteiro(titulo, Random(3) + 1);
                break;
        }
    }
    return titulo;
}

std::string TFakeDataEventos::LocalEvento() {
    GetInstance();
    std::string local = RandomItem(FLocaisEventos);
    if (Random(3) == 0) local += RandomItem(kComplementos);
    return local;
}

TDateTime TFakeDataEventos::DataHoraEvento(int DiasMinimo, int DiasMaximo) {
    int64_t menor = DiasMinimo, maior = DiasMaximo;
    if (maior < menor) std::swap(menor, maior);
    int64_t faixa = maior - menor + 1;
    if (faixa > INT_MAX) faixa = INT_MAX;
    const int64_t dias = menor + Random(static_cast<int>(faixa));
    const int minutos = Random(2) * 30;
    const int hora = Random(12) + 8;
    return ComHorario(Date() + static_cast<double>(dias), hora, minutos);
}

int TFakeDataEventos::DuracaoEvento(std::string_view UnidadeTempo) {
    const std::string unidade = LowerCase(UnidadeTempo);
    if (unidade == "horas") return Random(6) + 1;
    if (unidade == "minutos") return (Random(11) + 1) * 15;
    if (unidade == "dias") return Random(5) + 1;
    if (unidade == "semanas") return Random(3) + 1;
    return Random(4) + 1;
}

std::string TFakeDataEventos::NumeroSala() {
    std::string sala;
    sala.reserve(24);
    if (Random(2) == 0) {
        sala.push_back(static_cast<char>(65 + Random(26)));
        sala.push_back('-');
    }
    const int numero = Random(999) + 1;  // "%.3d"
    sala.push_back(static_cast<char>('0' + numero / 100));
    sala.push_back(static_cast<char>('0' + numero / 10 % 10));
    sala.push_back(static_cast<char>('0' + numero % 10));
    if (Random(4) == 0) sala += RandomItem(kTiposSala);
    return sala;
}

std::string TFakeDataEventos::TipoEvento() {
    GetInstance();
    const std::string& tipo = RandomItem(FTiposEventos);
    if (Random(4) != 0) return tipo;
    switch (Random(5)) {
        case 0: return "Mini " + tipo;
        case 1: return "Mega " + tipo;
        case 2: return tipo + " Internacional";
        case 3: return tipo + " Corporativo";
        default: return tipo + " Educacional";
    }
}

std::string TFakeDataEventos::StatusConfirmacao() {
    GetInstance();
    return RandomItem(FStatusConfirmacao);
}

int TFakeDataEventos::CapacidadeParticipantes() {
    const int faixa = Random(20);
    if (faixa < 5) return Random(16) + 5;
    if (faixa < 15) return Random(61) + 20;
    if (faixa < 19) return Random(121) + 80;
    return Random(801) + 200;
}

std::string TFakeDataEventos::Organizador() {
    GetInstance();
    return RandomItem(FOrganizadores);
}

std::string TFakeDataEventos::CodReserva() {
    std::string cod;
    cod.reserve(11);
    switch (Random(3)) {
        case 0:
            AcrescentarLetras(cod, 3);
            cod.push_back('-');
            AcrescentarDigitos(cod, 3);
            cod.push_back('-');
            AcrescentarLetras(cod, 3);
            break;
        case 1:
            AcrescentarLetras(cod, 2);
            cod.push_back('-');
            AcrescentarDigitos(cod, 4);
            cod.push_back('-');
            AcrescentarLetras(cod, 2);
            break;
        default:
            AcrescentarLetras(cod, 4);
            cod.push_back('-');
            AcrescentarDigitos(cod, 3);
            break;
    }
    return cod;
}

std::string TFakeDataEventos::Periodicidade() {
    const size_t escolha = static_cast<size_t>(Random(7));
    std::string periodo(kPeriodicidades[escolha]);
    if (Random(4) == 0) {
        if (escolha == 1) {  // "Semanal"
            periodo += RandomItem(kDiasSemana);
        } else {
            periodo += " (Dia ";
            AcrescentarInteiro(periodo, Random(28) + 1);
            periodo.push_back(')');
        }
    }
    return periodo;
}

int TFakeDataEventos::NivelPrioridade() {
    const int sorteio = Random(100);
    if (sorteio < 10) return 1;
    if (sorteio < 30) return 2;
    if (sorteio < 70) return 3;
    return 4;
}

int TFakeDataEventos::QtdeParticipantes(int MaxParticipantes) {
    const int maximo = MaxParticipantes < 0 ? 0 : MaxParticipantes;
    const int variacao = Random(static_cast<int>(Trunc(maximo * 0.3)));
    return static_cast<int>(Trunc(maximo * 0.6)) + variacao + 1;
}

std::string TFakeDataEventos::DescricaoEvento(std::string_view TipoEvento) {
    std::string descricao = TipoEvento.empty() ? TFakeDataEventos::TipoEvento() : std::string(TipoEvento);
    descricao.reserve(descricao.size() + 96);
    descricao.push_back(' ');
    descricao += RandomItem(kDescricoes);
    descricao += RandomItem(kObjetivos);
    descricao += RandomItem(kObjetivosFim);
    if (Random(3) == 0) {
        descricao = Trim(descricao);
        descricao += " Contamos com a presença de todos!";
    }
    return descricao;
}

std::string TFakeDataEventos::Recursos() {
    constexpr int kTotal = static_cast<int>(std::size(kRecursos));
    const int quantidade = Random(5) + 1;
    uint32_t usados = 0;
    std::string lista;
    lista.reserve(128);
    for (int i = 0; i < quantidade; ++i) {
        int indice;
        do {
            indice = Random(kTotal);
        } while (usados & (1u << indice));
        usados |= 1u << indice;
        if (i > 0) lista += ", ";
        lista += kRecursos[indice];
    }
    return lista;
}

TDateTime TFakeDataEventos::HorarioDisponivel(TDateTime Data) {
    const int hora = Random(11) + 8;
    const int minutos = Random(2) * 30;
    return ComHorario(DateOf(Data), hora, minutos);
}

std::string TFakeDataEventos::RestricoesEvento() {
    if (Random(10) >= 7) return "Sem restrições";
    return std::string(RandomItem(kRestricoes));
}

std::string TFakeDataEventos::PrecoIngresso() {
    double preco;
    switch (Random(4)) {
        case 0: preco = Random(40) + 10; break;
        case 1: preco = Random(50) + 50; break;
        case 2: preco = Random(100) + 100; break;
        default: preco = Random(300) + 200; break;
    }
    if (Random(2) == 0) preco += Random(100) / 100.0;
    return FormatFloat("R$ #,##0.00", preco);
}

}  // namespace tessarine
