#pragma once
// The SQL text editors of the table editor (preview and final script): QScintilla with
// the SQL lexer in the flavour of the connected server (MySQL without a connection), a
// monospaced font, comments blue, numbers maroon, strings teal, Windows line ends, freely
// editable.
#include <QColor>

#include "core/sql/Dialeto.h"

class QsciScintilla;
class QWidget;

namespace tessarine {

inline const QColor kCorComentario{0x00, 0x00, 0xFF};  // blue
inline const QColor kCorNumero{0x80, 0x00, 0x00};      // maroon
inline const QColor kCorTexto{0x00, 0x80, 0x80};       // teal

// A new editor. `numerosLinha`: the script page (line-number margin, no wrapping);
// otherwise the preview (long lines wrap). `dialeto`: the server the scripts are for.
QsciScintilla* CriarEditorSQL(QWidget* pai, bool numerosLinha, TDialetoSQL dialeto = TDialetoSQL::Generico);

// Lexes the text as the server reads it: a backslash escapes the next character in a string
// and "#" starts a comment only for MySQL and MariaDB (and without a connection, the
// described flavour); elsewhere 'C:\' is a whole string and "#" an operator.
void DefinirDialetoEditorSQL(QsciScintilla* editor, TDialetoSQL dialeto);

}  // namespace tessarine
