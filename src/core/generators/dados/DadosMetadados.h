#pragma once
// Word tables of TFakeDataMetadados (with the weights and numbers drawn beside them), readable by
// the tests.
#include <string_view>

namespace tessarine::dados::metadados {

inline constexpr std::string_view kTiposDocumentos[] = {
    ".pdf", ".doc", ".docx", ".txt", ".rtf", ".xls", ".xlsx", ".ppt", ".pptx", ".csv",
    ".odt", ".ods", ".odp",  ".xml", ".json", ".md", ".html", ".htm", ".tex",  ".log"};

inline constexpr std::string_view kTiposImagens[] = {".jpg", ".jpeg", ".png", ".gif", ".bmp",
                                                     ".tiff", ".tif", ".svg", ".webp", ".heic",
                                                     ".raw", ".psd", ".ai",  ".indd", ".eps"};

inline constexpr std::string_view kTiposAudios[] = {".mp3", ".wav", ".ogg", ".flac", ".aac",
                                                    ".wma", ".m4a", ".mid", ".midi", ".opus"};

inline constexpr std::string_view kTiposVideos[] = {".mp4", ".avi", ".mov", ".wmv", ".mkv",
                                                    ".flv", ".webm", ".m4v", ".mpg", ".mpeg"};

inline constexpr std::string_view kNomes[] = {
    "relatorio", "documento", "apresentacao", "planilha",     "imagem",      "foto",
    "projeto",   "contrato",  "proposta",     "manual",       "tutorial",    "carta",
    "memorando", "orcamento", "analise",      "pesquisa",     "estatistica", "resumo",
    "plano",     "backup",    "configuracao", "estudo",       "cronograma",  "lista",
    "produto",   "cliente",   "registro",     "requisito",    "audio",       "video",
    "reuniao",   "certificado", "formulario", "diagrama"};

inline constexpr std::string_view kSistemas[] = {
    "Windows", "MacOS",     "Linux", "Android", "iOS",        "Office",  "Adobe",
    "Chrome",  "Firefox",   "Safari", "Photoshop", "Excel",   "Word",    "PowerPoint",
    "Outlook", "Visual Studio", "Eclipse", "Android Studio", "XCode", "Unity"};

inline constexpr std::string_view kPrefixos[] = {"novo_", "final_", "copia_", "rev_", "versao_"};

struct TResolucao {
    int Largura, Altura;
};
inline constexpr TResolucao kResolucoesComuns[] = {{1920, 1080}, {1280, 720}, {3840, 2160}, {1366, 768},
                                                   {2560, 1440}, {800, 600},  {1024, 768},  {1600, 900},
                                                   {2560, 1600}, {3440, 1440}};
inline constexpr double kAspectRatios[] = {16.0 / 9.0, 4.0 / 3.0, 21.0 / 9.0, 3.0 / 2.0, 1.0};

inline constexpr std::string_view kDiretorios[] = {"Documentos", "Imagens", "Downloads", "Projetos",
                                                   "Arquivos",   "Backup",  "Dados",     "Usuários",
                                                   "Sistema",    "Temp"};

inline constexpr std::string_view kTiposCompressao[] = {"ZIP",  "RAR", "7Z",  "TAR.GZ", "GZIP",
                                                        "BZIP2", "XZ", "LZ4", "ZSTD",   "Sem compressão"};

inline constexpr std::string_view kStatusCodes[] = {
    "HTTP/1.1 200 OK",          "HTTP/1.1 201 Created",      "HTTP/1.1 204 No Content",
    "HTTP/1.1 304 Not Modified", "HTTP/1.1 400 Bad Request", "HTTP/1.1 401 Unauthorized",
    "HTTP/1.1 403 Forbidden",   "HTTP/1.1 404 Not Found",    "HTTP/1.1 500 Internal Server Error",
    "HTTP/1.1 502 Bad Gateway"};

inline constexpr std::string_view kContentTypes[] = {"application/json", "text/html",
                                                     "text/plain",       "application/xml",
                                                     "application/octet-stream", "image/jpeg"};

inline constexpr std::string_view kNomesDiretorios[] = {
    "Documents", "Pictures", "Videos", "Music",  "Downloads", "Projects", "Backup",
    "Archives",  "Temp",     "Public", "Private", "System",   "Config",   "Data",
    "Users",     "Apps",     "Library", "Resources", "Shared", "Misc"};

inline constexpr std::string_view kCameras[] = {"Canon", "Nikon", "Sony", "Fujifilm", "Panasonic", "Smartphone"};

inline constexpr std::string_view kProtocolos[] = {"http://", "https://", "ftp://"};
inline constexpr std::string_view kDominiosDownload[] = {"download", "files",  "cdn",    "storage", "media",
                                                         "static",   "assets", "repo",   "archive", "content"};
inline constexpr std::string_view kTLDs[] = {".com", ".org", ".net", ".io", ".cloud"};
inline constexpr std::string_view kCaminhosDownload[] = {"downloads", "files", "public", "assets",  "documents",
                                                         "media",     "shared", "upload", "storage", "archive"};

inline constexpr std::string_view kBrowsers[] = {"Mozilla/5.0", "Mozilla/5.0", "Mozilla/5.0", "Opera/9.80",
                                                 "Mozilla/5.0"};
inline constexpr std::string_view kOSs[] = {"(Windows NT 10.0; Win64; x64)", "(Macintosh; Intel Mac OS X 10_15_7)",
                                            "(X11; Linux x86_64)", "(Windows NT 6.1; WOW64)",
                                            "(iPhone; CPU iPhone OS 14_4 like Mac OS X)"};
inline constexpr std::string_view kVersions[] = {
    "AppleWebKit/537.36 (KHTML, like Gecko) Chrome/91.0.4472.124",
    "AppleWebKit/605.1.15 (KHTML, like Gecko) Version/14.1.1", "Gecko/20100101 Firefox/89.0",
    "Presto/2.12.388 Version/12.18", "AppleWebKit/605.1.15 (KHTML, like Gecko) Mobile/15E148"};
inline constexpr std::string_view kExtras[] = {"Safari/537.36", "Safari/605.1.15", "", "", "Safari/604.1"};

// Fictitious image hosts on domains reserved for documentation (RFC 2606).
inline constexpr std::string_view kDominiosImagem[] = {"https://imagens.example.com", "https://fotos.example.net",
                                                       "https://cdn.example.org", "https://galeria.example.com",
                                                       "https://midia.example.net"};
inline constexpr std::string_view kCaminhosImagem[] = {"/images", "/photos", "/gallery", "/uploads", "/assets/img"};
inline constexpr std::string_view kFormatos[] = {".jpg", ".png", ".webp", ".gif"};

struct TMime {
    std::string_view Extensao, Tipo;
};
inline constexpr TMime kTabelaMIME[] = {
    {"pdf", "application/pdf"},
    {"doc", "application/msword"},           {"docx", "application/msword"},
    {"xls", "application/vnd.ms-excel"},     {"xlsx", "application/vnd.ms-excel"},
    {"ppt", "application/vnd.ms-powerpoint"}, {"pptx", "application/vnd.ms-powerpoint"},
    {"txt", "text/plain"},
    {"html", "text/html"},                   {"htm", "text/html"},
    {"css", "text/css"},
    {"js", "application/javascript"},
    {"json", "application/json"},
    {"xml", "application/xml"},
    {"zip", "application/zip"},
    {"rar", "application/x-rar-compressed"},
    {"7z", "application/x-7z-compressed"},
    {"csv", "text/csv"},
    {"jpg", "image/jpeg"},                   {"jpeg", "image/jpeg"},
    {"png", "image/png"},
    {"gif", "image/gif"},
    {"svg", "image/svg+xml"},
    {"bmp", "image/bmp"},
    {"webp", "image/webp"},
    {"ico", "image/x-icon"},
    {"mp3", "audio/mpeg"},
    {"wav", "audio/wav"},
    {"ogg", "audio/ogg"},
    {"mp4", "video/mp4"},
    {"webm", "video/webm"},
    {"avi", "video/x-msvideo"},
    {"mov", "video/quicktime"},
    {"wmv", "video/x-ms-wmv"},
    {"flv", "video/x-flv"},
};

}  // namespace tessarine::dados::metadados
