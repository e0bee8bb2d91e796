#pragma once
// Standard input and the terminal: a closed standard input, one line of it, and a
// password typed without echo.
#include <optional>
#include <string>

namespace tessarine::cli {

// Called first thing in main: a closed descriptor 0, 1 or 2 is reopened on /dev/null,
// so that no file or socket the program opens later takes its number (a script read
// from "standard input" would otherwise be read from a database socket). Remembers
// whether standard input was closed.
void ProtegerDescritoresPadrao();
bool EntradaPadraoFechada();

// One line of standard input without its line break; nullopt at end of input.
// Throws ErroExecucao when standard input is closed or unreadable; `para` says what
// the line was wanted for ("a senha").
std::optional<std::string> LerLinhaDaEntrada(const std::string& para);

// True when standard input is a terminal.
bool EntradaEhTerminal();

// Asks on stderr and reads one line from the terminal with echo off; the terminal is
// restored also when Ctrl-C ends the program meanwhile.
std::string PerguntarSenha(const std::string& pergunta);

}  // namespace tessarine::cli
