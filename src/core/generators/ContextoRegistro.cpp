#include "core/generators/ContextoRegistro.h"

#include "core/base/Random.h"
#include "core/generators/Brasil.h"
#include "core/generators/FakeDataDocumentos.h"
#include "core/generators/FakeDataEmpresa.h"
#include "core/generators/FakeDataEndereco.h"
#include "core/generators/FakeDataPessoas.h"

namespace tessarine {
namespace {

thread_local TContextoRegistro* t_ativo = nullptr;

// Distinct keys of the four parts, mixed with the table's key.
constexpr uint64_t kParteLugar = 0x6c75676172000001ULL;
constexpr uint64_t kParteEndereco = 0x656e646572000002ULL;
constexpr uint64_t kPartePessoa = 0x706573736f000003ULL;
constexpr uint64_t kParteEmpresa = 0x656d707265000004ULL;
constexpr uint64_t kParteCEP = 0x6365700000000005ULL;
constexpr uint64_t kParteUsuario = 0x7573756172000006ULL;

}  // namespace

TContextoRegistro::TContextoRegistro(uint64_t ChaveTabela) : FChave(ChaveTabela) {}

void TContextoRegistro::IrParaLinha(int64_t linha) {
    if (linha == FLinha) return;
    FLinha = linha;
    FTemLugar = FTemEndereco = FTemPessoa = FTemEmpresa = FTemCEP = FTemUsuario = false;
}

template <class F>
void TContextoRegistro::Sortear(uint64_t parte, F&& sortear) {
    if (!RandomSeedFixed()) {
        sortear();
        return;
    }
    const TEstadoRandom estado = EstadoRandom();
    SemearValor(FChave ^ parte, static_cast<uint64_t>(FLinha));
    sortear();
    RestaurarRandom(estado);
}

const TLugarRegistro& TContextoRegistro::Lugar() {
    if (!FTemLugar) {
        Sortear(kParteLugar, [this] {
            FLugar.UF = SortearUF();
            FLugar.Municipio = &SortearMunicipio(FLugar.UF);
            FLugar.DDD = SortearDDD(FLugar.UF);
        });
        FTemLugar = true;
    }
    return FLugar;
}

const TEnderecoRegistro& TContextoRegistro::Endereco() {
    if (!FTemEndereco) {
        Sortear(kParteEndereco, [this] {
            FEndereco.Logradouro = TFakeDataEndereco::Logradouro();
            FEndereco.Numero = TFakeDataEndereco::Numero();
            FEndereco.Complemento = TFakeDataEndereco::ComplementoDeRegistro();
            FEndereco.Bairro = TFakeDataEndereco::Bairro();
        });
        FTemEndereco = true;
    }
    return FEndereco;
}

const TPessoaRegistro& TContextoRegistro::Pessoa() {
    if (!FTemPessoa) {
        const char regiao = UF().RegiaoFiscal;
        Sortear(kPartePessoa, [this, regiao] {
            TPessoaRegistro& p = FPessoa;
            p.Feminino = Random(2) == 0;
            p.PrimeiroNome = SortearPrimeiroNome(p.Feminino);
            p.NomeCompleto = p.PrimeiroNome;
            std::string_view ultimo;
            const int sobrenomes = Random(2) + 1;
            for (int i = 0; i < sobrenomes; ++i) {
                ultimo = SortearSobrenome();
                p.NomeCompleto.append(" ").append(ultimo);
            }
            // The e-mail (and the handle) from the first name and the last surname; the
            // row's number in the e-mail keeps people of the same name apart, so that an
            // e-mail column is distinct even where nothing asks it to be.
            FNomeCurto = p.PrimeiroNome;
            FNomeCurto.append(" ").append(ultimo);
            p.Email = TFakeDataPessoas::EmailComNumero(FNomeCurto, FLinha);
            p.Nascimento = TFakeDataPessoas::DataNascimento(18, 80);
            p.CPF = CPFDaRegiao(regiao, true);
        });
        FTemPessoa = true;
    }
    return FPessoa;
}

const TEmpresaRegistro& TContextoRegistro::Empresa() {
    if (!FTemEmpresa) {
        Sortear(kParteEmpresa, [this] {
            TEmpresaRegistro& e = FEmpresa;
            e.RazaoSocial = TFakeDataEmpresa::RazaoSocial();
            e.NomeFantasia = TFakeDataEmpresa::NomeFantasia(e.RazaoSocial);
            e.Dominio = TFakeDataEmpresa::Host(e.NomeFantasia);
            e.Dominio += TFakeDataEmpresa::FinalDominio();
            e.Site = "www." + e.Dominio;
            e.Email = "contato@" + e.Dominio;
            e.CNPJ = TFakeDataDocumentos::CNPJ(true);
            e.CNPJAlfanumerico = TFakeDataDocumentos::CNPJAlfanumerico(true);
        });
        FTemEmpresa = true;
    }
    return FEmpresa;
}

const std::string& TContextoRegistro::CEP() {
    if (!FTemCEP) {
        const int uf = Lugar().UF;
        Sortear(kParteCEP, [this, uf] { FCEP = SortearCEP(uf, true); });
        FTemCEP = true;
    }
    return FCEP;
}

const std::string& TContextoRegistro::Usuario() {
    if (!FTemUsuario) {
        Pessoa();
        Sortear(kParteUsuario, [this] { FUsuario = TFakeDataPessoas::PerfilRedeSocial(FNomeCurto, "instagram").substr(1); });
        FTemUsuario = true;
    }
    return FUsuario;
}

const dados::brasil::TUF& TContextoRegistro::UF() { return UFPorIndice(Lugar().UF); }

std::string TContextoRegistro::EnderecoCompleto() {
    const TLugarRegistro& l = Lugar();
    const TEnderecoRegistro& e = Endereco();
    std::string r;
    r.reserve(e.Logradouro.size() + e.Bairro.size() + l.Municipio->Nome.size() + 48);
    r.append(e.Logradouro).append(", ").append(e.Numero);
    if (!e.Complemento.empty()) r.append(", ").append(e.Complemento);
    r.append(" - ").append(e.Bairro).append(", ").append(l.Municipio->Nome).append(" - ");
    r.append(UF().Sigla).append(", CEP ").append(CEP());
    return r;
}

TContextoRegistro* ContextoRegistroAtivo() { return t_ativo; }

TAtivacaoContexto::TAtivacaoContexto(TContextoRegistro* contexto, int64_t linha) : FAnterior(t_ativo) {
    if (contexto) contexto->IrParaLinha(linha);
    t_ativo = contexto;
}

TAtivacaoContexto::~TAtivacaoContexto() { t_ativo = FAnterior; }

}  // namespace tessarine
