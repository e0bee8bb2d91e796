#pragma once
#include "core/generators/FakeDataBase.h"

namespace tessarine {

// Events and meetings: titles, venues, date-times, durations, rooms, types, states,
// capacities, organisers, booking codes, recurrence, priority, descriptions, resources,
// time slots, restrictions and ticket prices.
class TFakeDataEventos : public TFakeDataCategoria<TFakeDataEventos> {
public:
    static std::string TituloEvento();
    static std::string LocalEvento();
    // Today plus DiasMinimo..DiasMaximo days (both ends included; the bounds are taken
    // in either order) at a half-hour slot from 08:00 to 19:30.
    static TDateTime DataHoraEvento(int DiasMinimo, int DiasMaximo);
    // "horas" 1..6, "minutos" 15..165 in steps of 15, "dias" 1..5, "semanas" 1..3,
    // anything else 1..4; the unit is compared after ASCII lower-casing.
    static int DuracaoEvento(std::string_view UnidadeTempo);
    static std::string NumeroSala();
    static std::string TipoEvento();
    static std::string StatusConfirmacao();
    static int CapacidadeParticipantes();
    static std::string Organizador();
    static std::string CodReserva();
    static std::string Periodicidade();
    // 1..4 with shares 10%, 20%, 40%, 30%.
    static int NivelPrioridade();
    // Between 60% and 90% of the maximum (at least 1); a negative maximum counts as 0.
    static int QtdeParticipantes(int MaxParticipantes);
    // An empty type is replaced by a fresh TipoEvento.
    static std::string DescricaoEvento(std::string_view TipoEvento);
    static std::string Recursos();
    // A slot from 08:00 to 18:30 on the same day as Data.
    static TDateTime HorarioDisponivel(TDateTime Data);
    static std::string RestricoesEvento();
    // "R$ #,##0.00" under the locale settings.
    static std::string PrecoIngresso();

    inline static TStringList FTitulosEventos;
    inline static TStringList FLocaisEventos;
    inline static TStringList FTiposEventos;
    inline static TStringList FStatusConfirmacao;
    inline static TStringList FOrganizadores;

private:
    friend class TFakeDataCategoria<TFakeDataEventos>;
    TFakeDataEventos();
    ~TFakeDataEventos();
};

}  // namespace tessarine
