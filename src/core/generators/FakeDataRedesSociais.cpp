#include "core/generators/FakeDataRedesSociais.h"

#include "core/base/Acentos.h"

namespace tessarine {
namespace {

constexpr std::string_view kRedesSociais[] = {
    "Instagram", "Facebook", "Twitter", "TikTok",   "LinkedIn", "YouTube",  "Pinterest", "Snapchat",
    "Reddit",    "Tumblr",   "WhatsApp", "Telegram", "Discord", "Twitch",   "Quora"};

constexpr std::string_view kHashtags[] = {
    "amor",        "vida",       "fotografia",       "brasil",   "instagood", "viagem",
    "felicidade",  "amigos",     "family",           "motivacao", "sucesso",  "tbt",
    "foco",        "gratidao",   "lifestyle",        "empreendedorismo", "fitness", "saude",
    "dicas",       "diversao",   "naturelovers",     "fashion",  "food",      "photooftheday",
    "inspiration", "negocios",   "marketing",        "tecnologia", "inovacao", "musica"};

constexpr std::string_view kTemplatesPostagens[] = {
    "Comece onde você está. Use o que você tem. Faça o que você pode.",
    "O sucesso não é a chave para a felicidade. A felicidade é a chave para o sucesso.",
    "Se você pode sonhar, você pode realizar.",
    "Acredite que você pode e você está no meio do caminho.",
    "Nada é impossível para aquele que persiste.",
    "Explorando novos horizontes e criando memórias inesquecíveis.",
    "Não é sobre o destino, é sobre a jornada.",
    "Viajar é colecionar momentos, não coisas.",
    "Perdido em algum lugar bonito demais para ser real.",
    "A vida é curta e o mundo é grande. Viaje enquanto você pode.",
    "Bom para a alma, ruim para a cintura, mas vale cada mordida!",
    "A comida é melhor quando você come com as pessoas que ama.",
    "Cozinhar é um ato de amor. Compartilhar comida é um ato de felicidade.",
    "Novas experiências gastronômicas, novos sabores para descobrir.",
    "Comida é mais do que sustento, é cultura, amor e arte.",
    "Oportunidades não acontecem. Você as cria.",
    "O sucesso nos negócios requer treinamento, disciplina e trabalho duro.",
    "Falhar em planejar é planejar para falhar.",
    "Não há substituto para o trabalho duro.",
    "O networking é apenas um click de distância.",
    "O único treino ruim é aquele que não aconteceu.",
    "Foco, disciplina e determinação: a fórmula para resultados.",
    "Seu corpo consegue quase tudo. É sua mente que você precisa convencer.",
    "Não conte os dias, faça os dias contarem.",
    "Pequenos progressos diários levam a grandes resultados.",
    "Família é onde a vida começa e o amor nunca termina.",
    "Amigos são a família que escolhemos.",
    "Momentos preciosos com pessoas especiais.",
    "Nada melhor que estar com quem te faz feliz.",
    "Criando memórias que durarão para sempre."};

// Positions 0..14 positive, 15..24 neutral, 25..34 negative (Comentario relies on it).
constexpr std::string_view kTemplatesComentarios[] = {
    "Amei!",
    "Que incrível!",
    "Parabéns! Ficou maravilhoso.",
    "Sensacional! Continue assim.",
    "Inspirador demais! Adorei!",
    "Você arrasa!",
    "Muito bom! Estou impressionado(a).",
    "Conteúdo de qualidade como sempre.",
    "Como você consegue ser tão talentoso(a)?",
    "Preciso de mais posts como esse!",
    "Simplesmente perfeito!",
    "Que visão incrível!",
    "Você é uma inspiração!",
    "Melhor conteúdo que vi hoje!",
    "Seu trabalho é excepcional!",
    "Interessante!",
    "Bom saber disso.",
    "Vou testar essas dicas.",
    "Nunca tinha pensado por esse lado.",
    "Salvando para ver depois com calma.",
    "Faz sentido.",
    "Já ouvi falar sobre isso.",
    "Obrigado(a) por compartilhar.",
    "Tô acompanhando!",
    "Primeira vez que vejo algo assim.",
    "Não concordo muito com isso...",
    "Acho que tem outros pontos a considerar.",
    "Faltou explicar melhor algumas partes.",
    "Já vi conteúdos melhores sobre o tema.",
    "Nem sempre funciona assim na prática.",
    "Prefiro outra abordagem para esse assunto.",
    "Não é bem assim que funciona...",
    "Discordo respeitosamente.",
    "Essa informação não está completa.",
    "Acho que você poderia melhorar esse conteúdo."};

constexpr int kPrimeiroNeutro = 15;
constexpr int kPrimeiroNegativo = 25;

// One emoji each; positions 2 and 28 carry the emoji-presentation selector U+FE0F.
constexpr std::string_view kEmojis[] = {
    "\U0001F60A",        // 0  smiling face with smiling eyes
    "\U0001F602",        // 1  face with tears of joy
    "\u2764\uFE0F",      // 2  red heart
    "\U0001F64C",        // 3  raising hands
    "\U0001F44D",        // 4  thumbs up
    "\u2728",            // 5  sparkles
    "\U0001F525",        // 6  fire
    "\U0001F60D",        // 7  heart eyes
    "\U0001F970",        // 8  smiling face with hearts
    "\U0001F60E",        // 9  sunglasses
    "\U0001F44F",        // 10 clapping hands
    "\U0001F4AF",        // 11 hundred points
    "\U0001F929",        // 12 star-struck
    "\U0001F4AA",        // 13 flexed biceps
    "\U0001F64F",        // 14 folded hands
    "\U0001F31F",        // 15 glowing star
    "\U0001F389",        // 16 party popper
    "\U0001F440",        // 17 eyes
    "\U0001F495",        // 18 two hearts
    "\U0001F914",        // 19 thinking face
    "\U0001F601",        // 20 beaming face
    "\U0001F97A",        // 21 pleading face
    "\U0001F609",        // 22 winking face
    "\U0001F4A1",        // 23 light bulb
    "\U0001F308",        // 24 rainbow
    "\U0001F338",        // 25 cherry blossom
    "\U0001F334",        // 26 palm tree
    "\U0001F30A",        // 27 water wave
    "\u2600\uFE0F",      // 28 sun
    "\U0001F355"};       // 29 pizza

constexpr std::string_view kPrefixosUsuarios[] = {"the_", "real_", "official_", "mr_",     "ms_",
                                                  "sou_", "eu_",   "dr_",       "_",       "its_",
                                                  "super_", "cool_", "digital_", "creative_", "tech_"};

constexpr std::string_view kSufixosUsuarios[] = {"_oficial", "_real",  "_br",   "_original", "_",
                                                 "123",      "_digital", "_pro", "_top",     ".oficial",
                                                 "_music",   "_art",   "_photo", "_design",  ".me"};

constexpr std::string_view PalavrasBase[] = {"user",   "cool", "awesome", "creative", "digital",
                                              "tech",   "social", "photo", "art",      "design",
                                              "web",    "dev",  "pro",     "star",     "music",
                                              "travel", "food", "life",    "style",    "world"};

constexpr std::string_view TiposConteudo[] = {"Foto",          "Vídeo",     "Stories",
                                               "Reels/TikTok",  "Post de texto", "Carrossel",
                                               "Link compartilhado", "Live", "Enquete",
                                               "Infográfico"};

constexpr std::string_view BioTemplates[] = {
    "Apaixonado(a) por [hobby] | [profissão] | [cidade]",
    "[profissão] • [idade] • [cidade] \u2728",
    "Compartilhando momentos de [hobby] e [hobby] • [emoji]",
    "[frase motivacional] | [contato]",
    "[emoji] [hobby] | [hobby] | [hobby] [emoji]",
    "[profissão] na empresa [empresa] • [cidade]",
    "Bem-vindo(a) ao meu mundo de [hobby] [emoji]",
    "[cidade] [emoji] | Criador(a) de conteúdo sobre [hobby]",
    "Perfil [hobby] e [hobby] • [emoji] [hobby]",
    "[frase motivacional] • [emoji]",
    "[profissão] • [frase motivacional] • [emoji]",
    "[hobby] [emoji] | [idade] anos",
    "[cidade] • [estado] • [emoji]",
    "[empresa] • [profissão] • [contato]",
    "Amante de [hobby], [hobby] e [hobby] [emoji]"};

constexpr std::string_view kHobbies[] = {"fotografia", "viagens", "música"};

// Public web host names (no scheme, no "www." label).
constexpr std::string_view kHostFacebook = "facebook.com";
constexpr std::string_view kHostLinkedIn = "linkedin.com";
constexpr std::string_view kHostYouTube = "youtube.com";
constexpr std::string_view kHostPinterest = "pinterest.com";
constexpr std::string_view kHostTwitch = "twitch.tv";

// Link bodies by content type: a host and its path up to the identifier.
constexpr std::string_view kLinksFoto[] = {"instagram.com/p/", "facebook.com/photo/?id=", "flickr.com/photos/",
                                           "imgur.com/gallery/", "pinterest.com/pin/"};
constexpr std::string_view kLinksVideo[] = {"youtube.com/watch?v=", "vimeo.com/", "tiktok.com/@user/video/",
                                            "instagram.com/reel/", "facebook.com/watch/?v="};
constexpr std::string_view kLinksLive[] = {"twitch.tv/", "youtube.com/live/", "instagram.com/live/"};
constexpr std::string_view kLinksTexto[] = {"twitter.com/user/status/", "facebook.com/permalink.php?id=",
                                            "linkedin.com/posts/", "medium.com/@user/",
                                            "reddit.com/r/subreddit/comments/"};
// Fictitious websites; the first one Brazilian.
constexpr std::string_view kLinksOutros[] = {"blogficticio.com.br/post/", "portalficticio.com/post/",
                                             "conteudoexemplo.net/post/", "siteficticio.org/post/",
                                             "revistaficticia.info/post/"};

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
    const std::string_view nomeBase = RandomItem(PalavrasBase);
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

std::string TFakeDataRedesSociais::TipoConteudo() { return std::string(RandomItem(TiposConteudo)); }

std::string TFakeDataRedesSociais::StatusConteudo() {
    static constexpr std::string_view StatusConteudo[] = {"Publicado", "Agendado", "Rascunho",
                                                           "Em moderação", "Pausado", "Arquivado"};
    return std::string(RandomItem(StatusConteudo));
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
    const std::string_view modelo = RandomItem(BioTemplates);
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
