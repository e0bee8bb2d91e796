#include "core/generators/FakeDataRedesSociais.h"

#include "core/base/Acentos.h"
#include "core/generators/dados/DadosRedesSociais.h"

namespace tessarine {

using namespace dados::redes_sociais;

namespace {

constexpr int kPrimeiroNeutro = 15;
constexpr int kPrimeiroNegativo = 25;

// Public web host names (no scheme, no "www." label).
constexpr std::string_view kHostFacebook = "facebook.com";
constexpr std::string_view kHostLinkedIn = "linkedin.com";
constexpr std::string_view kHostYouTube = "youtube.com";
constexpr std::string_view kHostPinterest = "pinterest.com";
constexpr std::string_view kHostTwitch = "twitch.tv";

static_assert(std::size(kHashtags) <= 64, "Hashtag tracks the drawn entries in a 64-bit mask");

void AcrescentarEmojis(std::string& s, int Quantidade) {
    if (Quantidade < 1) Quantidade = 1;
    if (Quantidade > 5) Quantidade = 5;
    for (int i = 0; i < Quantidade; ++i) s += RandomItem(TFakeDataRedesSociais::FEmojis);
}

}  // namespace

TFakeDataRedesSociais::TFakeDataRedesSociais() {
    Preencher(FRedesSociais, kRedesSociais);
    Preencher(FHashtags, kHashtags);
    Preencher(FTemplatesPostagens, kTemplatesPostagens);
    Preencher(FTemplatesComentarios, kTemplatesComentarios);
    Preencher(FEmojis, kEmojis);
    Preencher(FPrefixosUsuarios, kPrefixosUsuarios);
    Preencher(FSufixosUsuarios, kSufixosUsuarios);
}

TFakeDataRedesSociais::~TFakeDataRedesSociais() {
    Liberar(FRedesSociais, FHashtags, FTemplatesPostagens, FTemplatesComentarios, FEmojis, FPrefixosUsuarios,
            FSufixosUsuarios);
}

std::string TFakeDataRedesSociais::RemoverAcentos(std::string_view ATexto) {
    std::string handle = DobrarLetrasPortugues(AnsiLowerCase(ATexto));
    std::erase(handle, ' ');
    return handle;
}

std::string TFakeDataRedesSociais::NomeUsuario(bool Prefixado) {
    GetInstance();
    const std::string_view nomeBase = RandomItem(kPalavrasBase);
    const bool usarNumeros = Random(100) < 70;
    std::string nome;
    nome.reserve(32);
    if (Prefixado || Random(100) < 30) nome += RandomItem(FPrefixosUsuarios);
    nome += nomeBase;
    if (Random(100) < 50) {
        nome += RandomItem(FSufixosUsuarios);
    } else if (usarNumeros) {
        const int digitos = Random(4) + 1;
        for (int i = 0; i < digitos; ++i) nome.push_back(static_cast<char>('0' + Random(10)));
    }
    return nome;
}

std::string TFakeDataRedesSociais::PerfilRedeSocial(std::string_view Nome, std::string_view RedeSocial) {
    GetInstance();
    const std::string rede = AnsiLowerCase(RedeSocial.empty() ? std::string_view(RandomItem(FRedesSociais)) : RedeSocial);

    // A name made only of blanks leaves no handle; it is treated like an empty name.
    std::string handle = Nome.empty() ? std::string() : RemoverAcentos(Nome);
    if (handle.empty()) {
        handle = NomeUsuario(false);
    } else if (Random(100) < 50) {
        AcrescentarInteiro(handle, Random(1000));
    }

    auto comHost = [&](std::string_view host, std::string_view caminho) {
        std::string r;
        r.reserve(host.size() + caminho.size() + handle.size());
        r.append(host).append(caminho).append(handle);
        return r;
    };
    if (rede == "linkedin") return comHost(kHostLinkedIn, "/in/");
    if (rede == "facebook") return comHost(kHostFacebook, "/");
    if (rede == "youtube") return comHost(kHostYouTube, "/@");
    if (rede == "pinterest") return comHost(kHostPinterest, "/");
    if (rede == "twitch") return comHost(kHostTwitch, "/");
    if (rede == "snapchat") return handle;
    if (rede == "reddit") return "u/" + handle;
    // twitter, x, instagram, tiktok and every other network
    return "@" + handle;
}

std::string TFakeDataRedesSociais::Hashtag(int Quantidade) {
    GetInstance();
    const int total = static_cast<int>(FHashtags.size());
    if (Quantidade < 1) Quantidade = 1;
    if (Quantidade > 10) Quantidade = 10;
    if (Quantidade > total) Quantidade = total;  // never wait for more distinct entries than exist
    uint64_t tiradas = 0;
    std::string r;
    r.reserve(static_cast<size_t>(Quantidade) * 16);
    for (int n = 0; n < Quantidade;) {
        const int i = Random(total);
        if (tiradas & (uint64_t{1} << i)) continue;
        tiradas |= uint64_t{1} << i;
        if (n > 0) r.push_back(' ');
        r.push_back('#');
        r += FHashtags[static_cast<size_t>(i)];
        ++n;
    }
    return r;
}

std::string TFakeDataRedesSociais::Postagem(std::string_view RedeSocial, bool ComHashtags) {
    GetInstance();
    std::string post;
    post.reserve(256);
    post = RandomItem(FTemplatesPostagens);
    if (Random(100) < 70) {
        post.push_back(' ');
        AcrescentarEmojis(post, Random(3) + 1);
    }
    if (ComHashtags) {
        const std::string rede = AnsiLowerCase(RedeSocial);
        int quantidade;
        if (rede == "instagram") quantidade = Random(6) + 5;
        else if (rede == "twitter" || rede == "x") quantidade = Random(3) + 1;
        else if (rede == "linkedin") quantidade = Random(3) + 2;
        else quantidade = Random(4) + 2;
        post += "\r\n\r\n";
        post += Hashtag(quantidade);
    }
    return post;
}

std::string TFakeDataRedesSociais::Comentario(bool Positivo, bool Emoji) {
    GetInstance();
    int primeiro, ultimo;
    if (Positivo) {
        primeiro = 0;
        ultimo = kPrimeiroNeutro - 1;
    } else if (Random(100) < 70) {
        primeiro = kPrimeiroNeutro;
        ultimo = kPrimeiroNegativo - 1;
    } else {
        primeiro = kPrimeiroNegativo;
        ultimo = static_cast<int>(FTemplatesComentarios.size()) - 1;
    }
    std::string comentario = FTemplatesComentarios[static_cast<size_t>(primeiro + Random(ultimo - primeiro + 1))];
    if (Emoji && (Positivo || Random(100) < 40)) {
        comentario.push_back(' ');
        AcrescentarEmojis(comentario, Random(2) + 1);
    }
    return comentario;
}

int TFakeDataRedesSociais::QuantidadeSeguidores(bool Popular) {
    if (!Popular) {
        const int base = Random(901) + 100;
        if (Random(100) < 70) return base;
        const int adicional = Random(100) < 80 ? Random(5001) : Random(10001);
        return base + adicional;
    }
    if (Random(100) < 10) return Random(4500001) + 500000;
    if (Random(100) < 30) return Random(450001) + 50000;
    return Random(40001) + 10000;
}

int TFakeDataRedesSociais::QuantidadeAmigos() {
    const int mediaAmigos = Random(351) + 150;
    int amigos;
    if (Random(100) < 80) amigos = mediaAmigos + Random(101) - 50;
    else if (Random(100) < 50) amigos = Random(131) + 20;
    else amigos = Random(1501) + 500;
    return amigos < 0 ? 0 : amigos;
}

int TFakeDataRedesSociais::QuantidadeCurtidas() {
    const int faixaCurtidas = Random(100);
    if (faixaCurtidas < 50) return Random(51);
    if (faixaCurtidas < 80) return Random(150) + 51;
    if (faixaCurtidas < 95) return Random(800) + 201;
    return Random(9000) + 1001;
}

int TFakeDataRedesSociais::QuantidadeCompartilhamentos() {
    if (Random(100) < 80) {
        const int curtidas = QuantidadeCurtidas();
        const double fator = Random(4) * 0.01 + 0.01;
        return static_cast<int>(Round(curtidas * fator));
    }
    if (Random(100) < 90) return Random(46) + 5;
    return Random(951) + 50;
}

std::string TFakeDataRedesSociais::RedesSocial() {
    GetInstance();
    return RandomItem(FRedesSociais);
}

std::string TFakeDataRedesSociais::TipoConteudo() { return std::string(RandomItem(kTiposConteudo)); }

std::string TFakeDataRedesSociais::StatusConteudo() {
    return std::string(RandomItem(kStatusConteudo));
}

TDateTime TFakeDataRedesSociais::DataPublicacao(int DiasMaximo) {
    if (DiasMaximo <= 0) DiasMaximo = 1;
    const TDateTime agora = Now();
    const int diasAtras = Random(100) < 70 ? Random(5) : Random(DiasMaximo);
    const int hora = 8 + Random(15);
    const int minuto = Random(60);
    TDateTime momento = DateOf(agora - diasAtras) + EncodeTime(hora, minuto, 0, 0);
    if (Random(100) < 20) {
        if (Random(100) < 70) {
            const int horaPassada = Random(240);
            const int minutoPassado = Random(60);
            momento = IncMinute(IncHour(agora, horaPassada), minutoPassado);
        } else {
            momento = IncMinute(agora, Random(46) + 15);
        }
    }
    return momento;
}

std::string TFakeDataRedesSociais::Biografia() {
    GetInstance();
    const std::string_view modelo = RandomItem(kBioTemplates);
    // Values drawn in placeholder order: the one emoji shared by every "[emoji]", then the age.
    std::string emoji;
    AcrescentarEmojis(emoji, 1);
    const int idade = Random(31) + 20;

    std::string bio;
    bio.reserve(modelo.size() + 64);
    size_t hobby = 0;
    size_t pos = 0;
    while (pos < modelo.size()) {
        const size_t abre = modelo.find('[', pos);
        if (abre == std::string_view::npos) break;
        const size_t fecha = modelo.find(']', abre);
        if (fecha == std::string_view::npos) break;
        bio.append(modelo.substr(pos, abre - pos));
        const std::string_view nome = modelo.substr(abre + 1, fecha - abre - 1);
        if (nome == "emoji") bio += emoji;
        else if (nome == "cidade") bio += "São Paulo";
        else if (nome == "estado") bio += "SP";
        else if (nome == "hobby") bio += kHobbies[hobby < std::size(kHobbies) ? hobby++ : std::size(kHobbies) - 1];
        else if (nome == "profissão") bio += "Designer";
        else if (nome == "idade") AcrescentarInteiro(bio, idade);
        else if (nome == "contato") bio += ContatoBiografia;
        else if (nome == "empresa") bio += "Empresa Ltda";
        else if (nome == "frase motivacional") bio += "Vivendo o presente";
        else bio.append(modelo.substr(abre, fecha - abre + 1));
        pos = fecha + 1;
    }
    bio.append(modelo.substr(pos));

    if (Random(100) < 40) {
        bio.push_back(' ');
        AcrescentarEmojis(bio, Random(2) + 1);
    }
    return bio;
}

std::string TFakeDataRedesSociais::EmojiAleatorio(int Quantidade) {
    GetInstance();
    std::string r;
    r.reserve(40);
    AcrescentarEmojis(r, Quantidade);
    return r;
}

std::string TFakeDataRedesSociais::LinkConteudo(std::string_view TipoConteudo) {
    // The parameter hides the operation of the same name, hence the qualified call.
    const std::string tipo = TipoConteudo.empty() ? AnsiLowerCase(TFakeDataRedesSociais::TipoConteudo())
                                                  : AnsiLowerCase(TipoConteudo);
    std::string_view corpo;
    if (tipo == "foto" || tipo == "carrossel") corpo = RandomItem(kLinksFoto);
    else if (tipo == "vídeo" || tipo == "reels/tiktok") corpo = RandomItem(kLinksVideo);
    else if (tipo == "live") corpo = RandomItem(kLinksLive);
    else if (tipo == "post de texto") corpo = RandomItem(kLinksTexto);
    else corpo = RandomItem(kLinksOutros);

    std::string link;
    link.reserve(12 + corpo.size() + 7 + 11);
    link.append("https://www.").append(corpo);
    for (int i = 0; i < 7; ++i) link.push_back(static_cast<char>(97 + Random(26)));
    if (corpo.find('?') != std::string_view::npos) link.append("&source=web");
    return link;
}

bool TFakeDataRedesSociais::StatusOnline() { return Random(100) < 70; }

const TStringList& TFakeDataRedesSociais::GetComentariosList() {
    GetInstance();
    return FTemplatesComentarios;
}

}  // namespace tessarine
