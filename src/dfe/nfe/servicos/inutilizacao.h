// Gives up a range of note numbers, and keeps the signed request with its answer as proof.
#pragma once

#include "dfe/nfe/servicos/servico.h"

namespace velvora::nfe {

/// A range that had been given up before is no success, but its proof is kept all the same.
class TNFeInutilizacao : public TNFeWebService {
public:
    explicit TNFeInutilizacao(TVEVaNFe& dono) : TNFeWebService(dono, catalogo::kInutilizacao) {}

    QString CNPJ;
    int Modelo = 0, Serie = 0, Ano = 0, NumeroInicial = 0, NumeroFinal = 0;

    const QString& Justificativa() const { return justificativa_; }
    /// One that is too short goes to the component's GerarException.
    void SetJustificativa(const QString& texto);

    QString ID, Protocolo;
    QDateTime dhRecbto;
    QByteArray XML_ProcInutNFe;
    QString NomeArquivo; ///< Of the last proof.

private:
    void Clear() override;
    void DefinirURL() override;
    TdfeModeloDF ModeloDoPedido() const override;
    void DefinirDadosMsg() override;
    void SalvarEnvio() override;
    bool LerResposta() override;
    void SalvarResposta() override;
    QString GerarPrefixoArquivo() override;
    QString GerarMsgLog() override;

    QString CaminhoDe(const QString& sufixo);
    void CopiarParaAPasta(const QString& sufixo, const QByteArray& xml);

    QString justificativa_;
};

} // namespace velvora::nfe
