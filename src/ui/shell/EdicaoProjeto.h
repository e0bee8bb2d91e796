#pragma once
// The tables of the "Preencher Banco" tab edited in editor tabs ("Editar tabela"): each
// such editor starts from the project's configuration of its table, and every change made
// there goes back into the project. One editor per table; asking again brings it to front.
// When the tab opens another project, the editors take its configuration; when the tab
// closes, they stay open as ordinary editors.
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

namespace tessarine {

class TFormTableEditor;
class TFramePreenchimento;
class TfrmMain;

class TEdicaoProjeto : public QObject {
    Q_OBJECT
public:
    TEdicaoProjeto(TfrmMain& janela, TFramePreenchimento& aba);
    ~TEdicaoProjeto() override;

    // Opens (or brings to front) the editor of the project's table.
    void Editar(const QString& tabela);
    // The editor of the table, when one is open for the project.
    TFormTableEditor* Editor(const QString& tabela) const;

private:
    void ProjetoSubstituido();
    void Desvincular(TFormTableEditor* editor);

    TfrmMain& FJanela;
    TFramePreenchimento& FAba;
    QHash<QString, QPointer<TFormTableEditor>> FEditores;
};

}  // namespace tessarine
