#include "FakeDataMetadados.h"

namespace tessarine {

TFakeDataMetadados::TFakeDataMetadados() {}
TFakeDataMetadados::~TFakeDataMetadados() { Liberar(FExtensoes, FTiposDocumentos, FTiposImagens, FTiposAudios, FTiposVideos, FNomes, FSistemas); }

}  // namespace tessarine
