#pragma once
// The rows of a table configuration, as a source for direct loading and file output:
// rows Primeira..Ultima of the run, each exactly the row the final script writes for
// the same row number.
#include "core/sql/GeradorSQL.h"
#include "core/sql/LinhasGeradas.h"

namespace tessarine {

class TFonteLinhasGerador : public IFonteLinhas {
public:
    // `gerador` must outlive the source; Preparar is called here (reference queries run).
    TFonteLinhasGerador(TGeradorSQL& gerador, TIntervaloLinhas linhas) : FGerador(gerador), FLinhas(linhas) {
        FGerador.Preparar();
        FProxima = FLinhas.Primeira;
    }
    int64_t Total() const override { return FLinhas.Ultima >= FLinhas.Primeira ? FLinhas.Ultima - FLinhas.Primeira + 1 : 0; }
    bool Proxima(std::vector<TValorGerado>& linha) override {
        if (FProxima > FLinhas.Ultima) return false;
        FGerador.LinhaTipada(FProxima++, linha);
        return true;
    }

private:
    TGeradorSQL& FGerador;
    TIntervaloLinhas FLinhas;
    int64_t FProxima = 1;
};

}  // namespace tessarine
