// The installation's cash desks, with the identity and the port settings of their fiscal printers.
// Each Dados_ operation reopens its dataset and answers whether it has rows.
#pragma once

#include "data/client_dataset.h"

namespace velvora {

struct Contexto;

class PontosDeVenda {
public:
    explicit PontosDeVenda(Contexto& ctx);

    bool Dados_PDV();
    bool Dados_PDV(const QString& caixa);
    bool Dados_PDVaux();
    bool Dados_ConfigECF();

    // Loads a desk's printer identity into the context's `paf`. False, changing nothing, when there is no such desk.
    bool RetornaDadosImpressora(const QString& caixa);
    // Both fall back on this workstation's printer.
    QString RetornaModeloECF(const QString& numSerie) const;
    QString RetornaSerialECF(int coo, QDate data) const;

    // Stores this workstation's port settings as the one row of `config_pdv`.
    void GravaConfigECFBanco();
    // For the registers to call after a change that every desk must pick up.
    void GravaPDVNaoSincronizado();

    ClientDataSet CdsPDV;
    // To walk all the desks while CdsPDV stays on one.
    ClientDataSet CdsPDVaux;
    ClientDataSet CdsConfigECF;

private:
    Contexto& ctx_;
};

} // namespace velvora
