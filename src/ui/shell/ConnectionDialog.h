#pragma once
// TFormConnectionDialog: asks for the driver and the connection parameters, opens the
// program's connection with them and remembers them in section "BD" of the settings.
#include <functional>
#include <string>

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace tessarine {

class TData_Module;

class TFormConnectionDialog : public QDialog {
    Q_OBJECT
public:
    TFormConnectionDialog(TData_Module& AConexao, const std::string& AArquivoConfig, QWidget* parent = nullptr);

    // Creates the dialog, fills it from the settings (Iniciar), shows it modally and
    // returns whether the connection is open afterwards, whatever closed the dialog.
    static bool Conectar(TData_Module& AConexao, QWidget* parent = nullptr);
    static bool Conectar(TData_Module& AConexao, const std::string& AArquivoConfig, QWidget* parent);

    // Shows an error with its message and an OK button. Tests replace it.
    static std::function<void(QWidget*, const QString&)> MostrarErro;

    void Iniciar();  // the controls from section "BD"
    void Gravar();   // the controls to section "BD"

    QComboBox* cbxDriver() const { return FDriver; }
    QLineEdit* edtDatabase() const { return FDatabase; }
    QLineEdit* edtServer() const { return FServer; }
    QLineEdit* edtPort() const { return FPort; }
    QLineEdit* edtUser() const { return FUser; }
    QLineEdit* edtPassword() const { return FPassword; }
    QPushButton* btnConectar() const { return FBtnConectar; }
    QPushButton* btnCancelar() const { return FBtnCancelar; }

private slots:
    void btnConectarClick();
    void SpeedButton1Click();

private:
    TData_Module& FConexao;
    std::string FArquivoConfig;
    QComboBox* FDriver;
    QLineEdit* FDatabase;
    QLineEdit* FServer;
    QLineEdit* FPort;
    QLineEdit* FUser;
    QLineEdit* FPassword;
    QPushButton* FBtnConectar;
    QPushButton* FBtnCancelar;
};

}  // namespace tessarine
