#pragma once
// The splash window shown while the program starts.
#include <QWidget>

class QLabel;
class QTimer;

namespace tessarine {

class TfrmSplash : public QWidget {
    Q_OBJECT
public:
    static constexpr int kLargura = 716;
    static constexpr int kAltura = 456;
    static constexpr int kIntervaloFadeOut = 30;  // ms between steps
    static constexpr int kPassoFadeOut = 15;      // of 255 per step

    explicit TfrmSplash(QWidget* pai = nullptr);

    // Fades the window out step by step and closes it when fully transparent. Start-up
    // goes on meanwhile; a splash with Qt::WA_DeleteOnClose destroys itself at the end.
    void StartFadeOut();
    bool FadeOutAtivo() const;
    // Opacity 0..255.
    int AlphaBlendValue() const { return FAlphaBlendValue; }

    // The bottom line for a year: it ends in the four-digit year.
    static QString TextoRodape(int ano);

    QLabel* imgLogo;
    QLabel* lblTitulo;
    QLabel* lblVersao;
    QLabel* lblSlogan;
    QLabel* lblRodape;

signals:
    void fadeOutConcluido();

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void TimerFadeOutTimer();

    QTimer* FTimerFadeOut;
    int FAlphaBlendValue = 255;
};

}  // namespace tessarine
