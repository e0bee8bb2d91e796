#include "db/Configuracao.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include "db/Chaveiro.h"
#include "db/ErroBanco.h"
#include "db/TextoQt.h"

namespace tessarine {
namespace {

constexpr QFileDevice::Permissions kSoDono = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// Creates the file, or narrows its permissions, so that only its owner can read it.
void ProtegerArquivo(const QString& caminho) {
    QFile f(caminho);
    if (!f.exists()) {
        if (!f.open(QIODevice::WriteOnly, kSoDono))
            throw EErroBanco("Não foi possível criar o arquivo de configuração \"" + caminho.toStdString() +
                             "\": " + f.errorString().toStdString());
        f.close();
    }
    constexpr QFileDevice::Permissions kOutros = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                                 QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                                 QFileDevice::WriteOther | QFileDevice::ExeOther;
    if (f.permissions() & kOutros)
        f.setPermissions(kSoDono);
}

}  // namespace

// A folder of installed system programs: writable by root, and shared by every user, so
// never the place for one user's settings (the saved password among them).
static bool PastaDoSistema(const QString& pasta) {
    const QString p = QDir::cleanPath(pasta);
    for (const char* sistema : {"/usr", "/bin", "/sbin", "/opt", "/snap"})
        if (p == QLatin1String(sistema) || p.startsWith(QLatin1String(sistema) + QLatin1Char('/'))) return true;
    return false;
}

std::string CaminhoConfiguracao(const std::string& pastaPrograma, const std::string& pastaConfigUsuario) {
    const QFileInfo programa(Q(pastaPrograma));
    if (!pastaPrograma.empty() && programa.isDir() && programa.isWritable() && !PastaDoSistema(Q(pastaPrograma)))
        return QDir(Q(pastaPrograma)).filePath(QStringLiteral("Tessarine.ini")).toStdString();
    return QDir(Q(pastaConfigUsuario)).filePath(QStringLiteral("Tessarine/Tessarine.ini")).toStdString();
}

std::string CaminhoConfiguracao() {
    const QString programa = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
    const QString usuario = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return CaminhoConfiguracao(programa.toStdString(), usuario.toStdString());
}

TConfigBD LerConfigBD(const std::string& arquivo) {
    QSettings ini(Q(arquivo), QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("BD"));
    // A hand-written value with an unquoted comma reads as a list: join it back.
    auto ler = [&](const char* chave) {
        const QVariant v = ini.value(QString::fromLatin1(chave), QString());
        if (v.metaType().id() == QMetaType::QStringList) return v.toStringList().join(QLatin1Char(',')).toStdString();
        return v.toString().toStdString();
    };
    TConfigBD c;
    c.DriverID = ler("DriverID");
    c.UserName = ler("UserName");
    c.Password = ler("Password");
    c.Database = ler("Database");
    c.Server = ler("Server");
    c.Port = ler("Port");
    if (c.Password.empty() && ler("SenhaNoChaveiro") == "1") c.Password = Chaveiro().Ler(ChaveDaSenha(c)).value_or("");
    return c;
}

std::string ChaveDaSenha(const TConfigBD& c) {
    return c.UserName + "@" + c.Server + ":" + c.Port + "/" + c.Database + " (" + c.DriverID + ")";
}

bool GuardarSenhaNoChaveiro(const TConfigBD& config) { return Chaveiro().Gravar(ChaveDaSenha(config), config.Password); }

bool ExisteConfigBD(const std::string& arquivo) {
    if (!QFileInfo::exists(Q(arquivo))) return false;
    QSettings ini(Q(arquivo), QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("BD"));
    return !ini.childKeys().isEmpty();
}

void GravarConfigBD(const std::string& arquivo, const TConfigBD& config, TGuardaSenha guarda) {
    const QString caminho = Q(arquivo);
    // The keyring's entry of the file as it was, when it is no longer the one to keep.
    std::string antiga;
    if (QFileInfo::exists(caminho)) {
        QSettings ini(caminho, QSettings::IniFormat);
        ini.beginGroup(QStringLiteral("BD"));
        if (ini.value(QStringLiteral("SenhaNoChaveiro")).toString() == QLatin1String("1")) {
            TConfigBD velha;
            velha.DriverID = S(ini.value(QStringLiteral("DriverID")).toString());
            velha.UserName = S(ini.value(QStringLiteral("UserName")).toString());
            velha.Database = S(ini.value(QStringLiteral("Database")).toString());
            velha.Server = S(ini.value(QStringLiteral("Server")).toString());
            velha.Port = S(ini.value(QStringLiteral("Port")).toString());
            antiga = ChaveDaSenha(velha);
        }
    }
    const QString pasta = QFileInfo(caminho).absolutePath();
    if (!QDir().mkpath(pasta))
        throw EErroBanco("Não foi possível criar a pasta de configuração \"" + pasta.toStdString() + "\".");
    ProtegerArquivo(caminho);
    {
        QSettings ini(caminho, QSettings::IniFormat);
        ini.beginGroup(QStringLiteral("BD"));
        ini.setValue(QStringLiteral("DriverID"), Q(config.DriverID));
        ini.setValue(QStringLiteral("UserName"), Q(config.UserName));
        ini.setValue(QStringLiteral("Password"), guarda == TGuardaSenha::Arquivo ? Q(config.Password) : QString());
        if (guarda == TGuardaSenha::Chaveiro)
            ini.setValue(QStringLiteral("SenhaNoChaveiro"), QStringLiteral("1"));
        else
            ini.remove(QStringLiteral("SenhaNoChaveiro"));
        ini.setValue(QStringLiteral("Database"), Q(config.Database));
        ini.setValue(QStringLiteral("Server"), Q(config.Server));
        ini.setValue(QStringLiteral("Port"), Q(config.Port));
        ini.endGroup();
        ini.sync();
        if (ini.status() != QSettings::NoError)
            throw EErroBanco("Não foi possível gravar o arquivo de configuração \"" + arquivo + "\".");
    }
    // Writing replaces the file; make sure the replacement is private too.
    QFile(caminho).setPermissions(kSoDono);
    if (!antiga.empty() && (guarda != TGuardaSenha::Chaveiro || antiga != ChaveDaSenha(config))) Chaveiro().Apagar(antiga);
}

}  // namespace tessarine
