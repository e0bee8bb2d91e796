#pragma once
// The remembered entries of the list field ("list.mru"): one entry per line, CR LF line
// ends, written in Windows-1252 when every character fits and otherwise in UTF-8 with a
// byte-order mark, so nothing typed is ever lost. The file lives beside the settings
// file, never relative to the current folder.
#include <QString>
#include <QStringList>

namespace tessarine {

// How many entries are remembered; the most recent comes first.
constexpr int kMaximoListaMRU = 25;

// "list.mru" in the folder of the settings file.
QString CaminhoListaMRU(const QString& arquivoConfiguracao);

// The entries of the file; an empty list when it does not exist. Empty lines are skipped.
// Read errors propagate (std::runtime_error).
QStringList LerListaMRU(const QString& arquivo);
// Replaces the file with the entries. Write errors propagate (std::runtime_error).
void GravarListaMRU(const QString& arquivo, const QStringList& entradas);

// The list with `entrada` moved (or added) to the front, at most `maximo` entries. An
// empty entry (after trimming blanks) leaves the list as it is.
QStringList LembrarEntrada(QStringList entradas, const QString& entrada, int maximo = kMaximoListaMRU);

}  // namespace tessarine
