// The national service that hands a party the CT-e and events in which it takes part.
#pragma once

#include "dfe/cte/mensagens/distribuicao.h"
#include "dfe/cte/servicos/servico.h"

namespace velvora::cte {

/// True also when there is no document. Each processed CT-e and event is stored in the download folder when the
/// settings ask for it, under a name made of the answer's digits alone.
class TDistribuicaoDFe : public TCTeWebService {
public:
    explicit TDistribuicaoDFe(TVEVaCTe& dono);

    int cUFAutor = 0;
    QString CNPJCPF;
    QString ultNSU, NSU; ///< NSU, when filled, is asked for alone.

    TRetDistDFeInt retDistDFeInt;

private:
    void Clear() override;
    void DefinirURL() override;
    void DefinirDadosMsg() override;
    bool LerResposta() override;
    QString GerarMsgLog() override;
};

} // namespace velvora::cte
