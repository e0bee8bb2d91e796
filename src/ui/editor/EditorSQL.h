#pragma once
// The SQL text editors of the table editor (preview and final script): QScintilla with
// the SQL lexer in the MySQL flavour, a monospaced font, comments blue, numbers maroon,
// strings teal, Windows line ends, freely editable.
#include <QColor>

class QsciScintilla;
class QWidget;

namespace tessarine {

inline const QColor kCorComentario{0x00, 0x00, 0xFF};  // blue
inline const QColor kCorNumero{0x80, 0x00, 0x00};      // maroon
inline const QColor kCorTexto{0x00, 0x80, 0x80};       // teal

// A new editor. `numerosLinha`: the script page (line-number margin, no wrapping);
// otherwise the preview (long lines wrap).
QsciScintilla* CriarEditorSQL(QWidget* pai, bool numerosLinha);

}  // namespace tessarine
