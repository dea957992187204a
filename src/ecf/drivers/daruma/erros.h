// What a Daruma printer means by its codes: the error of a reply, the extended error of an FS command, and the
// maker's own codes, which the ESC/ECF protocol also carries when the printer is a Daruma.
#pragma once

#include <QString>

namespace velvora::ecf {

/// The error of a reply; a code without a text gives "Erro retornado pelo ECF: " and the code.
QString TextoDoErroDaruma(int codigo);
/// The extended error of an FS command.
QString DescricaoErroDaruma(int codigo);
/// The maker's codes. The first byte is not used.
QString ErroFabricanteDaruma(quint8 /*ignorado*/, quint8 codigo);

} // namespace velvora::ecf
