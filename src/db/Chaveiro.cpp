#include "db/Chaveiro.h"

#include <QEventLoop>
#include <QTimer>

#include <qt6keychain/keychain.h>

#include "db/TextoQt.h"

namespace tessarine {
namespace {

const QString kServico = QStringLiteral("Tessarine");
constexpr int kEsperaMs = 5000;

// Runs a job to its end, or to the time limit (a session bus without a keyring may not
// answer at all); true when it ended without error.
bool Rodar(QKeychain::Job& job) {
    job.setAutoDelete(false);
    QEventLoop laco;
    bool terminou = false;
    QObject::connect(&job, &QKeychain::Job::finished, &laco, [&] {
        terminou = true;
        laco.quit();
    });
    QTimer::singleShot(kEsperaMs, &laco, &QEventLoop::quit);
    job.start();
    if (!terminou) laco.exec();
    return terminou && job.error() == QKeychain::NoError;
}

class TChaveiroSistema : public IChaveiro {
public:
    bool Gravar(const std::string& chave, const std::string& senha) override {
        QKeychain::WritePasswordJob job(kServico);
        job.setInsecureFallback(false);
        job.setKey(Q(chave));
        job.setTextData(Q(senha));
        return Rodar(job);
    }
    std::optional<std::string> Ler(const std::string& chave) override {
        QKeychain::ReadPasswordJob job(kServico);
        job.setInsecureFallback(false);
        job.setKey(Q(chave));
        if (!Rodar(job)) return std::nullopt;
        return S(job.textData());
    }
    void Apagar(const std::string& chave) override {
        QKeychain::DeletePasswordJob job(kServico);
        job.setInsecureFallback(false);
        job.setKey(Q(chave));
        Rodar(job);
    }
};

IChaveiro* gChaveiro = nullptr;

}  // namespace

IChaveiro& Chaveiro() {
    static TChaveiroSistema sistema;
    return gChaveiro ? *gChaveiro : sistema;
}

IChaveiro* DefinirChaveiro(IChaveiro* c) { return std::exchange(gChaveiro, c); }

}  // namespace tessarine
