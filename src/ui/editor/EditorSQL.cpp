#include "ui/editor/EditorSQL.h"

#include <QFont>
#include <QFontDatabase>

#include <Qsci/qscilexersql.h>
#include <Qsci/qsciscintilla.h>

namespace tessarine {

namespace {
bool SintaxeMySQL(TDialetoSQL dialeto) {
    return dialeto == TDialetoSQL::MySQL || dialeto == TDialetoSQL::Generico;
}
}  // namespace

QsciScintilla* CriarEditorSQL(QWidget* pai, bool numerosLinha, TDialetoSQL dialeto) {
    auto* editor = new QsciScintilla(pai);
    editor->setUtf8(true);
    editor->setEolMode(QsciScintilla::EolWindows);
    // The short preview wraps its long comment lines; the long script does not (wrapping
    // 10,000 lines would cost on every resize).
    editor->setWrapMode(numerosLinha ? QsciScintilla::WrapNone : QsciScintilla::WrapWord);
    editor->setWrapIndentMode(QsciScintilla::WrapIndentIndented);
    editor->setReadOnly(false);
    // The horizontal bar only when a line is wider than the view.
    editor->SendScintilla(QsciScintillaBase::SCI_SETSCROLLWIDTH, 1);
    editor->SendScintilla(QsciScintillaBase::SCI_SETSCROLLWIDTHTRACKING, 1);

    QFont fonte = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fonte.setStyleHint(QFont::Monospace);
    fonte.setFixedPitch(true);
    fonte.setPointSize(10);

    auto* lexer = new QsciLexerSQL(editor);
    lexer->setBackslashEscapes(SintaxeMySQL(dialeto));  // MySQL string escapes
    lexer->setHashComments(SintaxeMySQL(dialeto));      // MySQL "#" comments
    lexer->setFoldComments(false);
    lexer->setDefaultFont(fonte);
    lexer->setFont(fonte, -1);  // every style
    lexer->setDefaultPaper(Qt::white);
    lexer->setPaper(Qt::white, -1);
    for (int estilo : {QsciLexerSQL::Comment, QsciLexerSQL::CommentLine, QsciLexerSQL::CommentDoc,
                       QsciLexerSQL::CommentLineHash, QsciLexerSQL::CommentDocKeyword,
                       QsciLexerSQL::CommentDocKeywordError, QsciLexerSQL::PlusComment})
        lexer->setColor(kCorComentario, estilo);
    lexer->setColor(kCorNumero, QsciLexerSQL::Number);
    for (int estilo : {QsciLexerSQL::SingleQuotedString, QsciLexerSQL::DoubleQuotedString})
        lexer->setColor(kCorTexto, estilo);
    QFont negrito = fonte;
    negrito.setBold(true);
    lexer->setFont(negrito, QsciLexerSQL::Keyword);
    lexer->setColor(QColor(0x00, 0x00, 0x80), QsciLexerSQL::Keyword);
    editor->setLexer(lexer);
    editor->setFont(fonte);

    if (numerosLinha) {
        editor->setMarginType(0, QsciScintilla::NumberMargin);
        editor->setMarginsFont(fonte);
        editor->setMarginWidth(0, QStringLiteral("000000"));
        editor->setMarginLineNumbers(0, true);
    } else {
        editor->setMarginWidth(0, 0);
    }
    editor->setMarginWidth(1, 0);
    editor->setFolding(QsciScintilla::NoFoldStyle);
    editor->setCaretLineVisible(false);
    return editor;
}

void DefinirDialetoEditorSQL(QsciScintilla* editor, TDialetoSQL dialeto) {
    auto* lexer = qobject_cast<QsciLexerSQL*>(editor->lexer());
    if (!lexer) return;
    // Each change is passed on to the editor, which lexes its text again.
    lexer->setBackslashEscapes(SintaxeMySQL(dialeto));
    lexer->setHashComments(SintaxeMySQL(dialeto));
}

}  // namespace tessarine
