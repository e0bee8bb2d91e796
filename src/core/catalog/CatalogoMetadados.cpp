#include "core/generators/FakeDataGenerator.h"
#include "core/catalog/Metodos.h"

namespace tessarine {
namespace {

// Method 20 is a fixed text; 21 and 22 draw their numbers here instead of calling a
// generator.
std::string IPLocal() {
    const int terceiro = Random(256);
    const int quarto = Random(256);
    std::string r = "192.168.";
    r += IntToStr(terceiro);
    r.push_back('.');
    r += IntToStr(quarto);
    return r;
}

std::string MACAddressLocal() {
    static constexpr char kHex[] = "0123456789ABCDEF";
    int octetos[6];
    for (int& o : octetos) o = Random(256);
    // A device address is unicast: the group bit of the first octet is cleared.
    octetos[0] &= 0xFE;
    std::string r;
    r.reserve(17);
    for (int i = 0; i < 6; ++i) {
        if (i > 0) r.push_back(':');
        r.push_back(kHex[octetos[i] >> 4]);
        r.push_back(kHex[octetos[i] & 0xF]);
    }
    return r;
}

constexpr TMetodoCatalogo kMetodos[] = {
    {"GerarHash", [] { return TFakeData::Metadados()->Hash("md5"); }},
    {"GerarDataCriacao", [] { return DateTimeToStr(TFakeData::Metadados()->DataCriacao(365)); }},
    {"GerarVersao", [] { return TFakeData::Metadados()->Versao(true, true, true); }},
    {"GerarNomeArquivo", [] { return TFakeData::Metadados()->NomeArquivo(".pdf"); }},
    {"GerarTamanhoArquivo", [] { return IntToStr(TFakeData::Metadados()->TamanhoArquivo(10, 10000)) + " KB"; }},
    {"GerarExtensaoArquivo", [] { return TFakeData::Metadados()->ExtensaoArquivo("documento"); }},
    {"GerarMIMEType", [] { return TFakeData::Metadados()->MIMEType(""); }},
    {"GerarResolucaoImagem", [] { return TFakeData::Metadados()->ResolucaoImagem(); }},
    {"GerarCaminho", [] { return TFakeData::Metadados()->Caminho(); }},
    {"GerarDataModificacao", [] {
         const TDateTime criacao = TFakeData::Metadados()->DataCriacao(365);
         return DateTimeToStr(TFakeData::Metadados()->DataModificacao(criacao));
     }},
    {"GerarAutorArquivo", [] { return TFakeData::Metadados()->AutorArquivo(); }},
    {"GerarTipoCompressao", [] { return TFakeData::Metadados()->TipoCompressao(); }},
    {"GerarCabecalhoHTTP", [] { return TFakeData::Metadados()->CabecalhoHTTP(); }},
    {"GerarPermissoes", [] { return TFakeData::Metadados()->Permissoes(); }},
    {"GerarNomeDiretorio", [] { return TFakeData::Metadados()->NomeDiretorio(); }},
    {"GerarMetadataImagem", [] { return TFakeData::Metadados()->MetadataImagem(); }},
    {"GerarURLDownload", [] { return TFakeData::Metadados()->URLDownload(); }},
    {"GerarGUID", [] { return TFakeData::Metadados()->Hash("md5"); }},
    {"GerarToken", [] { return TFakeData::Metadados()->Hash("sha256"); }},
    {"GerarUserAgent", [] { return std::string("Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36"); }},
    {"GerarIP", IPLocal},
    {"GerarMACAddress", MACAddressLocal},
    {"GerarURLImagem", [] { return TFakeData::Metadados()->URLDownload(); }},
};

}  // namespace

std::span<const TMetodoCatalogo> MetodosMetadados() { return kMetodos; }

}  // namespace tessarine
