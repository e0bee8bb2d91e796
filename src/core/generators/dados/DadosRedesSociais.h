#pragma once
// Word tables of TFakeDataRedesSociais, readable by the tests.
#include <string_view>

namespace tessarine::dados::redes_sociais {

inline constexpr std::string_view kRedesSociais[] = {
    "Instagram", "Facebook", "Twitter", "TikTok",   "LinkedIn", "YouTube",  "Pinterest", "Snapchat",
    "Reddit",    "Tumblr",   "WhatsApp", "Telegram", "Discord", "Twitch",   "Quora"};

inline constexpr std::string_view kHashtags[] = {
    "amor",        "vida",       "fotografia",       "brasil",   "instagood", "viagem",
    "felicidade",  "amigos",     "family",           "motivacao", "sucesso",  "tbt",
    "foco",        "gratidao",   "lifestyle",        "empreendedorismo", "fitness", "saude",
    "dicas",       "diversao",   "naturelovers",     "fashion",  "food",      "photooftheday",
    "inspiration", "negocios",   "marketing",        "tecnologia", "inovacao", "musica"};

inline constexpr std::string_view kTemplatesPostagens[] = {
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
inline constexpr std::string_view kTemplatesComentarios[] = {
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

// One emoji each; positions 2 and 28 carry the emoji-presentation selector U+FE0F.
inline constexpr std::string_view kEmojis[] = {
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

inline constexpr std::string_view kPrefixosUsuarios[] = {"the_", "real_", "official_", "mr_",     "ms_",
                                                         "sou_", "eu_",   "dr_",       "_",       "its_",
                                                         "super_", "cool_", "digital_", "creative_", "tech_"};

inline constexpr std::string_view kSufixosUsuarios[] = {"_oficial", "_real",  "_br",   "_original", "_",
                                                        "123",      "_digital", "_pro", "_top",     ".oficial",
                                                        "_music",   "_art",   "_photo", "_design",  ".me"};

inline constexpr std::string_view kPalavrasBase[] = {"user",   "cool", "awesome", "creative", "digital",
                                              "tech",   "social", "photo", "art",      "design",
                                              "web",    "dev",  "pro",     "star",     "music",
                                              "travel", "food", "life",    "style",    "world"};

inline constexpr std::string_view kTiposConteudo[] = {"Foto",          "Vídeo",     "Stories",
                                               "Reels/TikTok",  "Post de texto", "Carrossel",
                                               "Link compartilhado", "Live", "Enquete",
                                               "Infográfico"};

inline constexpr std::string_view kBioTemplates[] = {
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

inline constexpr std::string_view kHobbies[] = {"fotografia", "viagens", "música"};

// Link bodies by content type: a host and its path up to the identifier.
inline constexpr std::string_view kLinksFoto[] = {"instagram.com/p/", "facebook.com/photo/?id=", "flickr.com/photos/",
                                                  "imgur.com/gallery/", "pinterest.com/pin/"};
inline constexpr std::string_view kLinksVideo[] = {"youtube.com/watch?v=", "vimeo.com/", "tiktok.com/@user/video/",
                                                   "instagram.com/reel/", "facebook.com/watch/?v="};
inline constexpr std::string_view kLinksLive[] = {"twitch.tv/", "youtube.com/live/", "instagram.com/live/"};
inline constexpr std::string_view kLinksTexto[] = {"twitter.com/user/status/", "facebook.com/permalink.php?id=",
                                                   "linkedin.com/posts/", "medium.com/@user/",
                                                   "reddit.com/r/subreddit/comments/"};
// Fictitious websites; the first one Brazilian.
inline constexpr std::string_view kLinksOutros[] = {"blogficticio.com.br/post/", "portalficticio.com/post/",
                                                    "conteudoexemplo.net/post/", "siteficticio.org/post/",
                                                    "revistaficticia.info/post/"};

// Drawn by StatusConteudo.
inline constexpr std::string_view kStatusConteudo[] = {"Publicado", "Agendado", "Rascunho",
                                                       "Em moderação", "Pausado", "Arquivado"};

}  // namespace tessarine::dados::redes_sociais
