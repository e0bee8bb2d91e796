#pragma once
// The user guide inside the program: a window that shows the guide's HTML (the copy
// installed with the program, or the one compiled into it), so help never depends on a web
// browser being there. Links inside the guide move within it; a link to a web page opens in
// the default browser, when there is one.
#include <QDialog>
#include <QUrl>

class QPushButton;
class QTextBrowser;

namespace tessarine {

class TJanelaAjuda : public QDialog {
    Q_OBJECT
public:
    // guia: the guide's address (a local file or a "qrc:" resource).
    explicit TJanelaAjuda(const QUrl& guia, QWidget* pai = nullptr);

    const QUrl& Guia() const { return FGuia; }

    QTextBrowser* txtGuia;
    QPushButton* btnInicio;
    QPushButton* btnNavegador;
    QPushButton* btnFechar;

private:
    QUrl FGuia;
};

}  // namespace tessarine
