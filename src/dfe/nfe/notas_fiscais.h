// The notes that a component is working on. The operations run over every note in order.
#pragma once

#include "dfe/nfe/nota_fiscal.h"

namespace velvora::nfe {

class TNotasFiscais : public ListaDeDocumentos<NotaFiscal, TVEVaNFe> {
public:
    explicit TNotasFiscais(TVEVaNFe& componente) : ListaDeDocumentos(componente, kFamiliaNFe) {}

    void GerarNFe();
    bool VerificarAssinatura(QString& Erros);
    bool ValidarRegrasdeNegocios(QString& Erros);

    /// All the notes in one file, by default "NFe.TXT".
    bool GravarTXT(const QString& PathNomeArquivo = {});

    void Imprimir() const;
    void ImprimirCancelado() const;
    void ImprimirResumido() const;
    void ImprimirPDF() const;
    void ImprimirResumidoPDF() const;
};

} // namespace velvora::nfe
