#include "../../../generators/FakeDataGenerator.h"
#include "Metodos.h"

namespace tessarine {

// The methods of this category are added here as its generators are built.
std::span<const TMetodoCatalogo> MetodosAcademicos() { return {}; }

}  // namespace tessarine
