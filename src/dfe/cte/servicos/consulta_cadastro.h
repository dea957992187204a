// Looks a taxpayer up in a state's registry, which is the NF-e's service.
#pragma once

#include "dfe/cte/servicos/servico.h"
#include "dfe/mensagens/cadastro.h"

namespace velvora::cte {

class TCTeConsultaCadastro : public TCTeWebService {
public:
    explicit TCTeConsultaCadastro(TVEVaCTe& dono);

    QString UF; ///< An empty one becomes the configured state.

    // The search is by one of the three, so filling one empties the others.
    void SetIE(const QString& numero) { Identificar(ie_, numero); }
    void SetCNPJ(const QString& numero) { Identificar(cnpj_, numero); }
    void SetCPF(const QString& numero) { Identificar(cpf_, numero); }

    TRetConsCad RetConsCad;

private:
    void Clear() override;
    void DefinirURL() override;
    void DefinirServicoEAction() override;
    void DefinirDadosMsg() override;
    QByteArray GerarUFSoap() override;
    bool LerResposta() override;
    QString GerarMsgLog() override;

    void Identificar(QString& campo, const QString& numero);

    QString ie_, cnpj_, cpf_;
};

} // namespace velvora::cte
