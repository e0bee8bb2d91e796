#include "core/generators/FakeDataGenerator.h"
#include "core/catalog/Metodos.h"

namespace tessarine {
namespace {

constexpr TMetodoCatalogo kMetodos[] = {
    {"GerarCartaoCredito", [] { return TFakeData::Financas()->NumeroCartaoPrePago(); }},
    {"GerarAgencia", [] { return TFakeData::Financas()->Agencia(); }},
    {"GerarBanco", [] { return TFakeData::Financas()->Banco(); }},
    {"GerarValor", [] { return CurrToStr(TFakeData::Financas()->ValorInvestimento(100.0, 10000.0)); }},
    {"GerarMoeda", [] { return TFakeData::Financas()->SimboloMoeda(""); }},
    {"GerarCotacaoMoeda", [] { return FloatToStr(TFakeData::Financas()->CotacaoMoeda("USD")); }},
    {"GerarCodigoInvestimento", [] { return TFakeData::Financas()->CodigoInvestimento(); }},
    {"GerarRendimentoInvestimento",
     [] { return FloatToStr(TFakeData::Financas()->RendimentoInvestimento("")) + "%"; }},
    {"GerarNomeAcao", [] { return TFakeData::Financas()->NomeAcao(); }},
    {"GerarTickerAcao", [] { return TFakeData::Financas()->TickerAcao(); }},
    {"GerarTaxaJuros", [] { return FloatToStr(TFakeData::Financas()->TaxaJuros("pessoal")) + "%"; }},
    {"GerarAliquotaImposto", [] { return FloatToStr(TFakeData::Financas()->AliquotaImposto("ICMS")) + "%"; }},
    {"GerarIndiceFinanceiro", [] { return TFakeData::Financas()->IndiceFinanceiro(); }},
    {"GerarTipoInvestimento", [] { return TFakeData::Financas()->TipoInvestimento(); }},
    {"GerarDataOperacao", [] { return DateToStr(TFakeData::Financas()->DataOperacao(1, 90)); }},
    {"GerarPercentualVariacao",
     [] { return FloatToStr(TFakeData::Financas()->PercentualVariacao(-5.0, 5.0)) + "%"; }},
};

}  // namespace

std::span<const TMetodoCatalogo> MetodosFinancas() { return kMetodos; }

}  // namespace tessarine
