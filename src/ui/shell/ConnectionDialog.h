#pragma once
// TFormConnectionDialog: asks for the driver and the connection parameters, opens the
// program's connection with them and remembers them in section "BD" of the settings.
//
// A connection is kept (and its parameters saved) only when its table list can be read: a
// file that is not a database, or a server that refuses the metadata, leaves nothing
// connected and nothing saved. A SQLite file that does not exist is created only when the
// user says so. While connected, "Conectar" with other parameters replaces the connection:
// the new one is tried first beside the current one, so a mistyped field costs nothing;
// only then is the current one given up (AntesDeTrocarConexao lets the main window close
// the editors that belong to it).
#include <functional>
#include <string>

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace tessarine {

class TData_Module;
struct TParametrosConexao;

class TFormConnectionDialog : public QDialog {
    Q_OBJECT
public:
    TFormConnectionDialog(TData_Module& AConexao, const std::string& AArquivoConfig, QWidget* parent = nullptr);

    // Creates the dialog, fills it from the settings (Iniciar), shows it modally (through
    // the prompt in force) and returns whether the connection is open afterwards, whatever
    // closed the dialog.
    static bool Conectar(TData_Module& AConexao, QWidget* parent = nullptr);
    static bool Conectar(TData_Module& AConexao, const std::string& AArquivoConfig, QWidget* parent);

    // Shows an error with its message and an OK button (through the prompt in force). Tests
    // may replace it.
    static std::function<void(QWidget*, const QString&)> MostrarErro;
    // Called before the program's connection is given up for one to another database (also
    // when the current one was lost); false keeps everything as it is and the dialog open.
    // The main window sets it to close the editors of the old connection, asking first when
    // they hold unsaved work. Unset: the change goes ahead.
    static std::function<bool(QWidget*)> AntesDeTrocarConexao;

    void Iniciar();  // the controls from section "BD"
    void Gravar();   // the controls to section "BD"

    // The identifier of the chosen driver ("PG"); the list shows the databases' names.
    QString Driver() const;
    // Chooses the driver of that identifier; false (nothing changed) when there is none.
    bool SelecionarDriver(const QString& id);

    // Whether the driver works on a database file the user may pick (SQLite, Firebird).
    static bool DriverDeArquivo(const QString& driver);

    QComboBox* cbxDriver() const { return FDriver; }
    QLineEdit* edtDatabase() const { return FDatabase; }
    QToolButton* btnProcurar() const { return FBtnProcurar; }
    QLineEdit* edtServer() const { return FServer; }
    QLineEdit* edtPort() const { return FPort; }
    QLineEdit* edtUser() const { return FUser; }
    QLineEdit* edtPassword() const { return FPassword; }
    QPushButton* btnConectar() const { return FBtnConectar; }
    QPushButton* btnCancelar() const { return FBtnCancelar; }

private slots:
    void btnConectarClick();
    void SpeedButton1Click();
    void btnProcurarClick();

private:
    // The fields as typed; an empty one keeps the connection's parameter.
    TParametrosConexao Digitados() const;
    // The parameters the connection would have: the typed ones over the current ones.
    TParametrosConexao Efetivos() const;
    // A SQLite file that does not exist (in a folder that does): asks whether to create a
    // new database. False when the user declines. `criar` tells whether one will be created.
    bool ConfirmarArquivoNovo(const TParametrosConexao& p, bool& criar);
    void AtualizarProcurar();

    TData_Module& FConexao;
    std::string FArquivoConfig;
    QComboBox* FDriver;
    QLineEdit* FDatabase;
    QToolButton* FBtnProcurar;
    QLineEdit* FServer;
    QLineEdit* FPort;
    QLineEdit* FUser;
    QLineEdit* FPassword;
    QPushButton* FBtnConectar;
    QPushButton* FBtnCancelar;
};

}  // namespace tessarine
