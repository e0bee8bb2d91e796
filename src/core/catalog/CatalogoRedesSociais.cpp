#include "core/generators/FakeDataGenerator.h"
#include "core/catalog/Metodos.h"
#include "core/generators/ContextoRegistro.h"

namespace tessarine {
namespace {

constexpr TMetodoCatalogo kMetodos[] = {
    {"GerarNomeUsuario", [] {
         // Under coherent rows the login of the row's own person.
         if (auto* c = ContextoRegistroAtivo()) return c->Usuario();
         return TFakeData::RedesSociais()->NomeUsuario(false);
     }},
    {"GerarHashtag", [] { return TFakeData::RedesSociais()->Hashtag(1); }},
    {"GerarComentario", [] { return TFakeData::RedesSociais()->Comentario(true, true); }},
    {"GerarPostagem", [] { return TFakeData::RedesSociais()->Postagem("", true); }},
    {"GerarPlataformaSocial", [] { return TFakeData::RedesSociais()->RedesSocial(); }},
    {"GerarQuantidadeCurtidas", [] { return IntToStr(TFakeData::RedesSociais()->QuantidadeCurtidas()); }},
    {"GerarQuantidadeSeguidores", [] { return IntToStr(TFakeData::RedesSociais()->QuantidadeSeguidores(false)); }},
    {"GerarStatusOnline", [] { return BoolToStr(TFakeData::RedesSociais()->StatusOnline()); }},
    {"GerarURL", [] { return TFakeData::RedesSociais()->LinkConteudo(""); }},
    {"GerarPerfilRedeSocial", [] {
         if (auto* c = ContextoRegistroAtivo()) return "@" + c->Usuario();
         const std::string nome = TFakeData::Pessoas()->Nome(false);
         return TFakeData::RedesSociais()->PerfilRedeSocial(nome, "");
     }},
    {"GerarQuantidadeAmigos", [] { return IntToStr(TFakeData::RedesSociais()->QuantidadeAmigos()); }},
    {"GerarQuantidadeCompartilhamentos",
     [] { return IntToStr(TFakeData::RedesSociais()->QuantidadeCompartilhamentos()); }},
    {"GerarTipoConteudo", [] { return TFakeData::RedesSociais()->TipoConteudo(); }},
    {"GerarStatusConteudo", [] { return TFakeData::RedesSociais()->StatusConteudo(); }},
    {"GerarDataPublicacao", [] { return DateTimeToStr(TFakeData::RedesSociais()->DataPublicacao(30)); }},
    {"GerarBiografia", [] { return TFakeData::RedesSociais()->Biografia(); }},
    {"GerarEmojiAleatorio", [] {
         // The count is drawn before the category is obtained.
         const int quantidade = Random(3) + 1;
         return TFakeData::RedesSociais()->EmojiAleatorio(quantidade);
     }},
};

}  // namespace

std::span<const TMetodoCatalogo> MetodosRedesSociais() { return kMetodos; }

}  // namespace tessarine
