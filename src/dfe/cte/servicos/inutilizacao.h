// Gives up a range of CT-e numbers, and keeps the signed request with its answer as proof.
#pragma once

#include "base/texto.h"
#include "dfe/cte/servicos/servico.h"

namespace velvora::cte {

/// A range that had been given up before is no success, but its proof is kept all the same.
class TCTeInutilizacao : public TCTeWebService {
public:
    explicit TCTeInutilizacao(TVEVaCTe& dono) : TCTeWebService(dono, catalogo::kInutilizacao) {}

    QString CNPJ;
    int Modelo = kModeloCTe, Serie = 0, Ano = 0, NumeroInicial = 0, NumeroFinal = 0;

    const QString& Justificativa() const { return justificativa_; }
    /// One that is missing or too short goes to the component's GerarException.
    void SetJustificativa(const QString& texto);

    QString ID, Protocolo;
    QDateTime dhRecbto;
    QByteArray XML_procInutCTe;
    QString NomeArquivo; ///< Of the last proof.

private:
    void Clear() override;
    void DefinirURL() override;
    void DefinirDadosMsg() override;
    void SalvarEnvio() override;
    bool LerResposta() override;
    void SalvarResposta() override;
    QString GerarPrefixoArquivo() override { return SomenteNumeros(ID); }
    QString GerarMsgLog() override;

    QString CaminhoDe(const QString& sufixo);
    void CopiarParaAPasta(const QString& sufixo, const QByteArray& xml);

    QString justificativa_;
};

} // namespace velvora::cte
