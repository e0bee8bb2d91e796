#include "core/generators/FakeDataGenerator.h"
#include "core/catalog/Metodos.h"

namespace tessarine {
namespace {

constexpr TMetodoCatalogo kMetodos[] = {
    {"GerarBooleano", [] { return BoolToStr(TFakeData::Outros()->Booleano()); }},
    {"GerarFrase", [] { return TFakeData::Outros()->Frase(); }},
    {"GerarParagrafo", [] { return TFakeData::Outros()->Paragrafo(); }},
    {"GerarPalavra", [] { return TFakeData::Outros()->Palavra(); }},
    {"GerarNumeroAleatorio", [] { return IntToStr(TFakeData::Outros()->NumeroAleatorio(0, 1000)); }},
    {"GerarDataAleatoria", [] { return DateToStr(TFakeData::Outros()->DataAleatoria(0, 10)); }},
    {"GerarUUID", [] { return TFakeData::Outros()->UUID(); }},
    {"GerarProtocolo", [] { return TFakeData::Outros()->Protocolo(); }},
    {"GerarProcessoJudicial", [] { return TFakeData::Outros()->ProcessoJudicial(); }},
    {"GerarCor", [] { return TFakeData::Outros()->Cor(); }},
    {"GerarNumerosLoteria", [] { return TFakeData::Outros()->NumerosLoteria(); }},
    {"GerarCodigoBarras", [] { return TFakeData::Outros()->CodigoBarras(); }},
    {"GerarCodigoQR", [] { return TFakeData::Outros()->CodigoQR(); }},
};

}  // namespace

std::span<const TMetodoCatalogo> MetodosOutros() { return kMetodos; }

}  // namespace tessarine
