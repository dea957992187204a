// The RPS in the SP layout: one bare RPS element, followed by its signature block, which the caller places in the
// batch. Whole amounts lose their decimals. The RPS carries Assinatura, a signature of its key fields made before
// it is written (AssinaturaSP).
#pragma once

#include "dfe/dfe_ssl.h"
#include "dfe/nfse/escritor.h"

namespace velvora::nfse {

class TNFSeW_SP : public TNFSeWClass {
public:
    using TNFSeWClass::TNFSeWClass;

    QString ObterNomeArquivo() const override { return NomePeloId(); }
    bool GerarXml() override;
    const char* NomeDaClasse() const override { return "TNFSeW_SP"; }
};

/// The text whose signature is the RPS's Assinatura, in Windows-1252 bytes: the fields of the RPS at fixed widths
/// (a longer one keeps its first characters), 86 characters for a normal RPS of a CPF taker without intermediary.
QByteArray TextoAssinaturaSP(const TNFSe& nota);

/// The RSA signature of that text's SHA-1 digest by the company's certificate, in Base64.
QString AssinaturaSP(const TNFSe& nota, dfe::TDFeSSL& ssl);

} // namespace velvora::nfse
