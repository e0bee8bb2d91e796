#pragma once
#include "core/generators/FakeDataBase.h"

namespace tessarine {

// Social-network data: user names, handles and profile addresses, hashtags, posts,
// comments, counts, network names, content types and states, publication moments,
// biographies, emoji strings, content links and an online flag.
class TFakeDataRedesSociais : public TFakeDataCategoria<TFakeDataRedesSociais> {
public:
    // Fully lower-cased, blanks removed, á à â ã é ê í ó ô õ ú ç folded to their base
    // letter; every other character is kept.
    static std::string RemoverAcentos(std::string_view ATexto);
    static std::string NomeUsuario(bool Prefixado);
    // Empty Nome: a user name is drawn; empty RedeSocial: a network is drawn.
    static std::string PerfilRedeSocial(std::string_view Nome, std::string_view RedeSocial);
    // 1..10 distinct hashtags ("#tag"), blank-separated, in drawing order.
    static std::string Hashtag(int Quantidade);
    // A post; with hashtags, an empty line (CR LF CR LF) separates them from the text.
    static std::string Postagem(std::string_view RedeSocial, bool ComHashtags);
    static std::string Comentario(bool Positivo, bool Emoji);
    static int QuantidadeSeguidores(bool Popular);
    static int QuantidadeAmigos();
    static int QuantidadeCurtidas();
    static int QuantidadeCompartilhamentos();
    static std::string RedesSocial();
    static std::string TipoConteudo();
    static std::string StatusConteudo();
    static TDateTime DataPublicacao(int DiasMaximo);
    static std::string Biografia();
    // 1..5 emojis joined without separator (repeats allowed).
    static std::string EmojiAleatorio(int Quantidade);
    // Empty TipoConteudo: a type is drawn.
    static std::string LinkConteudo(std::string_view TipoConteudo);
    static bool StatusOnline();
    // The shared comment list (read-only; owned by the class).
    static const TStringList& GetComentariosList();

    // Fixed contact address of the biographies.
    static constexpr std::string_view ContatoBiografia = "contato@example.com";

    inline static TStringList FRedesSociais;
    inline static TStringList FHashtags;
    inline static TStringList FTemplatesPostagens;
    inline static TStringList FTemplatesComentarios;
    inline static TStringList FEmojis;
    inline static TStringList FPrefixosUsuarios;
    inline static TStringList FSufixosUsuarios;

private:
    friend class TFakeDataCategoria<TFakeDataRedesSociais>;
    TFakeDataRedesSociais();
    ~TFakeDataRedesSociais();
};

}  // namespace tessarine
