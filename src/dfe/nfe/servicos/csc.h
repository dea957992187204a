// Consults, requests or revokes the NFC-e security codes. The saved copies never hold a code.
#pragma once

#include "dfe/nfe/mensagens/csc.h"
#include "dfe/nfe/servicos/servico.h"

namespace velvora::nfe {

class TAdministrarCSCNFCe : public TNFeWebService {
public:
    explicit TAdministrarCSCNFCe(TVEVaNFe& dono) : TNFeWebService(dono, catalogo::kAdministrarCSC) {}

    QString RaizCNPJ;
    TdfeIndOperacao indOP{};
    int idCsc = 0;
    QString codigoCsc;

    TRetAdmCSCNFCe retAdmCSCNFCe;

private:
    void Clear() override;
    void DefinirDadosMsg() override;
    bool LerResposta() override;
    void GravarCopia(const QString& nome, const QByteArray& conteudo) override;
    QString GerarMsgLog() override;
};

} // namespace velvora::nfe
