#include "core/generators/FakeDataGenerator.h"
#include "core/catalog/Metodos.h"
#include "core/generators/ContextoRegistro.h"

namespace tessarine {
namespace {

// Under coherent rows: a key of the row's person (CPF, e-mail, mobile with the row's area
// code) or a random key, the person's name and the row's municipality.
std::string PixDoRegistro(TContextoRegistro& c) {
    const TPessoaRegistro& p = c.Pessoa();
    std::string chave;
    switch (Random(4)) {
        case 0:
            for (const char d : p.CPF)
                if (d >= '0' && d <= '9') chave.push_back(d);
            break;
        case 1: chave = p.Email; break;
        case 2:
            chave = "+55";
            chave.append(c.Lugar().DDD).push_back('9');
            AcrescentarDigitos(chave, 8);
            break;
        default: chave = LowerCase(NovoUUIDv4()); break;
    }
    return TFakeDataFinancas::PixCopiaECola(chave, p.NomeCompleto, c.Lugar().Municipio->Nome,
                                          TFakeDataFinancas::ValorPixOpcional());
}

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
    // Appended after the specified methods.
    {"GerarPixCopiaECola", [] {
         if (auto* c = ContextoRegistroAtivo()) return PixDoRegistro(*c);
         return TFakeData::Financas()->PixCopiaEColaAleatorio();
     }},
};

}  // namespace

std::span<const TMetodoCatalogo> MetodosFinancas() { return kMetodos; }

}  // namespace tessarine
