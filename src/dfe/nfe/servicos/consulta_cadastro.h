// Looks a taxpayer up in a state's registry.
#pragma once

#include "dfe/mensagens/cadastro.h"
#include "dfe/nfe/servicos/servico.h"

namespace velvora::nfe {

class TNFeConsultaCadastro : public TNFeWebService {
public:
    explicit TNFeConsultaCadastro(TVEVaNFe& dono) : TNFeWebService(dono, catalogo::kConsultaCadastro) {}

    QString UF; ///< An empty one becomes the configured state.

    // The search is by one of the three, so filling one empties the others.
    void SetIE(const QString& numero) { Identificar(ie_, numero); }
    void SetCNPJ(const QString& numero) { Identificar(cnpj_, numero); }
    void SetCPF(const QString& numero) { Identificar(cpf_, numero); }

    TRetConsCad RetConsCad;

private:
    void Clear() override;
    void DefinirURL() override;
    void DefinirDadosMsg() override;
    QByteArray GerarUFSoap() override;
    bool LerResposta() override;
    QString GerarMsgLog() override;

    void Identificar(QString& campo, const QString& numero);

    QString ie_, cnpj_, cpf_;
};

} // namespace velvora::nfe
