#pragma once
// The terms-of-use gate: the program starts only for a user who has accepted the current
// version of the terms. The acceptance is recorded per user in Tessarine.ini, section
// "Terms", inside the folder "Tessarine" of the user's application-data folder.
#include <QDialog>
#include <QString>

class QCheckBox;
class QLabel;
class QPushButton;
class QTextEdit;

namespace tessarine {

class TFormTermsOfUse : public QDialog {
    Q_OBJECT
public:
    static constexpr const char* kVersaoTermos = "1.0";
    // The day the text of this version was last changed (dd/mm/yyyy); a new text gets a
    // new version and a new date.
    static constexpr const char* kDataTermos = "11/12/2026";
    static constexpr const char* kEnderecoLGPD = "https://www.gov.br/anpd/pt-br";

    // True at once when an acceptance of the current version is recorded; otherwise shows
    // the dialog and returns whether the user accepted.
    static bool Execute(QWidget* pai = nullptr);

    // The folder of the acceptance record, with a trailing separator: %APPDATA%\Tessarine\,
    // or Tessarine/ in the user's configuration folder where APPDATA is not set.
    static QString GetAppDataPath();
    // Full name of the acceptance record file.
    static QString ArquivoAceite();
    // Whether the record holds Accepted true and Version equal to the current version.
    static bool AceiteRegistrado();
    // Writes Accepted 1, AcceptedDate (now, short date and long time of the locale) and the
    // current Version, creating the folder when needed. Throws when it cannot.
    static void RegistrarAceite();

    // The terms as designed: 83 lines separated by "\n", before the date line is added.
    static QString TextoTermos();

    explicit TFormTermsOfUse(QWidget* pai = nullptr);

    // Adds the line with today's date and formats the text.
    void LoadTermsOfUse();
    // "# " lines 14 pt bold navy, "## " lines 12 pt bold navy, text between "**" pairs bold;
    // the markers themselves are not shown (the lines stay where they are).
    void FormatRichEdit();
    // Enables the check box once the reader has come within two lines of the end.
    void CheckScrollPosition();
    bool UserReachedEnd() const { return FUserReachedEnd; }

    QLabel* lblTitulo;
    QTextEdit* reTermos;
    QLabel* lblLGPD;
    QCheckBox* chkAceito;
    QPushButton* btnAceitar;
    QPushButton* btnRecusar;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    // Centred on the screen.
    void showEvent(QShowEvent* evento) override;

private:
    void chkAceitoClick();
    void btnAceitarClick();
    void btnRecusarClick();

    bool FUserReachedEnd = false;
};

}  // namespace tessarine
