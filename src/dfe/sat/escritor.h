// The writers of the CF-e and of its cancellation. A document's GerarXML runs one; use them directly to see the
// alerts or to change an option.
#pragma once

#include "dfe/sat/cfe.h"
#include "dfe/sat/cfe_canc.h"
#include "dfe/xml/gerador.h"

namespace velvora::sat {

class LeiauteSAT;

struct OpcoesDoEscritor {
    bool AjustarTagNro = true;
    TdfeTagAssinatura GerarTagAssinatura = taSomenteSeAssinada;
    bool ValidarListaServicos = false;
};

class EscritorSAT {
public:
    TGerador Gerador;
    OpcoesDoEscritor Opcoes;

protected:
    explicit EscritorSAT(DocumentoSAT& documento);

    /// The declaration, the root element, and the signature after what `descrever` writes.
    bool Escrever(const char* raiz, const QString& chave, Forma forma,
                  const std::function<void(const LeiauteSAT&)>& descrever);

private:
    TSignature& assinatura_;
};

class TCFeW : public EscritorSAT {
public:
    explicit TCFeW(TCFe& cfe);

    /// Whether there is no alert.
    bool GerarXml(Forma forma);
    QString ObterNomeArquivo() const;

private:
    TCFe& cfe_;
};

class TCFeCancW : public EscritorSAT {
public:
    explicit TCFeCancW(TCFeCanc& cancelamento) : EscritorSAT(cancelamento), cancelamento_(cancelamento) {}

    bool GerarXml(Forma forma);
    QString ObterNomeArquivo() const;

private:
    TCFeCanc& cancelamento_;
};

/// Starts the generator's text anew, with the UTF-8 declaration.
void IniciarDocumento(TGerador& gerador);

} // namespace velvora::sat
