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
    static constexpr const char* kSite = "https://tessarine.example";
    static constexpr const char* kEmail = "contato@tessarine.example";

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
    QLabel* lblSite;
    QLabel* lblEmail;
    QPushButton* btnFechar;
};

}  // namespace tessarine
