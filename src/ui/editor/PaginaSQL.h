#pragma once
// The "SQL" page of the table editor: the final script, freely editable. The script is
// generated into it and executed from it; both show their progress through a TProgresso.
#include <QString>
#include <QWidget>

#include <cstdint>

#include "core/sql/Dialeto.h"
#include "db/ScriptSQL.h"
#include "ui/editor/ContextoEditor.h"

class QsciScintilla;

namespace tessarine {

class TProgresso;

class TPaginaSQL : public QWidget {
    Q_OBJECT
public:
    // dialeto: the connected server's, for the highlighting.
    explicit TPaginaSQL(TDialetoSQL dialeto = TDialetoSQL::Generico, QWidget* pai = nullptr);

    QString Texto() const;
    // Whether the page holds something to run: a line other than blank lines, comment lines
    // and the message of a generation with nothing configured.
    bool TemScript() const;
    static bool TemScript(const QString& texto);

    // Writes QtdRegistros statements of the context's model (AOperacao 0 INSERT, else
    // UPDATE) into the page. False when no column is configured: the page then holds the
    // single message line. On a failure what was generated stays in the page.
    bool Gerar(const TContextoEditor& contexto, int64_t QtdRegistros, int AOperacao, TProgresso& progresso);
    // Runs the page's text on the connection in one transaction, with progress in the
    // window's dialog; then the page says "-- Script executado com sucesso!". On failure
    // everything is rolled back and the script stays. Throws EJanelaDestruida when the
    // window was closed meanwhile.
    TResultadoScript Executar(const TContextoEditor& contexto, TProgresso& progresso);

    QsciScintilla* edtSQL() const { return FSQL; }

signals:
    // The page's text changed (generated, executed or edited).
    void TextoAlterado();

private:
    QsciScintilla* FSQL;
};

}  // namespace tessarine
