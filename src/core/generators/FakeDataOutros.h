#pragma once
#include "core/generators/FakeDataBase.h"

namespace tessarine {

// Values that fit no other category: protocols, amounts, dates, court case numbers,
// sentences, words, integers, UUIDs, colours, lottery draws, barcodes, QR contents.
class TFakeDataOutros : public TFakeDataCategoria<TFakeDataOutros> {
public:
    static std::string Protocolo();
    static double Valor(double ValorMinimo, double ValorMaximo);
    static TDateTime Data(TDateTime DataInicial, TDateTime DataFinal);
    static std::string ProcessoJudicial();
    static bool Booleano();
    static std::string Frase();
    static std::string Paragrafo();
    static std::string Palavra();
    static int NumeroAleatorio(int Min, int Max);
    static TDateTime DataAleatoria(int AnosMinimo, int AnosMaximo);
    static std::string UUID();
    static std::string Cor();
    static std::string NumerosLoteria();
    static std::string CodigoBarras();
    static std::string CodigoQR();

    // Check digits of the unified court case numbering: 98 - (N A J TR O "00" mod 97),
    // the 18 digits given without separators (NNNNNNN AAAA J TR OOOO). Two characters.
    static std::string DigitosProcessoJudicial(std::string_view Digits);

private:
    friend class TFakeDataCategoria<TFakeDataOutros>;
    TFakeDataOutros();
    ~TFakeDataOutros();
};

}  // namespace tessarine
