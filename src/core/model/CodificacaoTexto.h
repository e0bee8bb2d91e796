#pragma once
// Text files written by the program (templates, remembered entries): the bytes on disk
// and the UTF-8 text in memory.
//
// Writing: Windows-1252 without a byte-order mark when every character of the text has
// a Windows-1252 byte; otherwise UTF-8 with a byte-order mark. No character is ever
// replaced, so what the user typed always comes back.
// Reading: a UTF-8 or UTF-16 (LE/BE) byte-order mark selects that encoding; without one
// the bytes are UTF-8 when they are valid UTF-8, Windows-1252 otherwise.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tessarine {

// True when every code point of the UTF-8 text has a Windows-1252 byte.
bool CabeEmWindows1252(std::string_view utf8);

// The bytes to write for a UTF-8 text (see above).
std::string CodificarTextoArquivo(std::string_view utf8);

// The UTF-8 text of file bytes (see above); the byte-order mark is removed. Byte
// sequences that are not valid in the detected encoding become U+FFFD.
std::string DecodificarTextoArquivo(std::string_view bytes);

// The whole content of a file. Throws std::runtime_error with a Portuguese message
// naming the file when it cannot be opened or read.
// With `maximo`, a file longer than that many bytes (a device such as /dev/zero, a file
// that is not what it claims) throws the same way, naming the limit, after reading no
// more than that.
std::string LerArquivo(const std::string& NomeArquivo, size_t maximo = SIZE_MAX);

// The most a template or a project file may have: far more than any of them needs.
constexpr size_t kMaximoArquivoConfiguracao = 64u << 20;

// Creates or replaces the file with exactly these bytes, through ArquivoSeguro: the
// file is replaced whole or not at all. Throws std::runtime_error with a Portuguese
// message naming the file when it cannot be created or written.
void GravarArquivo(const std::string& NomeArquivo, std::string_view bytes);

}  // namespace tessarine
