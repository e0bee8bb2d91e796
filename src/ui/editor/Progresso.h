#pragma once
// The progress of a long operation of the table editor (generating the final script,
// executing it). The operation runs on the window's thread; at its first and last step and
// at most every 50 ms between, the runner shows the step and lets the window repaint and
// answer, so the user may also close the window meanwhile: the runner notices and the
// operation stops without touching it again.
//
// Two ways to show it: a progress bar with a message panel (the status bar), or the
// window's modal dialog with "Cancelar" (created at its first use and kept).
//
//     TProgresso p(janela);
//     p.NoDialogo(QStringLiteral("Executando ..."));
//     p.Texto(QStringLiteral("Executando script..."));
//     p.Iniciar(0);
//     for (...) if (!p.Passo(i, n, [](int64_t a, int64_t t) { return ...; })) break;
#include <QElapsedTimer>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>

class QProgressBar;
class QProgressDialog;
class QWidget;

namespace tessarine {

// Thrown by an operation that finds its window destroyed while it let events run.
struct EJanelaDestruida {};

class TProgresso {
public:
    // janela: the window the operation belongs to (and the dialog's parent).
    explicit TProgresso(QWidget* janela);
    // Hides the bar, or resets and hides the dialog, when the window still exists.
    ~TProgresso();
    TProgresso(const TProgresso&) = delete;
    TProgresso& operator=(const TProgresso&) = delete;

    // Shows on `barra`; texts go to `mensagem`. Not cancellable.
    void NaBarra(QProgressBar* barra, std::function<void(const QString&)> mensagem);
    // Shows on the window's progress dialog, titled `titulo`.
    void NoDialogo(const QString& titulo);

    // Range 0..total (0..0: busy, until the first step), at 0; the bar is shown (the dialog
    // shows itself when the operation lasts).
    void Iniciar(int64_t total);
    // Shows a text now.
    void Texto(const QString& texto);
    // Lets the window repaint and answer now. Throws EJanelaDestruida when it is gone.
    void Repintar();
    // Step `atual` of `total`, described by texto(atual, total) (called only when shown).
    // False when the window is gone or the user cancelled: the operation must stop.
    template <class F>
    bool Passo(int64_t atual, int64_t total, F&& texto) {
        if (!JanelaViva()) return false;
        if (atual == 1 || atual == total || FRelogio.elapsed() >= kIntervaloRepintura) {
            MostrarPasso(atual, total, texto(atual, total));
            if (!JanelaViva()) return false;
        }
        return !Cancelado();
    }
    // Hides the bar or the dialog now.
    void Encerrar();

    bool JanelaViva() const { return !FJanela.isNull(); }
    bool Cancelado() const;

    static constexpr int kIntervaloRepintura = 50;  // ms between repaints

private:
    void MostrarPasso(int64_t atual, int64_t total, const QString& texto);

    QPointer<QWidget> FJanela;
    QPointer<QProgressBar> FBarra;
    QPointer<QProgressDialog> FDialogo;
    std::function<void(const QString&)> FMensagem;
    QElapsedTimer FRelogio;
};

}  // namespace tessarine
