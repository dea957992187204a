// Draws the receipts of an NFC-e on a roll of 74 mm.
#pragma once

#include "dfe/nfe/danfe.h"
#include "dfe/nfe/nfe.h"
#include "dfe/nfe/print/textos_do_leiaute.h"
#include "report/band.h"

namespace velvora::nfe {

class CupomDaNFCe {
public:
    /// The component gives the state's addresses. The receipt keeps a copy of the note with its texts cut to the
    /// layout's lengths.
    CupomDaNFCe(const TNFe& nota, const OpcoesDoDANFE& opcoes, TVEVaNFe& componente)
        : nota_(ComTextosDoLeiaute(nota)), opcoes_(opcoes), componente_(componente)
    {
    }

    enum class Itens { Listar, Omitir };
    report::Document Venda(Itens itens) const;
    report::Document Cancelamento() const;

    QString Chave() const { return nota_.infNFe.Chave(); }

private:
    void Logo(report::Band& cupom, QSizeF pixels) const;
    void Item(report::Band& cupom, const TDet& item) const;
    void Totais(report::Band& cupom) const;
    void NumeroEEmissao(report::Band& cupom) const;
    void Consulta(report::Band& cupom) const;
    void ChaveDeAcesso(report::Band& cupom, bool naoEnviada) const;
    void MarcaDeCancelada(report::Band& cupom) const;
    void Consumidor(report::Band& cupom, const QString& rotuloDeEstrangeiro) const;
    void QRCode(report::Band& cupom) const;
    void Observacoes(report::Band& cupom) const;
    void Fim(report::Band& cupom) const;
    QString Protocolo() const;

    const TNFe nota_;
    const OpcoesDoDANFE& opcoes_;
    TVEVaNFe& componente_;
};

} // namespace velvora::nfe
