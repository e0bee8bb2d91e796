#pragma once
#include "core/generators/FakeDataBase.h"

namespace tessarine {

// Technical data about files and networks: file names, sizes, extensions, MIME types,
// resolutions, paths, versions, file dates, authors, hash-shaped strings, HTTP heads,
// permissions, photo metadata, URLs, GUIDs, tokens, user agents, IP and MAC addresses.
// Multi-line values separate their lines with CR LF and end with one.
class TFakeDataMetadados : public TFakeDataCategoria<TFakeDataMetadados> {
public:
    // Base name with optional prefix and suffix plus the extension (a dot is put in
    // front when missing; empty: one of the 55 extensions is drawn).
    static std::string NomeArquivo(std::string_view Extensao);
    // Mostly small sizes (cube of a uniform draw) or uniform in [Min, Max]; one call in
    // ten a round value (100 .. 10000) whatever the range. An inverted range is read with
    // its ends swapped.
    static int TamanhoArquivo(int Min, int Max);
    // "documento", "imagem", "audio" or "video" (any letter case) pick from that kind;
    // anything else from all extensions.
    static std::string ExtensaoArquivo(std::string_view TipoArquivo);
    // MIME type of an extension (with or without dot, any case); empty: a document one.
    static std::string MIMEType(std::string_view Extensao);
    static std::string ResolucaoImagem();
    static std::string Caminho();
    static std::string Versao(bool Major, bool Minor, bool Patch);
    // Today minus 0..DiasMaximo days at a random time of day (a negative count reads as 0).
    static TDateTime DataCriacao(int DiasMaximo);
    // A moment not earlier than DataCriacao (zero: one is drawn within the last year).
    static TDateTime DataModificacao(TDateTime DataCriacao);
    static std::string AutorArquivo();
    // Lower-case hexadecimal text of the length of the named digest (md5 32, sha1 40,
    // sha256 64, sha512 128, anything else 32); no digest is computed.
    static std::string Hash(std::string_view Tipo);
    static std::string TipoCompressao();
    static std::string CabecalhoHTTP();
    static std::string Permissoes();
    static std::string NomeDiretorio();
    static std::string MetadataImagem();
    static std::string URLDownload();
    // A random version-4 UUID, upper case, 8-4-4-4-12, no braces.
    static std::string GUID();
    static std::string Token();
    static std::string UserAgent();
    static std::string IP();
    // Six upper-case hexadecimal octets separated by ":", the first one unicast.
    static std::string MACAddress();
    static std::string URLImagem();

    inline static TStringList FExtensoes;
    inline static TStringList FTiposDocumentos;
    inline static TStringList FTiposImagens;
    inline static TStringList FTiposAudios;
    inline static TStringList FTiposVideos;
    inline static TStringList FNomes;
    inline static TStringList FSistemas;

private:
    friend class TFakeDataCategoria<TFakeDataMetadados>;
    TFakeDataMetadados();
    ~TFakeDataMetadados();
};

}  // namespace tessarine
