#pragma once
// The about box.
#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

namespace tessarine {

class TfrmAbout : public QDialog {
    Q_OBJECT
public:
    static constexpr const char* kAutor = "Equipe Tessarine";

    // Shows the about box modally.
    static void Abrir(QWidget* pai = nullptr);

    explicit TfrmAbout(QWidget* pai = nullptr);

    QLabel* imgLogo;
    QLabel* lblNome;
    QLabel* lblVersao;
    QLabel* lblDireitos;
    QFrame* linSeparador;
    QLabel* lblDescricao;
    QLabel* lblAutor;
    // Where help is found: the guide that comes with the program (the project has no web
    // site or contact address to show).
    QLabel* lblAjuda;
    QPushButton* btnFechar;
};

}  // namespace tessarine
