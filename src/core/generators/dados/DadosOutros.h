#pragma once
// Word tables of TFakeDataOutros, readable by the tests.
#include <string_view>

namespace tessarine::dados::outros {

inline constexpr std::string_view kFrases[] = {
    "Esta é uma frase gerada aleatoriamente.",
    "O sistema está funcionando corretamente.",
    "Os dados foram processados com sucesso.",
    "A operação foi concluída conforme esperado.",
    "Todos os testes foram aprovados.",
    "O relatório foi gerado automaticamente.",
    "Os backups são feitos diariamente.",
    "A segurança é nossa prioridade número um.",
    "Esta é apenas uma demonstração do sistema.",
    "Obrigado por utilizar nosso software."};

inline constexpr std::string_view kPalavras[] = {
    "sistema", "dados",    "usuário", "arquivo",   "processo",  "relatório", "programa",
    "teste",   "backup",   "segurança", "servidor", "rede",     "banco",     "interface",
    "projeto", "módulo",   "aplicação", "documento", "recurso", "ferramenta"};

inline constexpr std::string_view kCores[] = {"Preto",   "Branco",   "Vermelho", "Verde",  "Azul",    "Amarelo",
                                              "Roxo",    "Laranja",  "Marrom",   "Cinza",  "Rosa",    "Turquesa",
                                              "Violeta", "Dourado",  "Prateado", "Bege"};

}  // namespace tessarine::dados::outros
