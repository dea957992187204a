// Correction letters as their author prepares them. The component's EnviarCartaCorrecao turns them into events;
// they can also be written by themselves, with every field as it stands.
#pragma once

#include "dfe/nfe/mensagens/evento.h"

namespace velvora::nfe {

struct CartaDeCorrecao {
    QString id;
    int cOrgao = 0;
    TdfeTipoAmbiente tpAmb{};
    QString CNPJ, chNFe;
    QDateTime dhEvento;
    int tpEvento = 0; ///< The code as a number.
    int nSeqEvento = 0;
    QString versaoEvento;

    struct {
        QString versao, descEvento, xCorrecao;
        QString xCondUso; ///< Empty for the text that the law fixes.
    } detEvento;

    TInfEvento ComoEvento() const;
};

struct TCCeNFe : LoteDeEventos {
    std::deque<CartaDeCorrecao> Evento;

    /// Also sets each letter's id.
    bool GerarXML();
    QString ObterNomeArquivo() const { return QString::number(idLote) + "-cce.xml"; }
};

} // namespace velvora::nfe
