// The RPS in the ISSDSF layout: a flat RPS element that carries the digest of its key data (AssinaturaISSDSF),
// with cities as SIAFI codes and their names beside them, followed by its signature block.
#pragma once

#include "dfe/nfse/escritor.h"

namespace velvora::nfse {

class TNFSeW_ISSDSF : public TNFSeWClass {
public:
    using TNFSeWClass::TNFSeWClass;

    QString ObterNomeArquivo() const override { return NomePeloId(); }
    /// A city code of the taker or of the service that is not a whole number throws ErroDeConversao.
    bool GerarXml() override;
    const char* NomeDaClasse() const override { return "TNFSeW_ISSDSF"; }
};

/// The text whose digest is the RPS's Assinatura, in Windows-1252 bytes: the RPS's key fields at fixed widths, a
/// longer one keeping its first characters, and the series as the RPS writes it.
QByteArray TextoAssinaturaISSDSF(const TNFSe& nota);

/// The SHA-1 of that text in lower-case hexadecimal.
QString AssinaturaISSDSF(const TNFSe& nota);

} // namespace velvora::nfse
