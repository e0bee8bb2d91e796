#include "core/generators/FakeDataGenerator.h"
#include "core/catalog/Metodos.h"

namespace tessarine {
namespace {

constexpr TMetodoCatalogo kMetodos[] = {
    {"GerarTipoEvento", [] { return TFakeData::Eventos()->TipoEvento(); }},
    {"GerarNomeEvento", [] { return TFakeData::Eventos()->TituloEvento(); }},
    {"GerarLocalEvento", [] { return TFakeData::Eventos()->LocalEvento(); }},
    {"GerarDataEvento", [] { return DateToStr(TFakeData::Eventos()->DataHoraEvento(1, 90)); }},
    {"GerarHorarioEvento", [] { return FormatDateTime("hh:nn", TFakeData::Eventos()->DataHoraEvento(1, 90)); }},
    {"GerarDuracaoEvento", [] { return IntToStr(TFakeData::Eventos()->DuracaoEvento("horas")) + " horas"; }},
    {"GerarNumeroSala", [] { return TFakeData::Eventos()->NumeroSala(); }},
    {"GerarStatusConfirmacao", [] { return TFakeData::Eventos()->StatusConfirmacao(); }},
    {"GerarCapacidadeParticipantes", [] { return IntToStr(TFakeData::Eventos()->CapacidadeParticipantes()); }},
    {"GerarOrganizador", [] { return TFakeData::Eventos()->Organizador(); }},
    {"GerarCodReserva", [] { return TFakeData::Eventos()->CodReserva(); }},
    {"GerarPeriodicidade", [] { return TFakeData::Eventos()->Periodicidade(); }},
    {"GerarNivelPrioridade", [] { return IntToStr(TFakeData::Eventos()->NivelPrioridade()); }},
    {"GerarQtdeParticipantes", [] { return IntToStr(TFakeData::Eventos()->QtdeParticipantes(100)); }},
    {"GerarDescricaoEvento", [] { return TFakeData::Eventos()->DescricaoEvento(""); }},
    {"GerarRecursos", [] { return TFakeData::Eventos()->Recursos(); }},
    {"GerarRestricoesEvento", [] { return TFakeData::Eventos()->RestricoesEvento(); }},
};

}  // namespace

std::span<const TMetodoCatalogo> MetodosEventos() { return kMetodos; }

}  // namespace tessarine
